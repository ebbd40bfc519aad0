#include "shape_browser/BrowserRules.h"

#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace shape_browser {

QString reportTemplateGroup(const QString& code) {
    static const std::array<std::pair<const char*, const char*>, 21> groups{{
        {"W", "W"},     {"M", "W"},     {"HP", "W"},    {"SLB", "W"},  {"WWF", "WWF"}, {"S", "S"},   {"HRE", "HRE"},
        {"HSQ", "HSQ"}, {"HRO", "RO"},  {"PIPE", "RO"}, {"CTT", "CTT"}, {"CBB", "CBB"}, {"C", "C"},  {"MC", "C"},
        {"LE", "LE"},   {"LL", "LL"},   {"LS", "LS"},   {"WRF", "WRF"}, {"WT", "WT"},  {"WWT", "WWT"}, {"L", "L"},
    }};
    for (const auto& [family, group] : groups)
        if (code == QLatin1String(family)) return QString::fromLatin1(group);
    return QString();
}

QString reportTemplateFile(const QString& code) { return reportTemplateGroup(code) + QStringLiteral("_RPT.HTM"); }

QString tableTitleText(const QString& rawTitle) {
    const QString separator = QStringLiteral(" - ");
    const qsizetype at = rawTitle.indexOf(separator);
    return (at < 0 ? rawTitle : rawTitle.mid(at + separator.size())).toUpper();
}

GapRule memberGapRule(const QString& title) {
    const double unchanged = std::numeric_limits<double>::quiet_NaN();
    const double gap = steel::memberGapOfTitle(title, unchanged);
    if (std::isnan(gap)) return {};
    if (gap == steel::kGapPerSection) return {GapRule::Kind::PerSection, 0};
    return {GapRule::Kind::Fixed, gap};
}

steel::ReportFill propertyReportFill(const ReportValues& v) {
    using text::FloatFormat;
    steel::ReportFill fill;
    const steel::Section& s = v.section;
    const auto general = [&fill](const char* tag, double value, int digits) {
        fill.number(QString::fromLatin1(tag), value, FloatFormat::General, 7, digits);
    };
    const auto exponent = [&fill](const char* tag, double value) {
        fill.number(QString::fromLatin1(tag), value, FloatFormat::Exponent, 3, 1);
    };
    general("{d}", s.d, 1);
    general("{b}", s.b, 1);
    general("{t}", s.t, 1);
    general("{w}", s.w, 1);
    general("{A}", s.A, 0);
    general("{rx}", s.rx, 1);
    general("{ry}", s.ry, 1);
    exponent("{Ix}", s.Ix);
    exponent("{Sx}", s.Sx);
    exponent("{Zx}", s.Zx);
    exponent("{Iy}", s.Iy);
    exponent("{Sy}", s.Sy);
    exponent("{Zy}", s.Zy);
    exponent("{J}", s.J);
    exponent("{Cw}", s.Cw);
    general("{x}", s.X, 1);
    general("{y}", s.Y, 1);
    general("{xo}", s.xo, 1);
    general("{yo}", s.yo, 1);
    general("{g}", v.memberGap, 1);
    if (v.shapeCode == QStringLiteral("WRF")) {
        general("{b1}", s.b1, 1);
        exponent("{Sx2}", v.sx2);
    }
    return fill;
}

}  // namespace shape_browser
