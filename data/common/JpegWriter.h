#pragma once
// Writes the pictures that the report templates show as JPEG files, the
// format the report viewer decodes with libjpeg. Shared by the programs'
// build-time picture generators.
#include <QImage>
#include <QString>

namespace datagen {

// `picture` as a JPEG (quality 90) at `path`; false when it cannot be written.
bool writeJpeg(const QImage& picture, const QString& path);

}  // namespace datagen
