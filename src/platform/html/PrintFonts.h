#pragma once
// The fonts of a report on paper. On screen the report may be set in the
// forms' font, whose size is in pixels; on a printer a pixel is one dot, so
// such text would print a fraction of a point high. A printed copy therefore
// gets a base font sized in points, and every size its HTML gives in pixels
// becomes points at 96 pixels to the inch, as a browser prints them.
#include <QFont>

class QTextDocument;

namespace html {

// The base font of printed text that asks for no size: a serif at 10 points.
// Headings and the HTML's relative sizes scale from it.
QFont defaultPrintFont();

// `font` with its size in points (a pixel size counted at 96 to the inch).
QFont pointSizedFont(const QFont& font);

// Gives `document` the base font `baseFont` and turns every pixel size of its
// text into points.
void fitFontsForPrint(QTextDocument& document, const QFont& baseFont);

}  // namespace html
