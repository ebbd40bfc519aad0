#include "beam_column/BeamColumnReport.h"

#include "beam_column/BeamColumnCheck.h"
#include "beam_column/CandidateCurves.h"
#include "steel/ShapeCodes.h"
#include "steel/ElementClass.h"
#include "platform/math/FloatGuard.h"

#include <algorithm>

namespace beam_column {

namespace {

using text::FloatFormat;

constexpr FloatFormat General = FloatFormat::General;
constexpr FloatFormat Exponent = FloatFormat::Exponent;
constexpr FloatFormat Fixed = FloatFormat::Fixed;

// The band an element's ratio falls in. The report shows no class 4 band: a
// ratio above the class 2 limit is shown against the class 3 limit, as the
// check computes a class 4 section like a class 3 one.
int band(double ratio, const steel::ClassLimits& limits) {
    return std::min(steel::elementClass(ratio, limits), 3);
}

double limitOf(int bandClass, const steel::ClassLimits& limits) {
    return bandClass == 1 ? limits.class1 : bandClass == 2 ? limits.class2 : limits.class3;
}

void bandFactor(steel::ReportFill& fill, double factor) {
    // 145 is written in the fixed format, the other bands in the general one;
    // both print the whole number.
    if (factor == 145)
        fill.number("{btfact}", factor, Fixed, 7, 0);
    else
        fill.number("{btfact}", factor, General, 7, 0);
}

void iShapeBands(steel::ReportFill& fill, const ReportInput& in) {
    const steel::Section& s = in.Section;
    const double fy = in.DesignFy;
    const double squash = s.A * fy;
    const double p = 1000 * in.DesignCf <= squash ? 1000 * in.DesignCf / squash : 1;

    const steel::ClassLimits web = steel::iShapeWebLimits(fy, p);
    const int webClass = band(s.hw, web);
    static constexpr double webBands[] = {1100, 1700, 1900};
    static constexpr double webFactors[] = {0.39, 0.61, 0.65};

    const steel::ClassLimits flange = steel::iShapeFlangeLimits(fy);
    const int flangeClass = band(s.bt, flange);
    static constexpr double flangeBands[] = {145, 170, 200};

    fill.number("{b}", s.b, General, 7, 1);
    fill.number("{w}", s.w, General, 7, 1);
    fill.number("{h/w}", s.hw, Fixed, 7, 1);
    fill.number("{hwfact1}", webBands[webClass - 1], Fixed, 7, 1);
    fill.number("{hwfact2}", webFactors[webClass - 1], Fixed, 7, 2);
    fill.number("{hwcmp}", limitOf(webClass, web), Fixed, 7, 1);
    fill.number("{wclass}", webClass, General, 7, 0);
    fill.number("{b/t}", s.bt, Fixed, 7, 1);
    bandFactor(fill, flangeBands[flangeClass - 1]);
    fill.number("{btcmp}", limitOf(flangeClass, flange), Fixed, 7, 1);
    fill.number("{fclass}", flangeClass, General, 7, 0);
    fill.number("{sclass}", std::max(webClass, flangeClass), General, 7, 0);
}

void rectangularHollowBands(steel::ReportFill& fill, const ReportInput& in) {
    const steel::Section& s = in.Section;
    const steel::ClassLimits wall = steel::rectangularWallLimits(in.DesignFy);
    const int wallClass = band(s.hw, wall);
    static constexpr double bands[] = {420, 525, 670};
    if (in.ShapeCode == QLatin1String("HRE")) fill.number("{b}", s.b, General, 7, 1);
    fill.number("{b/t}", s.hw, Fixed, 7, 1);
    bandFactor(fill, bands[wallClass - 1]);
    fill.number("{btcmp}", limitOf(wallClass, wall), Fixed, 7, 1);
    fill.number("{sclass}", wallClass, General, 7, 0);
}

void circularHollowBands(steel::ReportFill& fill, const ReportInput& in) {
    const steel::Section& s = in.Section;
    const steel::ClassLimits wall = steel::circularWallLimits(in.DesignFy);
    const int wallClass = band(s.hw, wall);
    static constexpr double bands[] = {13000, 18000, 66000};
    fill.number("{b/t}", s.hw, Fixed, 7, 1);
    bandFactor(fill, bands[wallClass - 1]);
    fill.number("{btcmp}", limitOf(wallClass, wall), Fixed, 7, 1);
    fill.number("{sclass}", wallClass, General, 7, 0);
    fill.number("{btcmpc}", steel::circularWallAxialLimit(in.DesignFy), Fixed, 7, 1);
}

BeamColumnInput checkInput(const ReportInput& in) {
    BeamColumnInput check;
    check.ShapeCode = in.ShapeCode.toStdString();
    check.FlexuralClass = in.FlexuralClass;
    check.Section = in.Section;
    check.DesignCf = in.DesignCf;
    check.DesignMfx = in.DesignMfx;
    check.DesignMfy = in.DesignMfy;
    check.DesignLx = in.DesignLx;
    check.DesignLy = in.DesignLy;
    check.DesignKx = in.DesignKx;
    check.DesignKy = in.DesignKy;
    check.DesignFy = in.DesignFy;
    check.DesignOmega1X = in.DesignOmega1X;
    check.DesignOmega1Y = in.DesignOmega1Y;
    check.DesignOmega2X = in.DesignOmega2X;
    check.ModulusE = in.ModulusE;
    check.ModulusG = in.ModulusG;
    check.Phi = in.Phi;
    check.ExponentN = in.ExponentN;
    return check;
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
    if (in.DesignMfy != 0) {
        o.lambdaO = slendernessFactor(in.DesignFy, in.ModulusE) * r.Lrmax;
        o.cro = compressiveResistance(in.Phi, in.Section.A, in.DesignFy, in.ExponentN, o.lambdaO);
    }
    o.omsC = in.DesignCf / o.cro;
    o.omsSum = o.omsC + r.OmsMx + r.OmsMy;
    return o;
}

int passFail(bool passes) { return passes ? 1 : 2; }

steel::ReportFill unguardedReport(const ReportInput& in) {
    steel::ReportFill fill;
    const std::string code = in.ShapeCode.toStdString();
    if (steel::isIShaped(code))
        iShapeBands(fill, in);
    else if (steel::isRectangularHollow(code))
        rectangularHollowBands(fill, in);
    else if (steel::isCircularHollow(code))
        circularHollowBands(fill, in);

    const BeamColumnResult r = checkBeamColumn(checkInput(in));
    const OverallMember o = overallMember(in, r);
    const steel::Section& s = in.Section;

    fill.text("{Section}", in.ShapeName);
    fill.number("{Cf}", in.DesignCf, Fixed, 7, 0);
    fill.number("{Mfx}", in.DesignMfx, Fixed, 7, 0);
    fill.number("{Mfy}", in.DesignMfy, Fixed, 7, 0);
    fill.number("{w1x}", in.DesignOmega1X, Fixed, 7, 2);
    fill.number("{w2x}", in.DesignOmega2X, Fixed, 7, 2);
    fill.number("{w1y}", in.DesignOmega1Y, Fixed, 7, 2);
    fill.number("{Lx}", in.DesignLx, Fixed, 7, 0);
    fill.number("{Ly}", in.DesignLy, Fixed, 7, 0);
    fill.number("{Kx}", in.DesignKx, Fixed, 7, 2);
    fill.number("{Ky}", in.DesignKy, Fixed, 7, 2);
    fill.number("{phi}", in.Phi, Fixed, 7, 1);
    fill.number("{Fy}", in.DesignFy, Fixed, 7, 0);
    fill.number("{d}", s.d, General, 7, 1);
    fill.number("{t}", s.t, General, 7, 1);
    fill.number("{A}", s.A, General, 7, 0);
    fill.number("{rx}", s.rx, General, 7, 1);
    fill.number("{ry}", s.ry, General, 7, 1);
    fill.number("{Ix}", s.Ix, Exponent, 3, 1);
    fill.number("{Sx}", s.Sx, Exponent, 3, 1);
    fill.number("{Zx}", s.Zx, Exponent, 3, 1);
    fill.number("{Iy}", s.Iy, Exponent, 3, 1);
    fill.number("{Sy}", s.Sy, Exponent, 3, 1);
    fill.number("{Zy}", s.Zy, Exponent, 3, 1);
    fill.number("{J}", s.J, Exponent, 3, 1);
    fill.number("{Cw}", s.Cw, Exponent, 3, 1);
    fill.stepProgress();
    fill.number("{n}", in.ExponentN, Fixed, 7, 2);
    fill.number("{KLrx}", r.KLrx, Fixed, 7, 1);
    fill.number("{KLry}", r.KLry, Fixed, 7, 1);
    fill.number("{KLrmax}", r.KLrmax, Fixed, 7, 1);
    fill.number("{Lambda}", r.Lambda, Fixed, 7, 3);
    fill.number("{Kappax}", in.DesignKappaX, Fixed, 7, 2);
    fill.number("{Kappay}", in.DesignKappaY, Fixed, 7, 2);
    fill.number("{Mfxe}", in.DesignMfxMin, Fixed, 7, 2);
    fill.number("{Mfye}", in.DesignMfyMin, Fixed, 7, 2);
    fill.number("{Cr}", r.Cr, Fixed, 7, 0);
    fill.number("{Mu}", r.Mu, Fixed, 7, 0);
    fill.number("{Mp}", r.Mp, Fixed, 7, 0);
    fill.number("{Mucmp}", 0.67 * r.Mp, Fixed, 7, 0);
    fill.number("{Mrx1}", r.Mrx1, Fixed, 7, 0);
    fill.number("{Mrx2}", r.PhiMp, Fixed, 7, 0);
    fill.number("{Mrx}", r.Mrx, Fixed, 7, 0);
    fill.number("{Mry}", r.Mry, Fixed, 7, 0);
    fill.number("{rMx}", r.RatioMx, Fixed, 7, 2);
    fill.number("{rMy}", r.RatioMy, Fixed, 7, 2);
    fill.number("{intChk}", r.InteractionSum, Fixed, 7, 2);
    fill.number("{cssC}", r.CssC, Fixed, 7, 2);
    fill.number("{cssMx}", r.CssMx, Fixed, 7, 2);
    fill.number("{cssMy}", r.CssMy, Fixed, 7, 2);
    fill.number("{cssChk}", r.CssSum, Fixed, 7, 2);
    fill.number("{Lrx}", r.Lrx, Fixed, 7, 2);
    fill.number("{Lry}", r.Lry, Fixed, 7, 2);
    fill.number("{Lrmax}", r.Lrmax, Fixed, 7, 2);
    fill.number("{LambdaX}", o.lambdaO, Fixed, 7, 2);
    fill.number("{LambdaO}", o.lambdaO, Fixed, 7, 2);
    fill.number("{Cro}", o.cro, Fixed, 7, 0);
    fill.number("{Cex}", r.Cex, Fixed, 7, 0);
    fill.stepProgress();
    fill.number("{Cey}", r.Cey, Fixed, 7, 0);
    fill.number("{Climx}", r.Climx, Fixed, 7, 0);
    fill.number("{Climy}", r.Climy, Fixed, 7, 0);
    fill.number("{U1x}", r.U1x, Fixed, 7, 2);
    fill.number("{U1y}", r.U1y, Fixed, 7, 2);
    fill.number("{omsC}", o.omsC, Fixed, 7, 2);
    fill.number("{omsMx}", r.OmsMx, Fixed, 7, 2);
    fill.number("{omsMy}", r.OmsMy, Fixed, 7, 2);
    fill.number("{omsChk}", o.omsSum, Fixed, 7, 2);
    fill.number("{LambdaY}", r.LambdaY, Fixed, 7, 2);
    fill.number("{Cry}", r.Cry, Fixed, 7, 0);
    fill.number("{U1xs}", r.U1xs, Fixed, 7, 2);
    fill.number("{ltsC}", r.LtsC, Fixed, 7, 2);
    fill.number("{ltsMx}", r.LtsMx, Fixed, 7, 2);
    fill.number("{ltsMy}", r.LtsMy, Fixed, 7, 2);
    fill.number("{ltsChk}", r.LtsSum, Fixed, 7, 2);
    fill.stepProgress();

    const int n = in.ShapeCode == QLatin1String("PIPE") ? 3 : in.ExponentN <= 2 ? 1 : 2;
    fill.alternative("nParam", n);
    fill.alternative("slParam", passFail(r.SlendernessOK));
    fill.alternative("sokParam", passFail(r.SlendernessOK));
    fill.alternative("cParam", passFail(r.CompressionOK));
    fill.alternative("cokParam", passFail(r.CompressionOK));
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
    fill.alternative("croParam", r.CroAtUnitK ? 1 : 2);
    fill.alternative("cssParam", passFail(r.CrossSectionOK));
    fill.alternative("csokParam", passFail(r.CrossSectionOK));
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

ReportKey reportKey(const ReportInput& in) {
    ReportKey key;
    key.ShapeName = in.ShapeName;
    key.ShapeTableName = in.ShapeTableName;
    key.ShapeCode = in.ShapeCode;
    key.Codes = {in.AxialClass, in.FlexuralClass, in.Omega1CaseX, in.Omega1CaseY, in.Omega2CaseX};
    key.Values = {in.DesignCf,      in.DesignMfx,     in.DesignMfy,     in.DesignMfxMin, in.DesignMfyMin,
                  in.DesignLx,      in.DesignLy,      in.DesignKx,      in.DesignKy,     in.DesignFy,
                  in.DesignKappaX,  in.DesignKappaY,  in.DesignOmega1X, in.DesignOmega1Y, in.DesignOmega2X,
                  in.ExponentN,     in.ModulusE,      in.ModulusG,      in.Phi};
    return key;
}

}  // namespace beam_column
