#pragma once
// The pictures a report refers to, found in the program's folder.
#include <QImage>
#include <QString>

namespace html {

// The file a picture reference names inside `folder`, or an empty string
// when the reference is refused. References are relative paths with either
// separator ("pics/beam.jpg", "pics\beam.jpg"). Refused: anything with a
// scheme or host (web addresses, "file:" URLs, drive letters such as
// "D:\pics"), a rooted path, and a path that climbs out of the folder.
QString resolvePicturePath(const QString& folder, const QString& reference);

// Reads and decodes the picture a reference names: JPEG through libjpeg,
// every other format Qt reads (BMP, PNG, GIF …) through QImage. A refused
// reference, a missing file or an undecodable one gives a null image.
QImage loadPicture(const QString& folder, const QString& reference);

// Decodes picture bytes as loadPicture does once the file is read.
QImage decodePicture(const QByteArray& bytes);

}  // namespace html
