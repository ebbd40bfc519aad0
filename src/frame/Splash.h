#pragma once
// The splash window that covers the start-up of a design program.
#include <QRect>
#include <QSize>
#include <QWidget>

class QLabel;
class QProgressBar;

namespace frame {

// Where the 400 x 160 splash lies on a screen of the given size: centred,
// fractions dropped.
QRect splashPlacement(QSize screenSize);

class TSplashForm : public QWidget {
    Q_OBJECT
public:
    // `caption` is the window title (not displayed); `storedPicture` is shown
    // when the picture file cannot be read.
    TSplashForm(QSize screenSize, const QString& caption, const QImage& storedPicture);

    QLabel* Image1 = nullptr;
    QProgressBar* SplashProgress = nullptr;

    // Places the splash and loads "splash1.bmp" from the current folder; a
    // missing or unreadable file is reported in the default error message and
    // the stored picture stays.
    void FormCreate(QSize screenSize);
};

}  // namespace frame
