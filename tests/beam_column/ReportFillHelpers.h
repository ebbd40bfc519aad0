#pragma once
// A formatter's substitutions applied to a template as the report engine
// applies them, and what each placeholder and block receives.
#include "platform/text/NumberFormat.h"
#include "steel/ReportFill.h"

#include <QMap>
#include <QString>

#include <vector>

namespace reporttest {

inline QString numberText(const steel::ReportStep& step) {
    return text::formatFloat(step.value, step.format, step.precision, step.digits);
}

inline QString apply(const QString& text, const steel::ReportFill& fill) { return steel::applyReportFill(text, fill); }

// The text each placeholder receives, and the group each block keeps.
inline QMap<QString, QString> placeholderTexts(const steel::ReportFill& fill) {
    QMap<QString, QString> texts;
    for (const steel::ReportStep& step : fill.steps) {
        if (step.kind == steel::ReportStep::Kind::Text) texts.insert(step.tag, step.text);
        if (step.kind == steel::ReportStep::Kind::Float) texts.insert(step.tag, numberText(step));
    }
    return texts;
}

inline QMap<QString, int> blockChoices(const steel::ReportFill& fill) {
    QMap<QString, int> choices;
    for (const steel::ReportStep& step : fill.steps)
        if (step.kind == steel::ReportStep::Kind::Alternative) choices.insert(step.tag, step.choice);
    return choices;
}

}  // namespace reporttest
