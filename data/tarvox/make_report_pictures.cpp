// Draws the pictures the beam-column report templates show and writes them
// as JPEG files, the format the report viewer decodes with libjpeg.
// Usage: make_report_pictures <program folder>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPolygonF>

#include <cstdio>
#include <vector>

#include <jpeglib.h>

namespace {

// A doubly symmetric I-section with its x and y axes, 160 x 160.
QImage drawISection() {
    QImage image(160, 160, QImage::Format_RGB888);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPolygonF outline({{40, 20}, {120, 20}, {120, 32}, {86, 32}, {86, 128}, {120, 128}, {120, 140},
                             {40, 140}, {40, 128}, {74, 128}, {74, 32}, {40, 32}});
    painter.setPen(QPen(QColor(0, 0, 96), 2));
    painter.setBrush(QColor(176, 196, 222));
    painter.drawPolygon(outline);
    painter.setPen(QPen(Qt::darkRed, 1, Qt::DashDotLine));
    painter.drawLine(15, 80, 145, 80);
    painter.drawLine(80, 8, 80, 152);
    return image;
}

bool writeJpeg(const QImage& picture, const QString& path) {
    const QImage image = picture.convertToFormat(QImage::Format_RGB888);
    std::FILE* file = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (!file) return false;
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = static_cast<JDIMENSION>(image.width());
    info.image_height = static_cast<JDIMENSION>(image.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 90, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(image.constScanLine(static_cast<int>(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return std::fclose(file) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_report_pictures <program folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("pics")) ||
        !writeJpeg(drawISection(), folder.filePath(QStringLiteral("pics/bi_sect.jpg")))) {
        std::fprintf(stderr, "cannot write the report pictures into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
