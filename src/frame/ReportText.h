#pragma once
// The text work of the report engine: filling placeholders, reducing the
// alternative blocks of a template and reading a template file. Plain
// functions, so the Check form, the formatters and the tests share them.
#include "steel/ReportFill.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QPair>
#include <QString>

#include <optional>

namespace frame {

// The engine's text work on a template, shared with the formatters' tests.
using steel::replaceAll;
using steel::selectAlternativeAll;

// A text of the user's (header text, section name) as it stands in the
// report's HTML: "&", "<", ">" and '"' written as entities.
QString reportHtmlText(const QString& text);

// The header tags of the design reports and their texts, HTML-escaped, in
// the order they are replaced.
struct ReportHeaderTexts {
    QString company;
    QString projectName;
    QString projectArea;
    QString author;
    QString checker;
};
QList<QPair<QString, QString>> reportHeaderReplacements(const ReportHeaderTexts& header, const QDateTime& now,
                                                        const QLocale& locale);

// The report's time: the locale's long time format (hours, minutes and
// seconds) without the time zone the long format may name.
QString reportTimeText(const QTime& time, const QLocale& locale);
// A time format with its time-zone fields taken out.
QString timeFormatWithoutZone(const QString& format);

// The section-name tag of the design reports, "{Section}", and the name, HTML-escaped.
QPair<QString, QString> reportSectionReplacement(const QString& sectionName);

// A template's bytes as text: 8-bit characters up to the first NUL, if any.
QString templateText(const QByteArray& bytes);
// Reads a template file whole; nothing when it cannot be opened or read.
std::optional<QString> readTemplateFile(const QString& path);

}  // namespace frame
