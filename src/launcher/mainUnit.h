#pragma once
// The launcher's window: the start picture with six buttons; five show a
// glyph with a caption written over it, all captions in one font. What a button
// opens comes from the data file "merdat.dat" beside the program, read anew
// on every press: a file relative to the launcher's folder, "[CD]" + a file on
// mounted optical media, or "[URL]" + a web address.
#include <QLabel>
#include <QString>
#include <QToolButton>
#include <QWidget>

namespace launcher {

inline constexpr char instanceName[] = "MERLIXBrowser2002";
inline constexpr char dataFileName[] = "merdat.dat";
inline constexpr char pictureFileName[] = "start.png";

class TForm1 : public QWidget {
    Q_OBJECT
public:
    // `programFolder` is where the data file and pictures are looked for: the
    // launcher's own folder unless a test says otherwise.
    explicit TForm1(const QString& programFolder = QString(), QWidget* parent = nullptr);

    // The handler of all six buttons, named by their object names.
    void btnShapeClick(QObject* sender);

    // True when the file exists; otherwise the missing-file warning.
    static bool FileExistsOrWarn(const QString& path);

    const QString& programFolder() const { return folder_; }

    QLabel* Image1 = nullptr;
    QToolButton* btnMedia = nullptr;
    QToolButton* btnBeam = nullptr;
    QToolButton* btnColumn = nullptr;
    QToolButton* btnTarvoxen = nullptr;
    QToolButton* btnShape = nullptr;
    QToolButton* btnZRTURL = nullptr;
    QLabel* StaticText1 = nullptr;

private:
    QToolButton* makeButton(const char* name, int x, int y, int width, int height, bool withGlyph);

    QString folder_;
};

}  // namespace launcher
