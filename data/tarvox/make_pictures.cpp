// Draws the pictures installed beside the beam-column program: the splash
// picture the program loads at start-up and the logo of the help pages.
// Usage: make_tarvox_pictures <program folder>
#include "beam_column/SplashTitle.h"
#include "frame/Pictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_tarvox_pictures <program folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("bcdhelp"))) {
        std::fprintf(stderr, "cannot create %s/bcdhelp\n", argv[1]);
        return 1;
    }
    const QString splash = folder.filePath(QStringLiteral("splash1.bmp"));
    const QString logo = folder.filePath(QStringLiteral("bcdhelp/logo.png"));
    if (!frame::drawSplashPicture(QString::fromLatin1(beam_column::kSplashTitle)).save(splash, "BMP") ||
        !frame::drawLogo().save(logo, "PNG")) {
        std::fprintf(stderr, "cannot write the pictures into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
