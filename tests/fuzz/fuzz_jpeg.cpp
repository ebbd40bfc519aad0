// JPEG decoding from arbitrary bytes: a picture of a sane size or a null
// image, never a crash, a hang or an exit.
#include "platform/html/JpegDecoder.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QImage image = html::decodeJpeg(bytes);
    if (!image.isNull()) {
        if (image.width() <= 0 || image.height() <= 0) __builtin_trap();
        if (static_cast<qint64>(image.width()) * image.height() > html::maxJpegPixels) __builtin_trap();
        // Touch the last pixel so a short buffer shows up under the sanitizer.
        (void)image.pixel(image.width() - 1, image.height() - 1);
    }
    return 0;
}
