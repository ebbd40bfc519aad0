/*
 * Turns a picture reference into a path confined to one folder, then reads and decodes that file,
 * sending JPEG bytes to the libjpeg decoder and everything else to QImage. Each step answers a
 * refusal with an empty path or a null image, so loadPicture stops at the first failure.
 */
#include "platform/html/PictureLoader.h"

#include "platform/html/JpegDecoder.h"

#include <QDir>
#include <QFile>
#include <QUrl>

namespace html {

QString resolvePicturePath(const QString& folder, const QString& reference) {
    if (folder.isEmpty()) return {};
    QString path = reference.trimmed();
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (path.isEmpty() || path.startsWith(QLatin1Char('/'))) return {};

    const QUrl url(path);
    if (!url.isValid() || !url.scheme().isEmpty() || !url.host().isEmpty()) return {};
    // Drive letters parse as a scheme already; a colon anywhere else is no
    // part of a file name the suite ships either.
    if (path.contains(QLatin1Char(':'))) return {};

    const QString base = QDir::cleanPath(QDir(folder).absolutePath());
    const QString file = QDir::cleanPath(base + QLatin1Char('/') + path);
    const QString prefix = base.endsWith(QLatin1Char('/')) ? base : base + QLatin1Char('/');
    // The test runs on the cleaned path, so ".." segments are already folded: with base /app,
    // "pics/../../etc/x" cleans to /etc/x and fails. A reference that cleans to the folder itself
    // is refused as well.
    if (!file.startsWith(prefix) || file.size() == prefix.size()) return {};
    return file;
}

QImage decodePicture(const QByteArray& bytes) {
    if (looksLikeJpeg(bytes)) return decodeJpeg(bytes);
    QImage image;
    image.loadFromData(bytes);
    return image;
}

QImage loadPicture(const QString& folder, const QString& reference) {
    const QString path = resolvePicturePath(folder, reference);
    if (path.isEmpty()) return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return decodePicture(file.readAll());
}

}  // namespace html
