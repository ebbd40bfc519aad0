#pragma once
// Applies a formatter's substitutions to a template text the plain way, so
// the report tests see what the filled report says without the report engine.
#include "platform/text/NumberFormat.h"
#include "steel/ReportFill.h"

#include <QList>
#include <QString>

#include <ostream>

namespace compression::testing {

// Every block of `param` reduced to its k-th group: the braces after the key
// are counted to the block's closing brace; the k-th group lies between the
// (2k-1)-th and the 2k-th of them.
inline QString reduceBlocks(const QString& text, const QString& param, int k) {
    const QString key = QLatin1Char('{') + param;
    QString result = text;
    qsizetype found = result.indexOf(key);
    while (found >= 0) {
        QList<qsizetype> braces;
        int depth = 0;
        qsizetype end = -1;
        for (qsizetype i = found + key.size(); i < result.size(); ++i) {
            const QChar c = result.at(i);
            if (c == QLatin1Char('{')) ++depth;
            if (c == QLatin1Char('}')) --depth;
            if (c == QLatin1Char('{') || c == QLatin1Char('}')) braces.push_back(i);
            if (depth < 0) {
                end = i + 1;
                break;
            }
        }
        if (end < 0 || 2 * k > braces.size() - 1) return result;  // left as written
        const QString group = result.mid(braces[2 * k - 2] + 1, braces[2 * k - 1] - braces[2 * k - 2] - 1);
        result = result.left(found) + group + result.mid(end);
        found = result.indexOf(key, found + group.size());
    }
    return result;
}

inline QString applyFill(QString text, const steel::ReportFill& fill) {
    for (const steel::ReportStep& step : fill.steps) {
        switch (step.kind) {
        case steel::ReportStep::Kind::Progress:
            break;
        case steel::ReportStep::Kind::Text:
            text.replace(step.tag, step.text);
            break;
        case steel::ReportStep::Kind::Float:
            text.replace(step.tag, text::formatFloat(step.value, step.format, step.precision, step.digits));
            break;
        case steel::ReportStep::Kind::Alternative:
            text = reduceBlocks(text, step.tag, step.choice);
            break;
        }
    }
    return text;
}

}  // namespace compression::testing

// Readable QString values in test failures.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
