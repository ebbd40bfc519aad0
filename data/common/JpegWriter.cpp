/*
 * Converts the picture to 8-bit RGB so that each scan line is three bytes per pixel, which matches
 * input_components = 3 and JCS_RGB. libjpeg then compresses it at quality 90 into a memory buffer,
 * and only the finished buffer is written to the file. The result is true only when the file
 * opened, every byte was written and the flush succeeded.
 */
#include "JpegWriter.h"

#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>

namespace datagen {

bool writeJpeg(const QImage& picture, const QString& path) {
    const QImage image = picture.convertToFormat(QImage::Format_RGB888);
    QFile out(path);
    // Returning here happens before any libjpeg state or buffer exists, so nothing needs releasing
    // on this path.
    if (!out.open(QIODevice::WriteOnly)) return false;
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // jpeg_mem_dest makes libjpeg grow `buffer` as output arrives and set `size`; both are valid
    // only after jpeg_finish_compress.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(image.width());
    info.image_height = static_cast<JDIMENSION>(image.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 90, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // libjpeg's row type is non-const, but it only reads input rows, so the image's read-only
        // scan line is passed with its const cast away.
        JSAMPROW row = const_cast<JSAMPROW>(image.constScanLine(static_cast<int>(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    const bool written =
        out.write(reinterpret_cast<const char*>(buffer), static_cast<qint64>(size)) == static_cast<qint64>(size);
    // The compressor is destroyed before the buffer is freed, and the write result has already
    // been taken, so a failed write still releases both.
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return written && out.flush();
}

}  // namespace datagen
