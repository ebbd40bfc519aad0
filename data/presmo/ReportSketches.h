#pragma once
// The section sketches the compression program's report templates show: the
// section in outline and fill, with its x and y axes, 160 x 160 pixels.
#include "ReportTemplates.h"

#include <QImage>
#include <QPainterPath>

namespace presmo {

// The section's outline: every part a closed path.
QPainterPath sketchPath(Sketch sketch);

QImage drawSketch(Sketch sketch);

}  // namespace presmo
