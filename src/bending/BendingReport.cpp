/*
 * Builds the substitutions for the bending design report. fillBands writes the element dimensions
 * and the slenderness bands that belong to the shape code's family, together with the class shown.
 * fillReport adds the design values and the moment resistances from reportBendingMember, then
 * picks the pass or fail blocks from the check ratios. bendingReport runs all of it under the
 * floating-point guard. The template name is built separately from the family, the class group and
 * whether the length is zero.
 */
#include "bending/BendingReport.h"

#include "bending/FlexuralClass.h"
#include "platform/math/FloatGuard.h"

#include <algorithm>

namespace bending {

namespace {

// The class shown is the larger of the web and flange classes; for example, web 1 and flange 2
// give 2.
void fillBands(steel::ReportFill& fill, const ReportInput& in) {
    const steel::Section& s = in.section;
    const double Fy = in.design.DesignFy;
    switch (bendingFamily(in.ShapeCode.toStdString())) {
    case BendingFamily::IShaped: {
        fill.general("{b}", s.b);
        fill.general("{w}", s.w);
        const int web = steel::fillWebBand(fill, s.hw, Fy, 0);
        const int flange = steel::fillElementBand(fill, steel::kFlangeBandTags, s.bt, steel::iShapeFlangeLimits(Fy),
                                                  steel::kIShapeFlangeFactors);
        fill.general("{fclass}", flange);
        fill.general("{sclass}", std::max(web, flange));
        break;
    }
    case BendingFamily::RectangularHollow: {
        // Only the rectangular code writes {b}; the square code shares this branch without that
        // tag.
        if (in.ShapeCode == QLatin1String("HRE")) fill.general("{b}", s.b);
        const int wall = steel::fillElementBand(fill, steel::kFlangeBandTags, s.hw, steel::rectangularWallLimits(Fy),
                                                steel::kRectangularWallFactors);
        fill.general("{sclass}", wall);
        break;
    }
    case BendingFamily::CircularHollow: {
        const int wall = steel::fillElementBand(fill, steel::kFlangeBandTags, s.bt, steel::circularWallLimits(Fy),
                                                steel::kCircularWallFactors);
        fill.general("{sclass}", wall);
        break;
    }
    case BendingFamily::Channel: {
        fill.general("{b}", s.b);
        fill.general("{w}", s.w);
        fill.general("{xo}", s.xo);
        if (in.ShapeCode == QLatin1String("CTT") || in.ShapeCode == QLatin1String("CBB"))
            fill.fixed("{g}", in.MemberGap, 0);
        const int web = steel::fillWebBand(fill, s.hw, Fy, 0);
        // A channel flange is always shown in the class 3 band.
        constexpr int flange = 3;
        // The channel's flange band is filled only with the class 3 factors and limits, so its
        // "{sclass}" is never below 3.
        steel::fillBand(fill, steel::kFlangeBandTags, s.bt, steel::kIShapeFlangeFactors.class3,
                        steel::iShapeFlangeLimits(Fy).class3);
        fill.general("{fclass}", flange);
        fill.general("{sclass}", std::max(web, flange));
        break;
    }
    // A family outside the four writes no band tags.
    case BendingFamily::Other:
        break;
    }
}

// Block 1 is the passing text and block 2 the failing text of each check.
int block(bool firstGroup) { return firstGroup ? 1 : 2; }

steel::ReportFill fillReport(const ReportInput& in) {
    steel::ReportFill fill;
    fillBands(fill, in);

    const BendingDesign& d = in.design;
    const steel::Section& s = in.section;
    // Mu and M1 stay 0 when they are not computed (a supported member, or
    // the elastic branch for M1).
    const MemberReport report = reportBendingMember(d, s, in.FlexuralClass);
    const MomentResistance& r = report.resistance;

    fill.text("{Section}", in.ShapeName);
    fill.fixed("{Mfx}", d.DesignMfx, 0);
    fill.fixed("{Mfy}", d.DesignMfy, 0);
    fill.fixed("{L}", d.DesignL, 0);
    fill.fixed("{Kappa}", d.DesignKappa, 2);
    fill.fixed("{phi}", d.Phi, 1);
    fill.fixed("{Fy}", d.DesignFy, 0);
    fill.general("{d}", s.d);
    fill.general("{t}", s.t);
    steel::fillSectionConstants(fill, s);
    fill.fixed("{w2}", report.omega2, 2);
    fill.fixed("{Mu}", r.Mu, 0);
    fill.fixed("{Mp}", r.Mp, 0);
    fill.fixed("{Mucmp}", r.Mucmp, 0);
    fill.fixed("{Mrx1}", r.M1, 0);
    fill.fixed("{Mrx2}", r.PhiMp, 0);
    fill.fixed("{Mrx}", r.Mrx, 0);
    fill.fixed("{Mry}", r.Mry, 0);
    fill.fixed("{rMx}", report.ratios.rMx, 2);
    fill.fixed("{rMy}", report.ratios.rMy, 2);
    fill.fixed("{intChk}", report.ratios.intChk, 2);

    // Block 2 is chosen when the resistance took the elastic branch; otherwise block 1 is used.
    fill.alternative("mParam", r.elastic ? 2 : 1);
    fill.alternative("xParam", block(report.ratios.xPasses));
    fill.alternative("xokParam", block(report.ratios.xPasses));
    fill.alternative("yParam", block(report.ratios.yPasses));
    fill.alternative("yokParam", block(report.ratios.yPasses));
    fill.alternative("iParam", block(report.ratios.sumPasses));
    fill.alternative("iokParam", block(report.ratios.sumPasses));
    // The bands stop at class 3; the block tells the reader a slender
    // section is outside this check.
    fill.alternative("c4Param", in.FlexuralClass == 4 ? 2 : 1);
    return fill;
}

}  // namespace

// Several codes share one family; for example, "HRO" and "PIPE" both give "RO_".
QString bendingTemplateFamily(const QString& code) {
    if (code == QLatin1String("W") || code == QLatin1String("M") || code == QLatin1String("HP") ||
        code == QLatin1String("WWF") || code == QLatin1String("SLB"))
        return QStringLiteral("W_");
    if (code == QLatin1String("S")) return QStringLiteral("S_");
    if (code == QLatin1String("HRE")) return QStringLiteral("RE_");
    if (code == QLatin1String("HSQ")) return QStringLiteral("SQ_");
    if (code == QLatin1String("HRO") || code == QLatin1String("PIPE")) return QStringLiteral("RO_");
    if (code == QLatin1String("C") || code == QLatin1String("MC")) return QStringLiteral("C_");
    if (code == QLatin1String("CBB")) return QStringLiteral("CB_");
    if (code == QLatin1String("CTT")) return QStringLiteral("CT_");
    return QString();
}

// For example, "C", class 2 and length 0 give "MC_C1S.HTM". An unknown code with class 4 and
// length 3000 gives "MC3U.HTM". Only an exact 0 counts as supported.
QString bendingTemplateName(const QString& shapeCode, int flexuralClass, double designL) {
    return QStringLiteral("M") + bendingTemplateFamily(shapeCode) +
           (flexuralClass < 3 ? QStringLiteral("C1") : QStringLiteral("C3")) +
           (designL == 0 ? QStringLiteral("S.HTM") : QStringLiteral("U.HTM"));
}

// The caller compares these values position by position, so the order must stay fixed.
std::array<double, 5> bendingReportSkipValues(const BendingDesign& d) {
    return {d.DesignMfx, d.DesignMfy, d.DesignL, d.DesignFy, d.DesignKappa};
}

steel::ReportFill bendingReport(const ReportInput& input) {
    // Any floating-point fault inside fillReport becomes an fpmath::ArithmeticError thrown to the
    // caller.
    return fpmath::guarded([&] { return fillReport(input); });
}

}  // namespace bending
