#pragma once
// JPEG pictures of the reports, decoded with libjpeg.
#include <QByteArray>
#include <QImage>

namespace html {

// Pictures larger than this many pixels are refused before any pixel memory
// is taken, so a few bytes of header cannot ask for gigabytes.
inline constexpr qint64 maxJpegPixels = 40'000'000;
// A progressive file may hold many scans; decoding stops after this many.
inline constexpr int maxJpegScans = 500;

// Decodes a JPEG file image held in memory. Returns a null image for
// anything libjpeg refuses (not a JPEG, corrupt header, too large); a file
// cut short gives what was present, as libjpeg fills the rest.
// Grey and colour pictures come back as RGB888, CMYK ones as RGB32.
QImage decodeJpeg(const QByteArray& bytes);

// True when the bytes start like a JPEG file (the SOI marker).
bool looksLikeJpeg(const QByteArray& bytes);

}  // namespace html
