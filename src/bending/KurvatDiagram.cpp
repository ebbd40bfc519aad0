/*
 * Builds the texts, lines and arrowheads that the Input tab lays over the bending member picture,
 * each tagged with its highlight group. Moment symbols turn red when their group is highlighted,
 * and the length symbol with its extension and dimension lines turns blue; everything else stays
 * black. diagramMode picks the layout from the picture prefix. Only the hollow layout moves the
 * length markings; the standard and channel layouts share one set of coordinates.
 */
#include "bending/KurvatDiagram.h"

namespace bending {

using frame::DiagramLabels;

namespace {

const QColor kBlack(0, 0, 0);
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);

// A moment symbol: "M" with its subscript 9 pixels to the right, 2 lower.
void addMoment(DiagramLabels& labels, int group, QPoint at, const QString& subscript, bool lit) {
    const QColor& colour = lit ? kRed : kBlack;
    labels.Texts.push_back({group, at, QStringLiteral("M"), colour, lit});
    labels.Texts.push_back({group, at + QPoint(9, 2), subscript, colour, lit});
}

struct Segment {
    QPoint from;
    QPoint to;
};

// The length's label and lines; the arrowheads sit at the starts of the two
// dimension lines.
struct LengthLayout {
    QPoint symbol;
    Segment extension1;
    Segment extension2;
    Segment dimension;
    Segment dimension2;
};

const LengthLayout kStandardLength{
    {200, 196}, {{103, 236}, {128, 250}}, {{261, 144}, {286, 158}}, {{123, 247}, {196, 205}}, {{281, 155}, {209, 198}}};
const LengthLayout kHollowLength{
    {215, 183}, {{100, 215}, {143, 239}}, {{258, 123}, {301, 147}}, {{138, 236}, {211, 194}}, {{296, 144}, {224, 186}}};

}  // namespace

int diagramMode(const QString& prefix) {
    if (prefix == QLatin1String("bro") || prefix == QLatin1String("bsq")) return kHollowLayout;
    if (prefix == QLatin1String("bc")) return kChannelLayout;
    return kStandardLayout;
}

DiagramLabels bendingDiagramLabels(int mode, int highlight) {
    DiagramLabels labels;
    // The axis letters belong to no highlight group and never change colour.
    labels.Texts.push_back({NoHighlight, {135, 215}, QStringLiteral("x"), kBlack, false});
    labels.Texts.push_back({NoHighlight, {90, 138}, QStringLiteral("y"), kBlack, false});

    // Both symbols of an axis share one group, so they light together.
    const bool xLit = highlight == MomentXHighlight;
    addMoment(labels, MomentXHighlight, {28, 178}, QStringLiteral("fx"), xLit);
    addMoment(labels, MomentXHighlight, {264, 47}, QStringLiteral("fx"), xLit);
    const bool yLit = highlight == MomentYHighlight;
    addMoment(labels, MomentYHighlight, {69, 238}, QStringLiteral("fy"), yLit);
    addMoment(labels, MomentYHighlight, {282, 119}, QStringLiteral("fy"), yLit);

    const LengthLayout& length = mode == kHollowLayout ? kHollowLength : kStandardLength;
    const bool lit = highlight == LengthHighlight;
    const QColor& colour = lit ? kBlue : kBlack;
    labels.Texts.push_back({LengthHighlight, length.symbol, QStringLiteral("L"), colour, lit});
    for (const Segment& line : {length.extension1, length.extension2, length.dimension, length.dimension2})
        labels.Lines.push_back({LengthHighlight, line.from, line.to, colour});
    // Each arrowhead is a triangle with its tip at the start of a dimension line and its two other
    // corners offset into the line by (8, -7) and (10, -4). The second dimension line runs the
    // opposite way, so its offsets are mirrored.
    const QPoint p = length.dimension.from;
    const QPoint q = length.dimension2.from;
    labels.Arrowheads.push_back({LengthHighlight, {{p, p + QPoint(8, -7), p + QPoint(10, -4)}}, colour});
    labels.Arrowheads.push_back({LengthHighlight, {{q, q + QPoint(-8, 7), q + QPoint(-10, 4)}}, colour});
    return labels;
}

}  // namespace bending
