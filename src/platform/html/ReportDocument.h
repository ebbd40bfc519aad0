#pragma once
// A rich-text document whose only outside resources are the pictures in
// one folder. QTextDocument's own loader would also read any local file a
// "file:" URL names; this one loads nothing but what resolvePicturePath
// allows, and never anything from the network.
#include <QFont>
#include <QImage>
#include <QString>
#include <QTextDocument>

namespace html {

class ReportDocument : public QTextDocument {
    Q_OBJECT
public:
    explicit ReportDocument(QObject* parent = nullptr);

    // Picture references resolve against this folder; empty loads none.
    void setPictureFolder(const QString& folder);
    QString pictureFolder() const { return pictureFolder_; }

    // The base font of the printed report (see PrintFonts.h); the screen
    // keeps the default font.
    void setPrintFont(const QFont& font) { printFont_ = font; }
    QFont printFont() const { return printFont_; }

    // A copy of this document's text, formats, title, default and print
    // fonts, loading its pictures from the same folder.
    ReportDocument* copy(QObject* parent = nullptr) const;

protected:
    QVariant loadResource(int type, const QUrl& name) override;

private:
    QString pictureFolder_;
    QFont printFont_;
};

// What a picture that is refused, missing or undecodable shows: a small
// grey frame. Never a null image, since for a null one the text layout
// would try to read the reference as a file name itself.
QImage missingPicture();

// The reference as the HTML wrote it (the URL parser encodes some
// characters, such as the backslash).
QString referenceText(const QUrl& name);

}  // namespace html
