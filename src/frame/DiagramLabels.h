#pragma once
// What the diagram view writes and draws under the member picture: the axis
// letters, the force and moment symbols, the length symbols with their
// dimension lines and arrowheads, in pixels of the diagram (origin top left,
// y downwards). One highlighted group stands out: a force or moment in red
// and bold, a length in blue and bold.
#include <QColor>
#include <QPoint>
#include <QString>

#include <array>
#include <functional>
#include <vector>

namespace frame {

// Label groups, also the highlight codes of the diagram view, as the
// programs number them. Any other code highlights nothing.
enum DiagramGroup : int {
    NoGroup = 0,  // also the axis letters
    AxialForceGroup = 1,
    MomentXGroup = 2,
    MomentYGroup = 3,
    LengthXGroup = 4,
    LengthYGroup = 5,
};

// Layouts: hollow round and square sections have their lengths drawn along
// another edge of the member.
inline constexpr int kStandardDiagram = 1;
inline constexpr int kHollowDiagram = 2;

struct DiagramText {
    int Group = NoGroup;
    QPoint At;  // top left of the text
    QString Text;
    QColor Colour;
    bool Bold = false;
};

struct DiagramLine {
    int Group = NoGroup;
    QPoint From;
    QPoint To;
    QColor Colour;
};

// A filled triangle; the first corner is the tip.
struct DiagramArrowhead {
    int Group = NoGroup;
    std::array<QPoint, 3> Corners;
    QColor Colour;
};

struct DiagramLabels {
    std::vector<DiagramText> Texts;
    std::vector<DiagramLine> Lines;
    std::vector<DiagramArrowhead> Arrowheads;
};

// A program's labels for a layout with one group standing out.
using DiagramLabelSource = std::function<DiagramLabels(int mode, int highlight)>;

}  // namespace frame
