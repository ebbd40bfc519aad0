// Draws the pictures installed beside the bending program: the splash
// picture and the member pictures of the Input tab's diagram.
// Usage: make_kurvat_pictures <program folder>
#include "bending/BendingPictures.h"
#include "bending/SplashTitle.h"
#include "frame/Pictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_kurvat_pictures <program folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    bool written = frame::drawSplashPicture(QString::fromLatin1(bending::kSplashTitle))
                       .save(folder.filePath(QStringLiteral("splash1.bmp")), "BMP");
    for (const QString& name : bending::bendingPictureNames())
        written = bending::drawBendingPicture(name).save(folder.filePath(name), "BMP") && written;
    if (!written) {
        std::fprintf(stderr, "cannot write the pictures into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
