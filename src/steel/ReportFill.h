#pragma once
// What a report formatter does to a template, as data: an ordered list of
// substitutions that the report engine applies to the template text after
// the header. The order is kept because a later step searches the text that
// the earlier ones left.
#include "platform/text/NumberFormat.h"

#include <QString>

#include <functional>
#include <vector>

namespace steel {

struct ReportStep {
    enum class Kind { Text, Float, Alternative, Progress };
    Kind kind = Kind::Text;
    QString tag;    // placeholder ("{Cf}") or block parameter ("w2Param")
    QString text;   // Kind::Text: the replacement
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

// `text` after every step of `fill`, in order; a progress step calls `stepProgress`.
QString applyReportFill(QString text, const ReportFill& fill, const std::function<void()>& stepProgress = {});

}  // namespace steel
