// Draws the member pictures of the beam-column program's Input tab into the
// program folder (see beam_column/DiagramPictures.h for the names).
// Usage: make_tarvox_diagrams <program folder>
#include "beam_column/DiagramPictures.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_tarvox_diagrams <program folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    for (const QString& name : beam_column::diagramPictureNames()) {
        if (!beam_column::drawDiagramPicture(name).save(folder.filePath(name), "BMP")) {
            std::fprintf(stderr, "cannot write %s into %s\n", qPrintable(name), argv[1]);
            return 1;
        }
    }
    return 0;
}
