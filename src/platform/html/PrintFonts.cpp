/*
 * Converts pixel-sized text to point sizes for printing. The base font gets a point size, then the
 * document is walked block by block, recording every block format and fragment format that carries
 * a pixel size before any of them is rewritten through a cursor. Pixels count at 96 to the inch,
 * so 16 px becomes 12 pt.
 */
#include "platform/html/PrintFonts.h"

#include <QList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>

namespace html {

namespace {

constexpr double pointsPerPixel = 72.0 / 96.0;

// `format` with a pixel size turned into points; false when it had none.
bool convertPixelSize(QTextCharFormat& format) {
    if (!format.hasProperty(QTextFormat::FontPixelSize)) return false;
    const int pixels = format.intProperty(QTextFormat::FontPixelSize);
    format.clearProperty(QTextFormat::FontPixelSize);
    // A zero or negative pixel size is dropped with no replacement, so the text keeps the size it
    // inherits; true is still returned, so the cleared format is written back.
    if (pixels > 0) format.setFontPointSize(pixels * pointsPerPixel);
    return true;
}

}  // namespace

QFont defaultPrintFont() {
    QFont font(QStringLiteral("Times New Roman"));
    font.setStyleHint(QFont::Serif);
    font.setPointSizeF(10);
    return font;
}

QFont pointSizedFont(const QFont& font) {
    QFont result = font;
    // Only a font with no point size is changed; one with no pixel size either gets the default
    // print size of 10 points.
    if (font.pointSizeF() <= 0) {
        const int pixels = font.pixelSize();
        result.setPointSizeF(pixels > 0 ? pixels * pointsPerPixel : defaultPrintFont().pointSizeF());
    }
    return result;
}

void fitFontsForPrint(QTextDocument& document, const QFont& baseFont) {
    document.setDefaultFont(pointSizedFont(baseFont));

    // The changes are collected first: changing a format splits and merges
    // the fragments being walked.
    struct Change {
        int from;
        int to;
        QTextCharFormat format;
    };
    QList<Change> fragments;
    QList<QPair<int, QTextCharFormat>> blocks;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextCharFormat blockFormat = block.charFormat();
        if (convertPixelSize(blockFormat)) blocks.append({block.position(), blockFormat});
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextCharFormat format = fragment.charFormat();
            if (convertPixelSize(format))
                fragments.append({fragment.position(), fragment.position() + fragment.length(), format});
        }
    }
    QTextCursor cursor(&document);
    for (const auto& [position, format] : blocks) {
        cursor.setPosition(position);
        cursor.setBlockCharFormat(format);
    }
    for (const Change& change : fragments) {
        cursor.setPosition(change.from);
        cursor.setPosition(change.to, QTextCursor::KeepAnchor);
        cursor.setCharFormat(change.format);
    }
}

}  // namespace html
