/*
 * Builds the frameless, always-on-top splash window: a picture label filling the window and a
 * progress bar from 0 to 100 with no text. The constructor first shows the picture it is given,
 * then FormCreate centres the window and replaces that picture with one read from a file. If the
 * read fails, FormCreate reports it and the given picture stays.
 */
#include "frame/Splash.h"

#include "frame/FormBuilder.h"
#include "platform/dialogs/DialogService.h"

#include <QDir>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>

#include <cmath>

namespace frame {

QRect splashPlacement(QSize screenSize) {
    // Example: a 1024 x 768 screen gives left trunc(624 * 0.5) = 312 and top trunc(608 * 0.5) =
    // 304. Because trunc rounds toward zero, a 399-wide screen gives left 0, not -1.
    const int left = static_cast<int>(std::trunc((screenSize.width() - 400) * 0.5));
    const int top = static_cast<int>(std::trunc((screenSize.height() - 160) * 0.5));
    return {left, top, 400, 160};
}

TSplashForm::TSplashForm(QSize screenSize, const QString& caption, const QImage& storedPicture)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("SplashForm"));
    setWindowTitle(caption);
    Image1 = makeLabel(this, "Image1", QString(), QRect(0, -2, 403, 181));
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Set before FormCreate runs, so this picture is the one left showing when the file cannot be
    // read.
    Image1->setPixmap(QPixmap::fromImage(storedPicture));
    SplashProgress = new QProgressBar(this);
    SplashProgress->setObjectName(QStringLiteral("SplashProgress"));
    SplashProgress->setGeometry(30, 128, 336, 17);
    SplashProgress->setRange(0, 100);
    SplashProgress->setValue(0);
    SplashProgress->setTextVisible(false);
    FormCreate(screenSize);
}

void TSplashForm::FormCreate(QSize screenSize) {
    setGeometry(splashPlacement(screenSize));
    const QString name = QStringLiteral("splash1.bmp");
    QImageReader reader(name);
    const QImage picture = reader.read();
    if (picture.isNull()) {
        dialogs::showDefaultError(QStringLiteral("Cannot open picture file \"%1\": %2")
                                      .arg(QDir::current().absoluteFilePath(name), reader.errorString()));
        return;
    }
    Image1->setPixmap(QPixmap::fromImage(picture));
}

}  // namespace frame

#include "moc_Splash.cpp"
