#pragma once
// A report as it comes out on paper, read from its print layout: the height
// of every run of printed text in points, and how far the text reaches
// across the page.
#include "platform/html/PrintLayout.h"

#include <QAbstractTextDocumentLayout>
#include <QGlyphRun>
#include <QList>
#include <QPagedPaintDevice>
#include <QRawFont>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>

namespace printedtext {

struct Run {
    QString block;  // the text of the paragraph or cell the run is in
    double points;  // the height of its font on paper
    int glyphs;
};

inline QList<Run> runs(const html::PrintLayout& layout, const QPagedPaintDevice& device) {
    QList<Run> result;
    const QTextDocument& document = layout.document();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* text = block.layout();
        for (int i = 0; i < text->lineCount(); ++i)
            for (const QGlyphRun& run : text->lineAt(i).glyphRuns())
                result.append({block.text(), run.rawFont().pixelSize() * 72.0 / device.logicalDpiY(),
                               int(run.glyphIndexes().size())});
    }
    return result;
}

// The size half the printed glyphs are smaller than.
inline double medianPoints(QList<Run> all) {
    std::sort(all.begin(), all.end(), [](const Run& a, const Run& b) { return a.points < b.points; });
    int total = 0;
    for (const Run& run : all) total += run.glyphs;
    int seen = 0;
    for (const Run& run : all)
        if ((seen += run.glyphs) * 2 >= total) return run.points;
    return 0;
}

inline double smallestPoints(const QList<Run>& all) {
    double smallest = 1e9;
    for (const Run& run : all) smallest = std::min(smallest, run.points);
    return all.isEmpty() ? 0 : smallest;
}

// How wide the laid-out document is, or how far right its text reaches if
// that is further, in device pixels from the body's left edge. (The empty
// block after a table reports a rectangle beside it, so only text counts.)
inline double textRight(const html::PrintLayout& layout) {
    const QTextDocument& document = layout.document();
    double right = document.documentLayout()->documentSize().width();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        if (!block.text().isEmpty())
            right = std::max(right, document.documentLayout()->blockBoundingRect(block).right());
    return right;
}

}  // namespace printedtext
