#pragma once
// What a report formatter does to a template, as data: an ordered list of
// substitutions that the report engine applies to the template text after
// the header. The order is kept because a later step searches the text that
// the earlier ones left.
#include "platform/text/NumberFormat.h"
#include "steel/ElementClass.h"
#include "steel/Section.h"

#include <QString>

#include <functional>
#include <vector>

namespace steel {

struct ReportStep {
    enum class Kind { Text, Float, Alternative, Progress };
    Kind kind = Kind::Text;
    QString tag;       // placeholder ("{Cf}") or block parameter ("w2Param")
    QString text;      // Kind::Text: the replacement
    double value = 0;  // Kind::Float: the number
    text::FloatFormat format = text::FloatFormat::General;
    int precision = 0;
    int digits = 0;
    int choice = 0;  // Kind::Alternative: the group kept, from 1
    // Kind::Progress: one step of the main window's progress bar, nothing else.
};

class ReportFill {
public:
    void text(const QString& tag, const QString& value) { steps.push_back({ReportStep::Kind::Text, tag, value}); }
    void number(const QString& tag, double value, text::FloatFormat format, int precision, int digits) {
        ReportStep step;
        step.kind = ReportStep::Kind::Float;
        step.tag = tag;
        step.value = value;
        step.format = format;
        step.precision = precision;
        step.digits = digits;
        steps.push_back(step);
    }
    void alternative(const QString& param, int choice) {
        ReportStep step;
        step.kind = ReportStep::Kind::Alternative;
        step.tag = param;
        step.choice = choice;
        steps.push_back(step);
    }

    // The report's number formats: fixed with `decimals`, general to 7
    // significant digits, exponent with 3 significant digits.
    void fixed(const QString& tag, double value, int decimals) {
        number(tag, value, text::FloatFormat::Fixed, 7, decimals);
    }
    void general(const QString& tag, double value) { number(tag, value, text::FloatFormat::General, 7, 0); }
    void exponent(const QString& tag, double value) { number(tag, value, text::FloatFormat::Exponent, 3, 1); }

    void stepProgress() {
        ReportStep step;
        step.kind = ReportStep::Kind::Progress;
        steps.push_back(step);
    }

    std::vector<ReportStep> steps;
};

// `text` with every occurrence of `tag` replaced by `value`, searched from
// the start. The inserted value is not searched again, so a value holding its
// own tag goes in once per occurrence. An empty tag changes nothing.
QString replaceAll(const QString& tag, const QString& value, const QString& text);

// `text` with every alternative block of `param` reduced to its k-th group
// (from 1). A block is "{" + param, then groups "{...}", then "}"; every
// brace inside the block counts, text outside the groups goes. A block whose
// k-th group does not exist (k below 1, too few groups, a block that is
// closed before its first group) is kept as written; a block without its
// closing brace is kept with everything after it.
QString selectAlternativeAll(const QString& param, int k, const QString& text);

// "{Ix}", "{Sx}", "{Zx}", "{Iy}", "{Sy}", "{Zy}", "{J}" and "{Cw}" of the
// section, in that order, in the exponent format.
void fillSectionConstants(ReportFill& fill, const Section& section);

// The element bands of a report. A report shows an element against three
// bands: the first whose limit its ratio does not exceed, else the third
// without a test, so a slender element is shown against its class 3 limit.
int reportBand(double ratio, const ClassLimits& limits);
// The value of band 1, 2 or 3 in `limits`.
double bandValue(int band, const ClassLimits& limits);

// The tags of an element's ratio, its band's factor and its band's limit.
struct BandTags {
    const char* ratio;
    const char* factor;
    const char* limit;
};
inline constexpr BandTags kFlangeBandTags{"{b/t}", "{btfact}", "{btcmp}"};
inline constexpr BandTags kStemBandTags{"{h/w}", "{hwfact}", "{hwcmp}"};

// The ratio and the limit with one decimal, the factor as a whole number.
void fillBand(ReportFill& fill, const BandTags& tags, double ratio, double factor, double limit);
// The band of `ratio` against `limits`, shown with its factor and limit; returns the band.
int fillElementBand(ReportFill& fill, const BandTags& tags, double ratio, const ClassLimits& limits,
                    const ClassLimits& factors);
// The web of an I-shape or channel under the axial load ratio p: "{h/w}",
// "{hwfact1}", "{hwfact2}", "{hwcmp}" and "{wclass}"; returns the band.
int fillWebBand(ReportFill& fill, double hw, double Fy, double p);

// `text` after every step of `fill`, in order; a progress step calls `stepProgress`.
QString applyReportFill(QString text, const ReportFill& fill, const std::function<void()>& stepProgress = {});

}  // namespace steel
