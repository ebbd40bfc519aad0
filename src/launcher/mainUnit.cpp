/*
 * Builds the launcher window and starts whatever its buttons point to. The constructor lays out a
 * full-size picture and six buttons. Each button is made by makeButton and wired to btnShapeClick.
 * The five glyph buttons share one caption font chosen by captionFont. On a press, btnShapeClick
 * reads the data file in the program folder afresh and looks up the button's object name. It
 * treats the value as a file on optical media, a web address, or a path under the folder, and each
 * failure it checks ends in an information box instead of a launch. The folder is fixed at
 * construction and used by every lookup.
 */
#include "launcher/mainUnit.h"

#include "launcher/OInfo.h"
#include "launcher/kvStr.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <utility>

namespace launcher {
namespace {

// Both prefixes are matched case-sensitively at the start of a value and cut off by their own
// length, so "[CD]x.exe" passes "x.exe" on.
const QString cdPrefix = QStringLiteral("[CD]");
const QString urlPrefix = QStringLiteral("[URL]");
constexpr int shown = 5;  // the shell's "show normally" window state

// The caption is written over the glyph in the button's own font, so that
// every button shows its caption alike whatever fonts the machine has.
class CaptionButton : public QToolButton {
public:
    using QToolButton::QToolButton;

protected:
    void paintEvent(QPaintEvent* event) override {
        // The base painting comes first, so the caption lands on top of the glyph, centred in the
        // whole button rectangle.
        QToolButton::paintEvent(event);
        // Buttons without text, such as the hot spot, skip the overlay.
        if (text().isEmpty()) return;
        QPainter painter(this);
        painter.setFont(font());
        painter.setPen(Qt::white);
        painter.drawText(rect(), Qt::AlignCenter, text());
    }
};

// One bold font for all captions: the form's family at the largest pixel
// size (11 at most) at which the widest caption fits a button with a margin.
QFont captionFont(const QStringList& captions, int buttonWidth) {
    constexpr int margin = 6;
    QFont font = QApplication::font();
    font.setBold(true);
    // Sizes are tried from 11 down to 6 pixels, stopping at the first whose widest caption plus 6
    // pixels on each side fits. With a width of 91, 79 pixels are left for text, so a caption 85
    // pixels wide at size 11 forces a smaller size. If none fits, the font stays at 6.
    for (int pixels = 11; pixels >= 6; --pixels) {
        font.setPixelSize(pixels);
        const QFontMetrics metrics(font);
        int widest = 0;
        for (const QString& caption : captions) widest = std::max(widest, metrics.horizontalAdvance(caption));
        if (widest + 2 * margin <= buttonWidth) break;
    }
    return font;
}

}  // namespace

// An empty folder means the executable's directory.
TForm1::TForm1(const QString& programFolder, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      folder_(programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : programFolder) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("MERLIX 2002"));
    setFixedSize(615, 454);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    // The picture label is created first and covers the whole fixed client area, so the buttons
    // created after it stack above it.
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, width(), height());
    Image1->setAlignment(Qt::AlignCenter);
    // A missing picture only yields a null pixmap and an empty label.
    Image1->setPixmap(QPixmap(QDir(folder_).filePath(QString::fromLatin1(pictureFileName))));

    // The object names are the keys looked up in the data file and also the glyph file names
    // (btnMedia.png and so on), so renaming a button changes both lookups.
    btnMedia = makeButton("btnMedia", 512, 182, 91, 28, true);
    btnBeam = makeButton("btnBeam", 512, 215, 91, 28, true);
    btnColumn = makeButton("btnColumn", 512, 248, 91, 28, true);
    btnTarvoxen = makeButton("btnTarvoxen", 512, 281, 91, 28, true);
    btnShape = makeButton("btnShape", 512, 314, 91, 28, true);
    // Passing false makes an invisible hot spot with no glyph and no caption.
    btnZRTURL = makeButton("btnZRTURL", 465, 440, 148, 17, false);

    const std::pair<QToolButton*, QString> captions[] = {
        {btnMedia, QStringLiteral("CD-ROM")},   {btnBeam, QStringLiteral("Beams")},
        {btnColumn, QStringLiteral("Columns")}, {btnTarvoxen, QStringLiteral("Beam-columns")},
        {btnShape, QStringLiteral("Shapes")},
    };
    QStringList texts;
    for (const auto& [button, caption] : captions) texts << caption;
    // Measuring against btnMedia alone holds because all five glyph buttons are 91 pixels wide.
    const QFont font = captionFont(texts, btnMedia->width());
    for (const auto& [button, caption] : captions) {
        button->setText(caption);
        button->setFont(font);
    }

    StaticText1 = new QLabel(QStringLiteral("Version 2002 - v.3.0"), this);
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    StaticText1->move(8, 420);
    StaticText1->adjustSize();
}

QToolButton* TForm1::makeButton(const char* name, int x, int y, int width, int height, bool withGlyph) {
    auto* button = new CaptionButton(this);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(x, y, width, height);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus);
    if (withGlyph) {
        const QPixmap glyph(QDir(folder_).filePath(QString::fromLatin1(name) + QStringLiteral(".png")));
        button->setIcon(glyph);
        button->setIconSize(QSize(width, height));
    } else {
        // A hot spot over the picture: nothing of the button shows.
        button->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; }"));
    }
    // Every button goes to the same handler and passes itself, so its object name selects the data
    // entry.
    connect(button, &QToolButton::clicked, this, [this, button] { btnShapeClick(button); });
    return button;
}

bool TForm1::FileExistsOrWarn(const QString& path) {
    // isFile is false for a directory as well, so a folder of that name also triggers the warning.
    if (QFileInfo(path).isFile()) return true;
    kv::ShowInfoBox(QStringLiteral("Warning"),
                    QStringLiteral("File: ") + path + QStringLiteral(" is missing. Please reinstall MERLIX."));
    return false;
}

void TForm1::btnShapeClick(QObject* sender) {
    // Anything but a tool button is ignored, so a direct call with another object does nothing.
    if (!qobject_cast<QToolButton*>(sender)) return;
    QString folder = folder_;
    while (folder.size() > 1 && kv::isSeparator(folder.back())) folder.chop(1);
    // Trailing separators are trimmed first, keeping at least one character so a bare root
    // survives, and the native separator is then added. For example, "/opt/app/" becomes
    // "/opt/app" before "merdat.dat" is joined on.
    const QString data = folder + QDir::separator() + QString::fromLatin1(dataFileName);
    if (!FileExistsOrWarn(data)) return;

    kv::TInfo info;
    // Reading on every press means edits to the data file take effect without a restart.
    info.LoadFromFile(data);
    const QString value = info.GetValue(sender->objectName());
    // An empty value is reported as a damaged data file, and nothing is started.
    if (value.isEmpty()) {
        kv::ShowInfoBox(QStringLiteral("Error"), QStringLiteral("File ") + data + QStringLiteral(" is corrupted.") +
                                                     QStringLiteral(" Operation aborted."));
        return;
    }
    // The media prefix is tested before the web one, and a value matching neither is taken as a
    // path under the folder.
    if (value.startsWith(cdPrefix)) {
        const QString target = kv::FindOnCD(value.mid(cdPrefix.size()));
        if (target.isEmpty())
            kv::ShowInfoBox(QStringLiteral("Error"),
                            QStringLiteral("MERLIX CD-ROM cannot be found. Please insert MERLIX "
                                           "CD-ROM into the CD drive and try again."));
        else
            kv::RunProgram(target, QString(), QString(), shown);
        return;
    }
    if (value.startsWith(urlPrefix)) {
        kv::RunProgram(value.mid(urlPrefix.size()), QString(), QString(), shown);
        return;
    }
    // The value is appended directly to the trimmed folder with no separator inserted here. The
    // result passes the same existence check as the data file and is started with its containing
    // folder.
    const QString path = kv::CleanPath(folder + value);
    const QString dir = kv::ExtractDir(path);
    if (FileExistsOrWarn(path)) kv::RunProgram(path, QString(), dir, shown);
}

}  // namespace launcher

#include "moc_mainUnit.cpp"
