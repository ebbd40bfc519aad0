/*
 * Locates the picture references in report HTML with a small character scan. From each one it
 * derives the file name, the exported name, the source file inside the program's folder and the
 * target file beside the export. The positions that findPictureReferences returns index the same
 * text that exportedReportText later rewrites, so both calls must be given one unchanged text.
 */
#include "frame/ReportExport.h"

#include "platform/html/PictureLoader.h"

#include <QFileInfo>

namespace frame {

QList<PictureReference> findPictureReferences(const QString& text) {
    QList<PictureReference> references;
    qsizetype tag = text.indexOf(QLatin1String("<IMG"));
    while (tag >= 0) {
        const qsizetype src = text.indexOf(QLatin1String("SRC"), tag);
        if (src < 0) break;
        enum { BeforeEquals, AfterEquals, InValue, Done } state = BeforeEquals;
        QChar terminator;
        bool hasTerminator = false;
        qsizetype start = 0;
        // Scanning starts just past "SRC". For `SRC = "a.png"` the space after "=" is first taken
        // as the terminator, the quote then replaces it, and "a" starts the value, which ends at
        // the closing quote. A bare `SRC=a.png>` gets a space as its terminator and ends at ">".
        qsizetype i = src + 3;
        for (; i < text.size() && state != Done; ++i) {
            const QChar c = text.at(i);
            if (c == QLatin1Char('=')) {
                state = AfterEquals;
            } else if (state == AfterEquals) {
                if (c == QLatin1Char(' ') || c == QLatin1Char('"') || c == QLatin1Char('\'')) {
                    terminator = c;
                    hasTerminator = true;
                } else {
                    start = i;
                    state = InValue;
                    if (!hasTerminator) {
                        terminator = QLatin1Char(' ');
                        hasTerminator = true;
                    }
                }
            }
            if (state == InValue && (c == terminator || c == QLatin1Char('>'))) {
                references.append({start, i - start});
                state = Done;
            }
        }
        // A value still open at the end of the text stops the whole search. Otherwise the next
        // search starts one past the character that ended the value.
        if (state != Done) break;
        tag = text.indexOf(QLatin1String("<IMG"), i);
    }
    return references;
}

QString pictureFileName(const QString& reference) {
    qsizetype cut = -1;
    for (const QChar separator : {QLatin1Char('/'), QLatin1Char('\\'), QLatin1Char(':')})
        cut = std::max(cut, reference.lastIndexOf(separator));
    return reference.mid(cut + 1);
}

QString exportedPictureReference(const QString& reference) {
    return QStringLiteral("Images/") + pictureFileName(reference);
}

QString exportedReportText(const QString& text, const QList<PictureReference>& references) {
    QString result;
    result.reserve(text.size());
    qsizetype from = 0;
    for (const PictureReference& r : references) {
        result += QStringView(text).mid(from, r.start - from);
        result += exportedPictureReference(text.mid(r.start, r.length));
        from = r.start + r.length;
    }
    result += QStringView(text).mid(from);
    return result;
}

QString pictureSourcePath(const QString& programFolder, const QString& reference) {
    return html::resolvePicturePath(programFolder, reference);
}

QString pictureTargetPath(const QString& exportFile, const QString& reference) {
    const QString name = pictureFileName(reference);
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) return QString();
    return QFileInfo(exportFile).absolutePath() + QStringLiteral("/Images/") + name;
}

}  // namespace frame
