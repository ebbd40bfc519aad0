// Writes the compression program's report templates and draws the section
// sketch each of them shows, as JPEG files (the format the report viewer
// decodes with libjpeg).
// Usage: make_presmo_reports <program folder>
#include "JpegWriter.h"
#include "ReportSketches.h"
#include "ReportTemplates.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>

namespace {

bool writeText(const QString& text, const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    const QByteArray bytes = text.toLatin1();
    return file.write(bytes) == bytes.size() && file.flush();
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_presmo_reports <program folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("pics"))) {
        std::fprintf(stderr, "cannot make %s/pics\n", argv[1]);
        return 1;
    }
    for (const presmo::ReportTemplate& report : presmo::reportTemplates()) {
        if (!writeText(report.text, folder.filePath(report.fileName)) ||
            !datagen::writeJpeg(presmo::drawSketch(report.sketch), folder.filePath(report.picture))) {
            std::fprintf(stderr, "cannot write %s into %s\n", qPrintable(report.fileName), argv[1]);
            return 1;
        }
    }
    return 0;
}
