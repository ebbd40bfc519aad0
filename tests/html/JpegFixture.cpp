/*
 * Builds small JPEG files in memory with libjpeg's compressor. Each row is painted one colour in
 * its left half and another in its right, so tests know what a decoder should give back.
 * encodeJpeg turns a JpegShape into compressor settings, an optional hand-made scan script and
 * identical scanlines. samplesOf writes one pixel's samples in the layout of the chosen kind.
 * scanCount and withFrameSize read and patch finished files for tests of faulty input.
 */
#include "html/JpegFixture.h"

#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>
#include <vector>

namespace htmltest {

namespace {

// Writes 3, 1 or 4 samples into out, matching the component count encodeJpeg picks for the kind.
void samplesOf(const QColor& colour, JpegKind kind, JSAMPLE* out) {
    switch (kind) {
    case JpegKind::Rgb:
        out[0] = static_cast<JSAMPLE>(colour.red());
        out[1] = static_cast<JSAMPLE>(colour.green());
        out[2] = static_cast<JSAMPLE>(colour.blue());
        break;
    case JpegKind::Grey:
        // qGray weights the channels, so an even grey such as 100, 100, 100 keeps its value 100.
        out[0] = static_cast<JSAMPLE>(qGray(colour.rgb()));
        break;
    case JpegKind::Cmyk:
        // Inverted, as files with the Adobe marker hold them: 255 - ink.
        out[0] = static_cast<JSAMPLE>(colour.red());
        out[1] = static_cast<JSAMPLE>(colour.green());
        out[2] = static_cast<JSAMPLE>(colour.blue());
        // A fourth sample of 255 means no black ink, so red 255, 0, 0 reads as no cyan and full
        // magenta and yellow, which is red.
        out[3] = 255;
        break;
    }
}

}  // namespace

QByteArray encodeJpeg(const JpegShape& shape) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // jpeg_mem_dest allocates and grows buffer itself and sets size when compression finishes,
    // hence the copy and std::free at the end.
    jpeg_mem_dest(&info, &buffer, &size);

    const int components = shape.kind == JpegKind::Rgb ? 3 : shape.kind == JpegKind::Grey ? 1 : 4;
    info.image_width = static_cast<JDIMENSION>(shape.width);
    info.image_height = static_cast<JDIMENSION>(shape.height);
    info.input_components = components;
    info.in_color_space = shape.kind == JpegKind::Rgb    ? JCS_RGB
                          : shape.kind == JpegKind::Grey ? JCS_GRAYSCALE
                                                         : JCS_CMYK;
    jpeg_set_defaults(&info);
    // A high quality keeps decoded colours within the decoder tests' tolerance.
    jpeg_set_quality(&info, 95, TRUE);
    // jpeg_simple_progression installs libjpeg's own scan script; a refinedBands script below
    // replaces it.
    if (shape.progressive) jpeg_simple_progression(&info);
    std::vector<jpeg_scan_info> scans;
    if (shape.refinedBands > 0) {
        // Point transforms from 10 (the largest for 8-bit samples) down to 0.
        for (int band = 0; band <= shape.refinedBands; ++band) {
            // The first scan of each band sends the coefficient with its 10 low bits dropped, and
            // the ten scans after it each add one bit, Ah = bit + 1 and Al = bit, down to bit 0;
            // only component 0 is named, hence grey pictures only.
            scans.push_back({1, {0}, band, band, 0, 10});
            for (int bit = 9; bit >= 0; --bit) scans.push_back({1, {0}, band, band, bit + 1, bit});
        }
        // libjpeg reads scans through this pointer while compressing, and the vector lives until
        // the function ends.
        info.scan_info = scans.data();
        info.num_scans = static_cast<int>(scans.size());
    }
    jpeg_start_compress(&info, TRUE);

    // One row serves every scanline, since the picture is the same from top to bottom; x < width /
    // 2 takes left, so width 32 paints x 0 to 15 left, and width 1 paints its only pixel in right.
    std::vector<JSAMPLE> row(static_cast<std::size_t>(shape.width * components));
    for (int x = 0; x < shape.width; ++x)
        samplesOf(x < shape.width / 2 ? shape.left : shape.right, shape.kind,
                  &row[static_cast<std::size_t>(x * components)]);
    while (info.next_scanline < info.image_height) {
        JSAMPROW rowPointer = row.data();
        jpeg_write_scanlines(&info, &rowPointer, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);

    QByteArray bytes(reinterpret_cast<const char*>(buffer), static_cast<qsizetype>(size));
    std::free(buffer);
    return bytes;
}

int scanCount(const QByteArray& jpeg) {
    int count = 0;
    // Each search restarts two bytes past the last match, so every marker is counted once.
    for (qsizetype at = jpeg.indexOf("\xFF\xDA"); at >= 0; at = jpeg.indexOf("\xFF\xDA", at + 2)) ++count;
    return count;
}

QByteArray withFrameSize(QByteArray jpeg, int width, int height) {
    // Baseline (C0) or progressive (C2) frame header: length, precision,
    // then height and width, big-endian.
    for (qsizetype i = 0; i + 8 < jpeg.size(); ++i) {
        const auto marker = static_cast<unsigned char>(jpeg[i + 1]);
        if (static_cast<unsigned char>(jpeg[i]) == 0xFF && (marker == 0xC0 || marker == 0xC2)) {
            // For 60000 the shifts give the bytes 0xEA and 0x60.
            jpeg[i + 5] = static_cast<char>(height >> 8);
            jpeg[i + 6] = static_cast<char>(height & 0xFF);
            jpeg[i + 7] = static_cast<char>(width >> 8);
            jpeg[i + 8] = static_cast<char>(width & 0xFF);
            break;
        }
    }
    return jpeg;
}

}  // namespace htmltest
