/*
 * Implements the browser's rules as functions of strings and values alone. They give a family
 * code's template group and file, a table's display title, the member-gap rule a title implies,
 * and the ordered list of numbers a property report fills in.
 */
#include "shape_browser/BrowserRules.h"

#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace shape_browser {

QString reportTemplateGroup(const QString& code) {
    // Codes are matched exactly and case-sensitively, and several codes share one group: HRO and
    // PIPE both give RO, and MC gives C.
    static const std::array<std::pair<const char*, const char*>, 21> groups{{
        {"W", "W"},     {"M", "W"},    {"HP", "W"},    {"SLB", "W"},   {"WWF", "WWF"}, {"S", "S"},     {"HRE", "HRE"},
        {"HSQ", "HSQ"}, {"HRO", "RO"}, {"PIPE", "RO"}, {"CTT", "CTT"}, {"CBB", "CBB"}, {"C", "C"},     {"MC", "C"},
        {"LE", "LE"},   {"LL", "LL"},  {"LS", "LS"},   {"WRF", "WRF"}, {"WT", "WT"},   {"WWT", "WWT"}, {"L", "L"},
    }};
    for (const auto& [family, group] : groups)
        if (code == QLatin1String(family)) return QString::fromLatin1(group);
    return QString();
}

QString reportTemplateFile(const QString& code) { return reportTemplateGroup(code) + QStringLiteral("_RPT.HTM"); }

QString tableTitleText(const QString& rawTitle) {
    const QString separator = QStringLiteral(" - ");
    const qsizetype at = rawTitle.indexOf(separator);
    // For example, "X - Wide flange" gives "WIDE FLANGE". Only the first separator splits the
    // title, so any later " - " stays in the result.
    return (at < 0 ? rawTitle : rawTitle.mid(at + separator.size())).toUpper();
}

GapRule memberGapRule(const QString& title) {
    // NaN is passed as the fallback, so a title that states no gap can be told apart from every
    // real gap value.
    const double unchanged = std::numeric_limits<double>::quiet_NaN();
    const double gap = steel::memberGapOfTitle(title, unchanged);
    if (std::isnan(gap)) return {};
    // The per-section marker is not a gap in its own right; the gap is worked out later for each
    // row.
    if (gap == steel::kGapPerSection) return {GapRule::Kind::PerSection, 0};
    return {GapRule::Kind::Fixed, gap};
}

steel::ReportFill propertyReportFill(const ReportValues& v) {
    steel::ReportFill fill;
    const steel::Section& s = v.section;
    fill.general("{d}", s.d);
    fill.general("{b}", s.b);
    fill.general("{t}", s.t);
    fill.general("{w}", s.w);
    fill.general("{A}", s.A);
    fill.general("{rx}", s.rx);
    fill.general("{ry}", s.ry);
    steel::fillSectionConstants(fill, s);
    fill.general("{x}", s.X);
    fill.general("{y}", s.Y);
    fill.general("{xo}", s.xo);
    fill.general("{yo}", s.yo);
    fill.general("{g}", v.memberGap);
    if (v.shapeCode == QStringLiteral("WRF")) {
        fill.general("{b1}", s.b1);
        fill.exponent("{Sx2}", v.sx2);
    }
    return fill;
}

}  // namespace shape_browser
