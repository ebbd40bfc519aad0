/*
 * Makes the replacement texts for the report templates' header and section tags, a report time
 * without a zone, and the text of a template file. The tags are matched in their escaped form,
 * "&lt;COMPANY&gt;" rather than "<COMPANY>".
 */
#include "frame/ReportText.h"

#include "frame/ConfigRecord.h"

#include <QFile>

namespace frame {

QString reportHtmlText(const QString& text) { return text.toHtmlEscaped(); }

// The user's texts are escaped here, once, so that no program's formatter
// puts markup of its own making into the page.
QList<QPair<QString, QString>> reportHeaderReplacements(const ReportHeaderTexts& header, const QDateTime& now,
                                                        const QLocale& locale) {
    return {
        {QStringLiteral("&lt;COMPANY&gt;"), reportHtmlText(header.company)},
        {QStringLiteral("&lt;PROJECT NAME&gt;"), reportHtmlText(header.projectName)},
        {QStringLiteral("&lt;PROJECT AREA&gt;"), reportHtmlText(header.projectArea)},
        {QStringLiteral("&lt;AUTHOR&gt;"), reportHtmlText(header.author)},
        {QStringLiteral("&lt;CHECKED&gt;"), reportHtmlText(header.checker)},
        {QStringLiteral("&lt;TIME&gt;"), reportTimeText(now.time(), locale)},
        {QStringLiteral("&lt;DATE&gt;"), locale.toString(now.date(), QLocale::ShortFormat)},
    };
}

QString timeFormatWithoutZone(const QString& format) {
    QString result;
    bool quoted = false;
    for (const QChar c : format) {
        // The quote itself is kept. For "h:mm:ss t" the zone letter is dropped and trimming
        // removes the space left before it, giving "h:mm:ss".
        if (c == QLatin1Char('\'')) quoted = !quoted;
        // Unquoted, "t" (to "tttt") is the zone; in quotes it is a letter.
        if (!quoted && c == QLatin1Char('t')) continue;
        result += c;
    }
    return result.trimmed();
}

QString reportTimeText(const QTime& time, const QLocale& locale) {
    return locale.toString(time, timeFormatWithoutZone(locale.timeFormat(QLocale::LongFormat)));
}

QPair<QString, QString> reportSectionReplacement(const QString& sectionName) {
    return {QStringLiteral("{Section}"), reportHtmlText(sectionName)};
}

QString templateText(const QByteArray& bytes) {
    // Bytes from the first NUL on are dropped; with no NUL the whole array is decoded.
    const qsizetype nul = bytes.indexOf('\0');
    return fromWindows1252(nul < 0 ? bytes : bytes.left(nul));
}

std::optional<QString> readTemplateFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = file.readAll();
    // A read error after a successful open also gives nothing, so a partly read file never becomes
    // a template.
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    return templateText(bytes);
}

}  // namespace frame
