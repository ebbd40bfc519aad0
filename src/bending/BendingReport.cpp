#include "bending/BendingReport.h"

#include "bending/FlexuralClass.h"
#include "platform/math/FloatGuard.h"

#include <cmath>

namespace bending {

namespace {

using text::FloatFormat;

struct Band {
    double limitFactor;  // the band's numerator: limit = band / sqrt(Fy) (or / Fy)
    FloatFormat format;  // of "{btfact}"
    int elementClass;
};

// The first band whose limit is not below the ratio, else the last band
// without a test: a slender element shows the class 3 limit.
template <size_t N>
const Band& bandOf(double ratio, const Band (&bands)[N], double divisor) {
    for (size_t i = 0; i + 1 < N; ++i)
        if (ratio <= bands[i].limitFactor / divisor) return bands[i];
    return bands[N - 1];
}

constexpr Band flangeBands[] = {
    {145, FloatFormat::Fixed, 1}, {170, FloatFormat::General, 2}, {200, FloatFormat::General, 3}};
constexpr Band channelFlangeBand[] = {{200, FloatFormat::Fixed, 3}};
constexpr Band rectangularWallBands[] = {
    {420, FloatFormat::General, 1}, {525, FloatFormat::General, 2}, {670, FloatFormat::General, 3}};
constexpr Band circularWallBands[] = {
    {13000, FloatFormat::General, 1}, {18000, FloatFormat::General, 2}, {66000, FloatFormat::General, 3}};

struct WebBand {
    double limitFactor;
    double axialFactor;
    int elementClass;
};
constexpr WebBand webBands[] = {{1100, 0.39, 1}, {1700, 0.61, 2}, {1900, 0.65, 3}};

int fillWebBand(steel::ReportFill& fill, double hw, double rootFy) {
    const WebBand* band = &webBands[2];
    for (int i = 0; i < 2; ++i)
        if (hw <= webBands[i].limitFactor / rootFy) {
            band = &webBands[i];
            break;
        }
    fill.number("{h/w}", hw, FloatFormat::Fixed, 7, 1);
    fill.number("{hwfact1}", band->limitFactor, FloatFormat::Fixed, 7, 1);
    fill.number("{hwfact2}", band->axialFactor, FloatFormat::Fixed, 7, 2);
    fill.number("{hwcmp}", band->limitFactor / rootFy, FloatFormat::Fixed, 7, 1);
    fill.number("{wclass}", band->elementClass, FloatFormat::General, 7, 0);
    return band->elementClass;
}

// "{b/t}", "{btfact}", "{btcmp}"; the caller names the class.
void fillRatioBand(steel::ReportFill& fill, double ratio, const Band& band, double divisor) {
    fill.number("{b/t}", ratio, FloatFormat::Fixed, 7, 1);
    fill.number("{btfact}", band.limitFactor, band.format, 7, 0);
    fill.number("{btcmp}", band.limitFactor / divisor, FloatFormat::Fixed, 7, 1);
}

void fillSectionClass(steel::ReportFill& fill, int sectionClass) {
    fill.number("{sclass}", sectionClass, FloatFormat::General, 7, 0);
}

void fillBands(steel::ReportFill& fill, const ReportInput& in) {
    const steel::Section& s = in.section;
    const double Fy = in.design.DesignFy;
    const double rootFy = std::sqrt(Fy);
    const auto general71 = [&](const char* tag, double value) { fill.number(tag, value, FloatFormat::General, 7, 1); };
    switch (bendingFamily(in.ShapeCode.toStdString())) {
    case BendingFamily::IShaped: {
        general71("{b}", s.b);
        general71("{w}", s.w);
        const int web = fillWebBand(fill, s.hw, rootFy);
        const Band& flange = bandOf(s.bt, flangeBands, rootFy);
        fillRatioBand(fill, s.bt, flange, rootFy);
        fill.number("{fclass}", flange.elementClass, FloatFormat::General, 7, 0);
        fillSectionClass(fill, std::max(web, flange.elementClass));
        break;
    }
    case BendingFamily::RectangularHollow: {
        if (in.ShapeCode == QLatin1String("HRE")) general71("{b}", s.b);
        const Band& wall = bandOf(s.hw, rectangularWallBands, rootFy);
        fillRatioBand(fill, s.hw, wall, rootFy);
        fillSectionClass(fill, wall.elementClass);
        break;
    }
    case BendingFamily::CircularHollow: {
        const Band& wall = bandOf(s.bt, circularWallBands, Fy);
        fillRatioBand(fill, s.bt, wall, Fy);
        fillSectionClass(fill, wall.elementClass);
        break;
    }
    case BendingFamily::Channel: {
        general71("{b}", s.b);
        general71("{w}", s.w);
        general71("{xo}", s.xo);
        if (in.ShapeCode == QLatin1String("CTT") || in.ShapeCode == QLatin1String("CBB"))
            fill.number("{g}", in.MemberGap, FloatFormat::Fixed, 7, 0);
        const int web = fillWebBand(fill, s.hw, rootFy);
        const Band& flange = channelFlangeBand[0];
        fillRatioBand(fill, s.bt, flange, rootFy);
        fill.number("{fclass}", flange.elementClass, FloatFormat::General, 7, 0);
        fillSectionClass(fill, std::max(web, flange.elementClass));
        break;
    }
    case BendingFamily::Other:
        break;
    }
}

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
    fill.number("{Mfx}", d.DesignMfx, FloatFormat::Fixed, 7, 0);
    fill.number("{Mfy}", d.DesignMfy, FloatFormat::Fixed, 7, 0);
    fill.number("{L}", d.DesignL, FloatFormat::Fixed, 7, 0);
    fill.number("{Kappa}", d.DesignKappa, FloatFormat::Fixed, 7, 2);
    fill.number("{phi}", d.Phi, FloatFormat::Fixed, 7, 1);
    fill.number("{Fy}", d.DesignFy, FloatFormat::Fixed, 7, 0);
    fill.number("{d}", s.d, FloatFormat::General, 7, 1);
    fill.number("{t}", s.t, FloatFormat::General, 7, 1);
    const std::pair<const char*, double> properties[] = {{"{Ix}", s.Ix}, {"{Sx}", s.Sx}, {"{Zx}", s.Zx},
                                                         {"{Iy}", s.Iy}, {"{Sy}", s.Sy}, {"{Zy}", s.Zy},
                                                         {"{J}", s.J},   {"{Cw}", s.Cw}};
    for (const auto& [tag, value] : properties) fill.number(tag, value, FloatFormat::Exponent, 3, 1);
    fill.number("{w2}", report.omega2, FloatFormat::Fixed, 7, 2);
    fill.number("{Mu}", r.Mu, FloatFormat::Fixed, 7, 0);
    fill.number("{Mp}", r.Mp, FloatFormat::Fixed, 7, 0);
    fill.number("{Mucmp}", r.Mucmp, FloatFormat::Fixed, 7, 0);
    fill.number("{Mrx1}", r.M1, FloatFormat::Fixed, 7, 0);
    fill.number("{Mrx2}", r.PhiMp, FloatFormat::Fixed, 7, 0);
    fill.number("{Mrx}", r.Mrx, FloatFormat::Fixed, 7, 0);
    fill.number("{Mry}", r.Mry, FloatFormat::Fixed, 7, 0);
    fill.number("{rMx}", report.ratios.rMx, FloatFormat::Fixed, 7, 2);
    fill.number("{rMy}", report.ratios.rMy, FloatFormat::Fixed, 7, 2);
    fill.number("{intChk}", report.ratios.intChk, FloatFormat::Fixed, 7, 2);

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

QString bendingTemplateName(const QString& shapeCode, int flexuralClass, double designL) {
    return QStringLiteral("M") + bendingTemplateFamily(shapeCode) +
           (flexuralClass < 3 ? QStringLiteral("C1") : QStringLiteral("C3")) +
           (designL == 0 ? QStringLiteral("S.HTM") : QStringLiteral("U.HTM"));
}

std::array<double, 5> bendingReportSkipValues(const BendingDesign& d) {
    return {d.DesignMfx, d.DesignMfy, d.DesignL, d.DesignFy, d.DesignKappa};
}

steel::ReportFill bendingReport(const ReportInput& input) {
    return fpmath::guarded([&] { return fillReport(input); });
}

}  // namespace bending
