/*
 * Builds the labels of the compression member diagram: the axis letters, two Cf labels and
 * dimension lines for KLx, KLy and, in modes 3 to 6, KLz. diagramMode turns a picture prefix into
 * a layout number, and that number picks one coordinate row per dimension line and, for modes 2
 * and 6, a 10-pixel drop. addLength turns one row into the KL text, four line segments and two
 * arrowheads. Every item is tagged with its group, so one highlight code lights only that group's
 * items.
 */
#include "compression/CompressionDiagram.h"

#include <array>

namespace compression {

using frame::DiagramLabels;

namespace {

const QColor kBlack(0, 0, 0);
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);

// T0..T11 of one dimension line set: the end ticks and the two halves of the
// line either side of the label.
using Row = std::array<int, 12>;

// Mode 2 takes the hollow row, 4 the angle row and 6 the doubled row; every other mode, 3 and 5
// included, takes the standard row.
const Row& klxRow(int mode) {
    static const Row standard{74, 174, 50, 160, 118, 128, 135, 118, 191, 78, 215, 93};
    static const Row hollow{74, 186, 50, 171, 118, 139, 135, 129, 191, 90, 215, 104};
    static const Row angle{65, 169, 50, 160, 118, 128, 135, 118, 191, 78, 206, 87};
    static const Row doubled{73, 185, 50, 171, 118, 139, 135, 129, 191, 90, 215, 104};
    switch (mode) {
    case 2:
        return hollow;
    case 4:
        return angle;
    case 6:
        return doubled;
    default:
        return standard;
    }
}

// Modes 3 and 4 share the channel row, and modes 1 and 2 fall through to the plain row.
const Row& klyRow(int mode) {
    static const Row plain{113, 246, 138, 261, 203, 217, 220, 207, 296, 170, 271, 155};
    static const Row channel{96, 236, 138, 261, 203, 217, 220, 207, 269, 186, 226, 161};
    static const Row welded{104, 241, 138, 261, 203, 217, 220, 207, 269, 186, 235, 166};
    static const Row doubled{128, 229, 161, 248, 203, 217, 220, 207, 269, 186, 236, 167};
    switch (mode) {
    case 3:
    case 4:
        return channel;
    case 5:
        return welded;
    case 6:
        return doubled;
    default:
        return plain;
    }
}

// Only mode 6 has its own KLz row; callers reach this only for modes 3 to 6.
const Row& klzRow(int mode) {
    static const Row single{103, 259, 134, 277, 205, 229, 222, 219, 293, 185, 262, 167};
    static const Row doubled{96, 241, 146, 270, 205, 229, 222, 219, 304, 178, 254, 149};
    return mode == 6 ? doubled : single;
}

// The four segments are the first tick T0..T3, a half line from the offset inner point p to T4,T5,
// a half line from T6,T7 to the offset point q, and the second tick T8..T11. side is +1 for KLx
// and -1 for KLy and KLz.
void addLength(DiagramLabels& labels, int group, bool lit, QPoint symbol, const QString& subscript, const Row& T,
               int side) {
    // A highlighted length turns blue and its texts are flagged; otherwise all its parts are
    // black.
    const QColor& colour = lit ? kBlue : kBlack;
    labels.Texts.push_back({group, symbol, QStringLiteral("KL"), colour, lit});
    labels.Texts.push_back({group, symbol + QPoint(15, 2), subscript, colour, lit});
    // The inner ends stop 6 and 3 pixels short of the tick, on the side the
    // arrowheads point from.
    const QPoint p(T[2] + side * 6, T[3] + side * 3);
    // With the standard KLx row and side 1, p = (56, 163) and q = (197, 81).
    const QPoint q(T[8] + side * 6, T[9] + side * 3);
    labels.Lines.push_back({group, {T[0], T[1]}, {T[2], T[3]}, colour});
    labels.Lines.push_back({group, p, {T[4], T[5]}, colour});
    labels.Lines.push_back({group, {T[6], T[7]}, q, colour});
    labels.Lines.push_back({group, {T[8], T[9]}, {T[10], T[11]}, colour});
    // Each arrowhead is a triangle with its tip on the inner point, and the corners of the two
    // heads are mirrored, so they point in opposite directions.
    labels.Arrowheads.push_back({group, {{p, p + QPoint(8, -7), p + QPoint(10, -4)}}, colour});
    labels.Arrowheads.push_back({group, {{q, q + QPoint(-8, 7), q + QPoint(-10, 4)}}, colour});
}

}  // namespace

int diagramMode(const QString& prefix) {
    if (prefix == QLatin1String("cro") || prefix == QLatin1String("csq")) return 2;
    if (prefix == QLatin1String("cc")) return 3;
    if (prefix == QLatin1String("cl")) return 4;
    if (prefix == QLatin1String("cwr")) return 5;
    if (prefix == QLatin1String("cll") || prefix == QLatin1String("cwt")) return 6;
    return 1;
}

bool modeHasKLz(int mode) { return mode >= 3 && mode <= 6; }

bool prefixHasKLzPicture(const QString& prefix) { return modeHasKLz(diagramMode(prefix)); }

DiagramLabels compressionDiagramLabels(int mode, int highlight) {
    DiagramLabels labels;
    // Modes 2 and 6 move the y letter and the KLx symbol 10 pixels down.
    const bool lowered = mode == 2 || mode == 6;
    const int drop = lowered ? 10 : 0;
    labels.Texts.push_back({NoLabel, {132, 232}, QStringLiteral("x"), kBlack, false});
    labels.Texts.push_back({NoLabel, {91, 148 + drop}, QStringLiteral("y"), kBlack, false});

    const bool cfLit = highlight == CfLabel;
    const QColor& cfColour = cfLit ? kRed : kBlack;
    // Cf is labelled at two places, each as a C with a subscript f set 9 pixels right and 2 down.
    for (QPoint at : {QPoint(21, 224), QPoint(277, 77)}) {
        labels.Texts.push_back({CfLabel, at, QStringLiteral("C"), cfColour, cfLit});
        labels.Texts.push_back({CfLabel, at + QPoint(9, 2), QStringLiteral("f"), cfColour, cfLit});
    }

    addLength(labels, KLxLabel, highlight == KLxLabel, {120, 117 + drop}, QStringLiteral("x"), klxRow(mode), 1);
    addLength(labels, KLyLabel, highlight == KLyLabel, {201, 204}, QStringLiteral("y"), klyRow(mode), -1);
    if (modeHasKLz(mode))
        addLength(labels, KLzLabel, highlight == KLzLabel, {207, 219}, QStringLiteral("z"), klzRow(mode), -1);
    return labels;
}

}  // namespace compression
