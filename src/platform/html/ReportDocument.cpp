/*
 * Implements a text document that loads images only through the picture loader and puts a drawn
 * placeholder in place of any that fail. It can also copy itself together with its picture folder
 * and print font. Other resource types get an empty value here.
 */
#include "platform/html/ReportDocument.h"

#include "platform/html/PictureLoader.h"
#include "platform/html/PrintFonts.h"

#include <QImage>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QUrl>

namespace html {

ReportDocument::ReportDocument(QObject* parent) : QTextDocument(parent), printFont_(defaultPrintFont()) {}

void ReportDocument::setPictureFolder(const QString& folder) { pictureFolder_ = folder; }

ReportDocument* ReportDocument::copy(QObject* parent) const {
    auto* result = new ReportDocument(parent);
    result->setPictureFolder(pictureFolder_);
    result->setDefaultFont(defaultFont());
    result->setPrintFont(printFont_);
    result->setDefaultTextOption(defaultTextOption());
    result->setDefaultStyleSheet(defaultStyleSheet());
    result->setIndentWidth(indentWidth());
    result->setMetaInformation(DocumentTitle, metaInformation(DocumentTitle));
    // An empty source inserts nothing, so the copy keeps just its own empty block.
    if (!isEmpty()) QTextCursor(result).insertFragment(QTextDocumentFragment(this));
    result->rootFrame()->setFrameFormat(rootFrame()->frameFormat());
    return result;
}

QVariant ReportDocument::loadResource(int type, const QUrl& name) {
    if (type != ImageResource) return {};
    QImage picture = loadPicture(pictureFolder_, referenceText(name));
    if (picture.isNull()) picture = missingPicture();
    return QVariant::fromValue(picture);
}

QImage missingPicture() {
    // Drawn once, on first use, and returned by value from then on: a transparent 16-pixel square
    // with a one-pixel grey border.
    static const QImage frame = [] {
        QImage image(16, 16, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setPen(Qt::gray);
        painter.drawRect(0, 0, 15, 15);
        return image;
    }();
    return frame;
}

// Undoes the percent escapes the URL parser added, so "pics\beam.jpg" reaches resolvePicturePath
// as written.
QString referenceText(const QUrl& name) { return QUrl::fromPercentEncoding(name.toEncoded()); }

}  // namespace html

#include "moc_ReportDocument.cpp"
