#pragma once
// The bending member diagram of the Input tab: the labels the view writes
// under the member picture, and the names of the pictures.
#include "frame/DiagramLabels.h"

#include <QString>

namespace bending {

// What stands out on the diagram: the strong- or weak-axis moment, the
// unsupported length, or the material (whose picture carries its own label).
enum BendingHighlight : int {
    NoHighlight = 0,
    MomentXHighlight = 1,
    MomentYHighlight = 2,
    LengthHighlight = 3,
    MaterialHighlight = 4
};

// Layouts: hollow round and square sections (prefixes "bro", "bsq") have the
// length drawn along another edge; channels ("bc") have a layout of their own
// drawn like the standard one.
inline constexpr int kStandardLayout = 1;
inline constexpr int kHollowLayout = 2;
inline constexpr int kChannelLayout = 3;

// The layout for a family's picture prefix.
int diagramMode(const QString& prefix);

// The labels for a layout with `highlight` standing out.
frame::DiagramLabels bendingDiagramLabels(int mode, int highlight);

// Where the view draws its pictures.
inline constexpr QPoint kBendingPictureOrigin{5, 54};

}  // namespace bending
