#pragma once
// The member pictures of the bending Input tab's diagram, drawn at build time
// rather than shipped as binaries. Each family prefix ("bw" I-shapes, "bre",
// "bro", "bsq" hollow sections, "bc" channels, "bcb" and "bct" channel pairs
// back to back and toe to toe) has its plain member ("def"), the member with
// its lateral supports ("spt") and a material sketch ("mat"); the moment
// overlays "bmx" and "bmy" lie over any family's plain member.
//
// The view writes its labels first and draws a picture at (5, 54) over them;
// white, the colour of every picture's bottom-left pixel, is see-through.
#include <QImage>
#include <QString>
#include <QStringList>

namespace bending {

inline constexpr int kPictureWidth = 320;
inline constexpr int kPictureHeight = 265;

// Every picture name, "bwdef.bmp" ... "bmy.bmp".
QStringList bendingPictureNames();

// The picture of one of those names; a null image for any other name.
QImage drawBendingPicture(const QString& fileName);

}  // namespace bending
