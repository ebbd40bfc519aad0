/*
 * Puts a ReportDocument, owned by the viewer, inside a QTextBrowser. The document holds the
 * picture folder and print font, and the viewer keeps the print margins. Page counting and
 * printing hand both to PrintLayout and html::printPages, and each page's FooterCanvas is passed
 * out through printFooter. Copying builds HTML and plainTextOf text from the current selection.
 */
#include "platform/html/HtmlViewer.h"

#include "platform/html/PlainText.h"
#include "platform/html/PrintLayout.h"
#include "platform/html/ReportDocument.h"

#include <QCoreApplication>
#include <QMimeData>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocumentFragment>

namespace html {

HtmlViewer::HtmlViewer(QWidget* parent) : QTextBrowser(parent), document_(new ReportDocument(this)) {
    document_->setPictureFolder(QCoreApplication::applicationDirPath());
    setDocument(document_);
    // A report is one page: links go nowhere and nothing is fetched.
    setOpenLinks(false);
    setOpenExternalLinks(false);
}

void HtmlViewer::setPictureFolder(const QString& folder) { document_->setPictureFolder(folder); }

QString HtmlViewer::pictureFolder() const { return document_->pictureFolder(); }

void HtmlViewer::setPrintFont(const QFont& font) { document_->setPrintFont(font); }

QFont HtmlViewer::printFont() const { return document_->printFont(); }

void HtmlViewer::showHtml(const QString& html) {
    setHtml(html);
    moveCursor(QTextCursor::Start);
    // Moving to Start collapses the selection, and the scroll bar is reset so the view shows the
    // top.
    verticalScrollBar()->setValue(0);
}

void HtmlViewer::clearReport() {
    clear();
    // The title is reset explicitly so documentTitle is empty as well.
    document_->setMetaInformation(QTextDocument::DocumentTitle, QString());
}

int HtmlViewer::printPageCount(QPagedPaintDevice& printer) const {
    // A fresh layout is built on each call, so the count follows the current margins and printer.
    return PrintLayout(*document_, printer, printMargins_).pageCount();
}

int HtmlViewer::printPages(QPagedPaintDevice& printer, int from, int to) {
    // The lambda emits inside the print call, which is why receivers must connect directly.
    return html::printPages(*document_, printer, printMargins_, from, to,
                            [this](FooterCanvas& canvas) { emit printFooter(canvas); });
}

QMimeData* HtmlViewer::createMimeDataFromSelection() const {
    const QTextCursor selection = textCursor();
    auto* data = new QMimeData;
    // Qt takes ownership of the returned QMimeData.
    data->setHtml(selection.selection().toHtml());
    data->setText(plainTextOf(selection));
    return data;
}

int HtmlViewer::selectionLength() const {
    const QTextCursor cursor = textCursor();
    // The result is zero when nothing is selected.
    return cursor.selectionEnd() - cursor.selectionStart();
}

}  // namespace html

#include "moc_HtmlViewer.cpp"
