#pragma once
// The member pictures of the Input tab's diagram, drawn rather than shipped
// as binaries: a build step writes them beside the program. Each family
// (I-shapes "bcw", rectangular "bcre", round "bcro" and square "bcsq" hollow
// sections) has a plain member ("def"), its buckled shapes about x and y
// ("klx", "kly") and a material sketch ("mat"); three overlays for the loads
// ("bccf", "bcmfx", "bcmfy") are drawn over any family's plain member.
//
// The diagram view writes its labels first and draws a picture at (5, 28)
// over them; white, the colour of every picture's bottom-left pixel, is
// see-through, so the pictures leave the label places white.
#include <QImage>
#include <QString>
#include <QStringList>

namespace beam_column {

inline constexpr int kDiagramPictureWidth = 320;
inline constexpr int kDiagramPictureHeight = 225;

// Every picture file name, "bcwdef.bmp" ... "bcmfy.bmp".
QStringList diagramPictureNames();

// The picture of one of those names; a null image for any other name.
QImage drawDiagramPicture(const QString& fileName);

}  // namespace beam_column
