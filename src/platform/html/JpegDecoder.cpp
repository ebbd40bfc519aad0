#include "platform/html/JpegDecoder.h"

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

namespace html {

namespace {

// libjpeg reports a fatal error through error_exit, which by default ends
// the program. This one jumps back into decodeInto instead.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jumpBack;
};

[[noreturn]] void jumpOnError(j_common_ptr info) {
    auto* manager = reinterpret_cast<ErrorManager*>(info->err);
    std::longjmp(manager->jumpBack, 1);
}

// Warnings (a file cut short, extra bytes) are not worth a line on stderr.
void ignoreMessage(j_common_ptr) {}

void limitScans(j_common_ptr info) {
    auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
    if (info->is_decompressor && decompress->input_scan_number > maxJpegScans) jumpOnError(info);
}

// Everything the decoder touches lives here, in the caller's frame, so a
// longjmp out of libjpeg skips no destructor and leaves no local undefined.
struct Decoding {
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    jpeg_progress_mgr progress{};
    QImage image;
    bool created = false;
};

void convertCmykRow(const JSAMPLE* cmyk, QRgb* out, JDIMENSION width, bool inverted) {
    for (JDIMENSION x = 0; x < width; ++x, cmyk += 4) {
        // Adobe writes inverted CMYK, so the samples are already 255 - ink.
        int c = cmyk[0], m = cmyk[1], y = cmyk[2], k = cmyk[3];
        if (!inverted) {
            c = 255 - c;
            m = 255 - m;
            y = 255 - y;
            k = 255 - k;
        }
        out[x] = qRgb(c * k / 255, m * k / 255, y * k / 255);
    }
}

// Returns false when libjpeg gave up; the image is then left null.
bool decodeInto(Decoding& d, const QByteArray& bytes) {
    if (setjmp(d.errors.jumpBack)) return false;

    jpeg_create_decompress(&d.info);
    d.created = true;
    d.progress.progress_monitor = limitScans;
    d.info.progress = &d.progress;
    jpeg_mem_src(&d.info, reinterpret_cast<const unsigned char*>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    if (jpeg_read_header(&d.info, TRUE) != JPEG_HEADER_OK) return false;

    if (static_cast<qint64>(d.info.image_width) * d.info.image_height > maxJpegPixels) return false;
    const bool cmyk = d.info.jpeg_color_space == JCS_CMYK || d.info.jpeg_color_space == JCS_YCCK;
    d.info.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;

    jpeg_start_decompress(&d.info);
    const JDIMENSION width = d.info.output_width;
    const JDIMENSION height = d.info.output_height;
    if (width == 0 || height == 0 || static_cast<qint64>(width) * height > maxJpegPixels) return false;

    d.image =
        QImage(static_cast<int>(width), static_cast<int>(height), cmyk ? QImage::Format_RGB32 : QImage::Format_RGB888);
    if (d.image.isNull()) return false;

    if (cmyk) {
        JSAMPARRAY row =
            (*d.info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&d.info), JPOOL_IMAGE, width * 4, 1);
        const bool inverted = d.info.saw_Adobe_marker;
        while (d.info.output_scanline < height) {
            const JDIMENSION y = d.info.output_scanline;
            if (jpeg_read_scanlines(&d.info, row, 1) != 1) return false;
            convertCmykRow(row[0], reinterpret_cast<QRgb*>(d.image.scanLine(static_cast<int>(y))), width, inverted);
        }
    } else {
        while (d.info.output_scanline < height) {
            JSAMPROW row = d.image.scanLine(static_cast<int>(d.info.output_scanline));
            if (jpeg_read_scanlines(&d.info, &row, 1) != 1) return false;
        }
    }
    jpeg_finish_decompress(&d.info);
    return true;
}

}  // namespace

bool looksLikeJpeg(const QByteArray& bytes) {
    return bytes.size() >= 3 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
           static_cast<unsigned char>(bytes[1]) == 0xD8 && static_cast<unsigned char>(bytes[2]) == 0xFF;
}

QImage decodeJpeg(const QByteArray& bytes) {
    Decoding d;
    d.info.err = jpeg_std_error(&d.errors.base);
    d.errors.base.error_exit = jumpOnError;
    d.errors.base.output_message = ignoreMessage;
    const bool ok = decodeInto(d, bytes);
    if (d.created) jpeg_destroy_decompress(&d.info);
    return ok ? d.image : QImage();
}

}  // namespace html
