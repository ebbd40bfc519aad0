#pragma once
// The pictures the frame's forms carry in the program itself: the splash
// picture (also written out as the picture file the splash loads), the logo of
// the about box and the page sketch of the report set-up form. Drawn with
// QPainter, so the source tree holds no binary pictures.
#include <QImage>
#include <QString>

namespace frame {

// 400 x 160: the program's title on a steel-blue ground with a column sketch;
// the bottom band is left plain for the start-up progress bar.
QImage drawSplashPicture(const QString& title);

// 75 x 52: the suite's logo, an I-section beside a column and beam.
QImage drawLogo();

// 111 x 115: a sheet of paper with its four margins dashed.
QImage drawPageSketch();

}  // namespace frame
