#pragma once
// Applies a formatter's substitutions to a small text the way the report
// engine does: plain replacement of every occurrence, numbers through the
// suite's number formats, and every block of a parameter reduced to one group.
#include "steel/ReportFill.h"

#include <QString>

namespace bending_test {

inline QString reduceBlocks(const QString& param, int k, QString text) {
    const QString key = QStringLiteral("{") + param;
    for (qsizetype p = text.indexOf(key); p >= 0; p = text.indexOf(key, p)) {
        std::vector<qsizetype> braces;
        int depth = 0;
        qsizetype end = -1;
        for (qsizetype i = p + key.size(); i < text.size() && end < 0; ++i) {
            const QChar c = text.at(i);
            if (c != QLatin1Char('{') && c != QLatin1Char('}')) continue;
            braces.push_back(i);
            depth += c == QLatin1Char('{') ? 1 : -1;
            if (depth < 0) end = i;
        }
        const auto first = static_cast<size_t>(2 * k - 2);
        if (end < 0 || braces.size() < first + 2) return text;  // left as written
        const QString group = text.mid(braces[first] + 1, braces[first + 1] - braces[first] - 1);
        text = text.left(p) + group + text.mid(end + 1);
        p += group.size();
    }
    return text;
}

inline QString applyFill(const steel::ReportFill& fill, QString text) {
    for (const steel::ReportStep& step : fill.steps) {
        switch (step.kind) {
        case steel::ReportStep::Kind::Text:
            text.replace(step.tag, step.text);
            break;
        case steel::ReportStep::Kind::Float:
            text.replace(step.tag, text::formatFloat(step.value, step.format, step.precision, step.digits));
            break;
        case steel::ReportStep::Kind::Alternative:
            text = reduceBlocks(step.tag, step.choice, text);
            break;
        }
    }
    return text;
}

}  // namespace bending_test
