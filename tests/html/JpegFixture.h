#pragma once
// Small JPEG files made at test time with libjpeg's compressor.
#include <QByteArray>
#include <QColor>

namespace htmltest {

enum class JpegKind { Rgb, Grey, Cmyk };

struct JpegShape {
    int width = 16;
    int height = 8;
    JpegKind kind = JpegKind::Rgb;
    bool progressive = false;
    // The left half is painted in `left`, the right half in `right`.
    QColor left = Qt::red;
    QColor right = Qt::blue;
    // Grey pictures only: when above 0, a progressive file that sends every
    // bit of the DC coefficient and of AC coefficients 1 .. refinedBands in
    // a scan of its own, 11 scans each.
    int refinedBands = 0;
};

QByteArray encodeJpeg(const JpegShape& shape);

// The number of scans (start-of-scan markers) in a JPEG file.
int scanCount(const QByteArray& jpeg);

// The same bytes with the frame header's height and width replaced.
QByteArray withFrameSize(QByteArray jpeg, int width, int height);

}  // namespace htmltest
