#pragma once
// Applies a formatter's substitutions to a template the way the report
// engine does, without the engine: placeholders by plain replacement,
// numbers through the suite's number formats, blocks reduced to one group.
#include "platform/text/NumberFormat.h"
#include "steel/ReportFill.h"

#include <QMap>
#include <QString>

#include <vector>

namespace reporttest {

// Every block of `param` reduced to its k-th group: "{" + param, groups
// "{...}", "}"; braces inside count.
inline QString reduceBlocks(QString text, const QString& param, int k) {
    const QString key = QLatin1Char('{') + param;
    qsizetype from = 0;
    for (qsizetype found = text.indexOf(key, from); found >= 0; found = text.indexOf(key, from)) {
        std::vector<qsizetype> braces;
        int depth = 0;
        qsizetype end = -1;
        for (qsizetype i = found + 1; i < text.size() && end < 0; ++i) {
            const QChar c = text.at(i);
            if (c != QLatin1Char('{') && c != QLatin1Char('}')) continue;
            depth += c == QLatin1Char('{') ? 1 : -1;
            braces.push_back(i);
            if (depth < 0) end = i + 1;
        }
        if (end < 0 || k < 1 || 2 * std::size_t(k) >= braces.size()) return text;  // left as written
        const QString group = text.mid(braces[2 * k - 2] + 1, braces[2 * k - 1] - braces[2 * k - 2] - 1);
        text.replace(found, end - found, group);
        from = found + group.size();
    }
    return text;
}

inline QString numberText(const steel::ReportStep& step) {
    return text::formatFloat(step.value, step.format, step.precision, step.digits);
}

inline QString apply(QString text, const steel::ReportFill& fill) {
    for (const steel::ReportStep& step : fill.steps) {
        switch (step.kind) {
        case steel::ReportStep::Kind::Text: text.replace(step.tag, step.text); break;
        case steel::ReportStep::Kind::Float: text.replace(step.tag, numberText(step)); break;
        case steel::ReportStep::Kind::Progress: break;
        case steel::ReportStep::Kind::Alternative: text = reduceBlocks(text, step.tag, step.choice); break;
        }
    }
    return text;
}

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
