/*
 * Produces the substitutions of the beam-column report. It first writes the element classification
 * bands for the shape family, then every input, section constant and intermediate value of
 * checkBeamColumn under its tag. Last comes the group number of each alternative block. Everything
 * runs inside one floating-point guard, so a fault anywhere returns no fill at all. The overall
 * member values are the only ones computed again here rather than read from the result. reportKey
 * gathers the same inputs into a key that can be compared.
 */
#include "beam_column/BeamColumnReport.h"

#include "beam_column/BeamColumnCheck.h"
#include "beam_column/CandidateCurves.h"
#include "platform/math/FloatGuard.h"
#include "steel/ElementClass.h"
#include "steel/LateralTorsionalBuckling.h"
#include "steel/ShapeCodes.h"

#include <algorithm>

namespace beam_column {

namespace {

void iShapeBands(steel::ReportFill& fill, const ReportInput& in) {
    const steel::Section& s = in.Section;
    const double fy = in.DesignFy;
    // p is the factored load as a fraction of the squash load A Fy in newtons, held at 1 once Cf
    // reaches it. Example: Cf 6000 kN, A 20000 mm² and Fy 350 give a squash load of 7,000,000 and
    // p ≈ 0.857. The section class is the worse of the web class and the flange class.
    const double squash = s.A * fy;
    const double p = 1000 * in.DesignCf <= squash ? 1000 * in.DesignCf / squash : 1;
    fill.general("{b}", s.b);
    fill.general("{w}", s.w);
    const int webClass = steel::fillWebBand(fill, s.hw, fy, p);
    const int flangeClass = steel::fillElementBand(fill, steel::kFlangeBandTags, s.bt, steel::iShapeFlangeLimits(fy),
                                                   steel::kIShapeFlangeFactors);
    fill.general("{fclass}", flangeClass);
    fill.general("{sclass}", std::max(webClass, flangeClass));
}

void rectangularHollowBands(steel::ReportFill& fill, const ReportInput& in) {
    const steel::Section& s = in.Section;
    // Only the HRE code writes b; the other rectangular hollow codes leave that tag alone.
    if (in.ShapeCode == "HRE") fill.general("{b}", s.b);
    const int wallClass = steel::fillElementBand(
        fill, steel::kFlangeBandTags, s.hw, steel::rectangularWallLimits(in.DesignFy), steel::kRectangularWallFactors);
    fill.general("{sclass}", wallClass);
}

void circularHollowBands(steel::ReportFill& fill, const ReportInput& in) {
    const int wallClass = steel::fillElementBand(fill, steel::kFlangeBandTags, in.Section.hw,
                                                 steel::circularWallLimits(in.DesignFy), steel::kCircularWallFactors);
    fill.general("{sclass}", wallClass);
    // Circular hollow sections also show the wall's axial limit, to one decimal.
    fill.fixed("{btcmpc}", steel::circularWallAxialLimit(in.DesignFy), 1);
}

// The report writes the overall member slenderness with K = 1 as
// sqrt(Fy / (pi² E)) x L/r of the larger axis, where the check divides the
// per-axis value by K; the two can part in the last digit, so the report
// keeps its own form and the values that follow from it.
struct OverallMember {
    double lambdaO = 0;
    double cro = 0;
    double omsC = 0;
    double omsSum = 0;
};

OverallMember overallMember(const ReportInput& in, const BeamColumnResult& r) {
    OverallMember o;
    o.lambdaO = r.LambdaO;
    o.cro = r.Cro;
    // When Mfy is 0 the check's values stand. Otherwise lambdaO becomes the factor times Lrmax,
    // and Cro, the C term and the sum follow from it, while OmsMx and OmsMy are reused unchanged.
    if (in.DesignMfy != 0) {
        o.lambdaO = slendernessFactor(in.DesignFy, in.ModulusE) * r.Lrmax;
        o.cro = compressiveResistance(in.Phi, in.Section.A, in.DesignFy, o.lambdaO, in.ExponentN);
    }
    o.omsC = in.DesignCf / o.cro;
    o.omsSum = o.omsC + r.OmsMx + r.OmsMy;
    return o;
}

// Pass gives group 1, fail gives group 2.
int passFail(bool passes) { return passes ? 1 : 2; }

steel::ReportFill unguardedReport(const ReportInput& in) {
    steel::ReportFill fill;
    const std::string& code = in.ShapeCode;
    // A code outside the three families writes no band tags and no {sclass}.
    if (steel::isIShaped(code))
        iShapeBands(fill, in);
    else if (steel::isRectangularHollow(code))
        rectangularHollowBands(fill, in);
    else if (steel::isCircularHollow(code))
        circularHollowBands(fill, in);

    // The band tags above do not depend on this result; every tag below does, directly or through
    // overallMember.
    const BeamColumnResult r = checkBeamColumn(in);
    const OverallMember o = overallMember(in, r);
    const steel::Section& s = in.Section;

    fill.text("{Section}", in.ShapeName);
    fill.fixed("{Cf}", in.DesignCf, 0);
    fill.fixed("{Mfx}", in.DesignMfx, 0);
    fill.fixed("{Mfy}", in.DesignMfy, 0);
    fill.fixed("{w1x}", in.DesignOmega1X, 2);
    fill.fixed("{w2x}", in.DesignOmega2X, 2);
    fill.fixed("{w1y}", in.DesignOmega1Y, 2);
    fill.fixed("{Lx}", in.DesignLx, 0);
    fill.fixed("{Ly}", in.DesignLy, 0);
    fill.fixed("{Kx}", in.DesignKx, 2);
    fill.fixed("{Ky}", in.DesignKy, 2);
    fill.fixed("{phi}", in.Phi, 1);
    fill.fixed("{Fy}", in.DesignFy, 0);
    fill.general("{d}", s.d);
    fill.general("{t}", s.t);
    fill.general("{A}", s.A);
    fill.general("{rx}", s.rx);
    fill.general("{ry}", s.ry);
    steel::fillSectionConstants(fill, s);
    fill.stepProgress();
    fill.fixed("{n}", in.ExponentN, 2);
    fill.fixed("{KLrx}", r.KLrx, 1);
    fill.fixed("{KLry}", r.KLry, 1);
    fill.fixed("{KLrmax}", r.KLrmax, 1);
    fill.fixed("{Lambda}", r.Lambda, 3);
    fill.fixed("{Kappax}", in.DesignKappaX, 2);
    fill.fixed("{Kappay}", in.DesignKappaY, 2);
    fill.fixed("{Mfxe}", in.DesignMfxMin, 2);
    fill.fixed("{Mfye}", in.DesignMfyMin, 2);
    fill.fixed("{Cr}", r.Cr, 0);
    fill.fixed("{Mu}", r.Mu, 0);
    fill.fixed("{Mp}", r.Mp, 0);
    fill.fixed("{Mucmp}", steel::elasticBucklingLimit(r.Mp), 0);
    fill.fixed("{Mrx1}", r.Mrx1, 0);
    fill.fixed("{Mrx2}", r.PhiMp, 0);
    fill.fixed("{Mrx}", r.Mrx, 0);
    fill.fixed("{Mry}", r.Mry, 0);
    fill.fixed("{rMx}", r.RatioMx, 2);
    fill.fixed("{rMy}", r.RatioMy, 2);
    fill.fixed("{intChk}", r.InteractionSum, 2);
    fill.fixed("{cssC}", r.CssC, 2);
    fill.fixed("{cssMx}", r.CssMx, 2);
    fill.fixed("{cssMy}", r.CssMy, 2);
    fill.fixed("{cssChk}", r.CssSum, 2);
    fill.fixed("{Lrx}", r.Lrx, 2);
    fill.fixed("{Lry}", r.Lry, 2);
    fill.fixed("{Lrmax}", r.Lrmax, 2);
    fill.fixed("{LambdaX}", o.lambdaO, 2);
    fill.fixed("{LambdaO}", o.lambdaO, 2);
    fill.fixed("{Cro}", o.cro, 0);
    fill.fixed("{Cex}", r.Cex, 0);
    fill.stepProgress();
    fill.fixed("{Cey}", r.Cey, 0);
    fill.fixed("{Climx}", r.Climx, 0);
    fill.fixed("{Climy}", r.Climy, 0);
    fill.fixed("{U1x}", r.U1x, 2);
    fill.fixed("{U1y}", r.U1y, 2);
    fill.fixed("{omsC}", o.omsC, 2);
    fill.fixed("{omsMx}", r.OmsMx, 2);
    fill.fixed("{omsMy}", r.OmsMy, 2);
    fill.fixed("{omsChk}", o.omsSum, 2);
    fill.fixed("{LambdaY}", r.LambdaY, 2);
    fill.fixed("{Cry}", r.Cry, 0);
    fill.fixed("{U1xs}", r.U1xs, 2);
    fill.fixed("{ltsC}", r.LtsC, 2);
    fill.fixed("{ltsMx}", r.LtsMx, 2);
    fill.fixed("{ltsMy}", r.LtsMy, 2);
    fill.fixed("{ltsChk}", r.LtsSum, 2);
    fill.stepProgress();

    // PIPE gives 3 whatever the exponent. Otherwise an exponent at most 2 gives 1 and a larger one
    // gives 2; e.g. 1.34 gives 1 and 2.24 gives 2.
    const int n = in.ShapeCode == "PIPE" ? 3 : in.ExponentN <= 2 ? 1 : 2;
    fill.alternative("nParam", n);
    fill.alternative("slParam", passFail(r.SlendernessOK));
    fill.alternative("sokParam", passFail(r.SlendernessOK));
    fill.alternative("cParam", passFail(r.CompressionOK));
    fill.alternative("cokParam", passFail(r.CompressionOK));
    // Group 2 for the elastic branch, which includes Ly <= 0 where no buckling moment is computed;
    // group 1 for the inelastic branch.
    fill.alternative("mParam", r.ElasticBuckling ? 2 : 1);
    fill.alternative("xParam", passFail(r.MomentXOK));
    fill.alternative("xokParam", passFail(r.MomentXOK));
    fill.alternative("yParam", passFail(r.MomentYOK));
    fill.alternative("yokParam", passFail(r.MomentYOK));
    fill.alternative("iParam", passFail(r.InteractionOK));
    fill.alternative("iokParam", passFail(r.InteractionOK));
    fill.alternative("w2Param", in.Omega2CaseX);
    fill.alternative("wxParam", in.Omega1CaseX);
    fill.alternative("wyParam", in.Omega1CaseY);
    // Group 1 when Cro was taken at K = 1 (Mfy not 0), else 2.
    fill.alternative("croParam", r.CroAtUnitK ? 1 : 2);
    fill.alternative("cssParam", passFail(r.CrossSectionOK));
    fill.alternative("csokParam", passFail(r.CrossSectionOK));
    // These two blocks follow the report's own sum o.omsSum rather than r.OverallMemberOK, so a
    // sum lying at 1 in the last digit can read differently here.
    fill.alternative("omsParam", passFail(o.omsSum <= 1));
    fill.alternative("omokParam", passFail(o.omsSum <= 1));
    fill.alternative("ltsParam", passFail(r.LateralTorsionalOK));
    fill.alternative("ltokParam", passFail(r.LateralTorsionalOK));
    fill.alternative("c4Param", in.AxialClass == 4 || in.FlexuralClass == 4 ? 2 : 1);
    return fill;
}

}  // namespace

steel::ReportFill beamColumnReport(const ReportInput& input) {
    return fpmath::guarded([&] { return unguardedReport(input); });
}

// Codes and Values must list every input the report reads, or two inputs that give different
// reports could compare equal. A shorter list than the array size zero-fills the rest, and a
// longer one does not compile, so a new input means growing both the list and the array in
// ReportKey.
ReportKey reportKey(const ReportInput& in) {
    ReportKey key;
    key.ShapeName = in.ShapeName;
    key.ShapeTableName = in.ShapeTableName;
    key.ShapeCode = QString::fromStdString(in.ShapeCode);
    key.Codes = {in.AxialClass, in.FlexuralClass, in.Omega1CaseX, in.Omega1CaseY, in.Omega2CaseX};
    key.Values = {in.DesignCf,
                  in.DesignMfx,
                  in.DesignMfy,
                  in.DesignMfxMin,
                  in.DesignMfyMin,
                  in.DesignLx,
                  in.DesignLy,
                  in.DesignKx,
                  in.DesignKy,
                  in.DesignFy,
                  in.DesignKappaX,
                  in.DesignKappaY,
                  in.DesignOmega1X,
                  in.DesignOmega1Y,
                  in.DesignOmega2X,
                  in.ExponentN,
                  in.ModulusE,
                  in.ModulusG,
                  in.Phi};
    return key;
}

}  // namespace beam_column
