#pragma once
// The labels of the beam-column member diagram: the axis letters, Cf, Mfx and
// Mfy with their arrows, and Lx and Ly with their dimension lines, for the
// standard layout and for hollow round and square sections.
#include "frame/DiagramLabels.h"

namespace beam_column {

// The labels for a layout (frame::kStandardDiagram; any other value lays the
// lengths out as frame::kHollowDiagram) with `highlight` standing out.
frame::DiagramLabels beamColumnDiagramLabels(int mode, int highlight);

}  // namespace beam_column
