/*
 * Builds the labels of the beam-column diagram as plain data: texts, line segments and triangular
 * arrowheads. Each item is tagged with a group, so one group can stand out.
 * beamColumnDiagramLabels adds two symbols per force from kForces. It then adds, per length, a
 * symbol, four segments and two arrowheads from the table that mode selects.
 */
#include "beam_column/BeamColumnDiagram.h"

namespace beam_column {

using namespace frame;

namespace {

// Black is the resting colour; red marks a lit force group and blue a lit length group.
const QColor kBlack(0, 0, 0);
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);

// A symbol is its letter with the subscript 9 pixels to the right, 2 lower.
void addSymbol(DiagramLabels& labels, int group, QPoint at, const QString& letter, const QString& subscript,
               const QColor& colour, bool bold) {
    labels.Texts.push_back({group, at, letter, colour, bold});
    labels.Texts.push_back({group, at + QPoint(9, 2), subscript, colour, bold});
}

struct ForceGroup {
    int group;
    const char* letter;
    const char* subscript;
    QPoint first;
    QPoint second;
};

const ForceGroup kForces[] = {
    {AxialForceGroup, "C", "f", {6, 212}, {307, 37}},
    {MomentXGroup, "M", "fx", {32, 150}, {267, 20}},
    {MomentYGroup, "M", "fy", {72, 211}, {296, 81}},
};

struct Segment {
    QPoint from;
    QPoint to;
};

struct LengthGroup {
    int group;
    const char* subscript;
    QPoint symbol;
    std::array<Segment, 4> lines;
    QPoint tipP;  // the outer ends of the dimension line, where the arrowheads sit
    QPoint tipQ;
};

// In the x entry, the third segment runs from tipQ (180, 40) to (121, 74) and the fourth from
// (108, 82) to tipP (48, 116). The symbol at (111, 72) sits in the gap between them.
const LengthGroup kStandardLengths[] = {
    {LengthXGroup,
     "x",
     {111, 72},
     {Segment{{77, 132}, {43, 113}}, Segment{{209, 56}, {175, 37}}, Segment{{180, 40}, {121, 74}},
      Segment{{108, 82}, {48, 116}}},
     {48, 116},
     {180, 40}},
    {LengthYGroup,
     "y",
     {201, 172},
     {Segment{{103, 210}, {132, 226}}, Segment{{261, 118}, {290, 134}}, Segment{{127, 223}, {199, 181}},
      Segment{{213, 174}, {285, 131}}},
     {127, 223},
     {285, 131}},
};

// Same structure as the standard layout with other coordinates; the forces and axis letters do not
// change with mode.
const LengthGroup kHollowLengths[] = {
    {LengthXGroup,
     "x",
     {114, 80},
     {Segment{{76, 143}, {42, 124}}, Segment{{218, 60}, {184, 41}}, Segment{{47, 127}, {112, 89}},
      Segment{{125, 82}, {189, 44}}},
     {47, 127},
     {189, 44}},
    {LengthYGroup,
     "y",
     {215, 161},
     {Segment{{109, 195}, {145, 215}}, Segment{{268, 102}, {304, 122}}, Segment{{140, 212}, {213, 170}},
      Segment{{226, 162}, {299, 119}}},
     {140, 212},
     {299, 119}},
};

}  // namespace

DiagramLabels beamColumnDiagramLabels(int mode, int highlight) {
    DiagramLabels labels;
    labels.Texts.push_back({NoGroup, {128, 184}, QStringLiteral("x"), kBlack, false});
    labels.Texts.push_back({NoGroup, {92, 109}, QStringLiteral("y"), kBlack, false});

    for (const ForceGroup& force : kForces) {
        // A highlight matching none of the groups leaves every label black and not bold; the axis
        // letters are never lit.
        const bool lit = force.group == highlight;
        const QColor& colour = lit ? kRed : kBlack;
        for (QPoint at : {force.first, force.second})
            addSymbol(labels, force.group, at, QLatin1String(force.letter), QLatin1String(force.subscript), colour,
                      lit);
    }

    // The arrowheads follow the lines they end, so both come from one layout.
    const auto& lengths = mode == kStandardDiagram ? kStandardLengths : kHollowLengths;
    for (const LengthGroup& length : lengths) {
        const bool lit = length.group == highlight;
        const QColor& colour = lit ? kBlue : kBlack;
        addSymbol(labels, length.group, length.symbol, QStringLiteral("L"), QLatin1String(length.subscript), colour,
                  lit);
        for (const Segment& line : length.lines) labels.Lines.push_back({length.group, line.from, line.to, colour});
        const QPoint p = length.tipP;
        const QPoint q = length.tipQ;
        // The tip of each triangle is the line end. At p the other corners lie at (+8, -7) and
        // (+10, -4), e.g. p (48, 116) gives (56, 109) and (58, 112). At q the offsets are
        // mirrored.
        labels.Arrowheads.push_back({length.group, {{p, p + QPoint(8, -7), p + QPoint(10, -4)}}, colour});
        labels.Arrowheads.push_back({length.group, {{q, q + QPoint(-8, 7), q + QPoint(-10, 4)}}, colour});
    }
    return labels;
}

}  // namespace beam_column
