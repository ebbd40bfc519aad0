#pragma once
// The labels of the compression member diagram: the axis letters, Cf twice,
// and KLx, KLy and (for the singly symmetric and asymmetric layouts) KLz with
// their dimension lines and arrowheads, in six layouts chosen by the picture
// prefix of the shape family.
#include "frame/DiagramLabels.h"

#include <QString>

namespace compression {

// Highlight codes of the diagram.
enum CompressionDiagramGroup : int {
    NoLabel = 0,
    CfLabel = 1,
    KLxLabel = 2,
    KLyLabel = 3,
    KLzLabel = 4,
    MaterialLabel = 5,  // the material picture: nothing stands out
};

// Where the member pictures are drawn in the view.
inline constexpr QPoint kDiagramPictureOrigin{5, 75};

// The layout (1 to 6) of a picture prefix ("cro" and "csq" 2, "cc" 3, "cl"
// 4, "cwr" 5, "cll" and "cwt" 6, any other 1).
int diagramMode(const QString& prefix);
// Whether the layout draws the KLz label (modes 3 to 6).
bool modeHasKLz(int mode);
// Whether the prefix has a KLz picture ("klz.bmp").
bool prefixHasKLzPicture(const QString& prefix);

frame::DiagramLabels compressionDiagramLabels(int mode, int highlight);

}  // namespace compression
