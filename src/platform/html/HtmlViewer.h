#pragma once
// The report viewer: shows an HTML text held in memory, lets the user
// select and copy, and prints a page range with a footer on every page.
#include "platform/html/FooterCanvas.h"
#include "platform/html/PrintMargins.h"

#include <QTextBrowser>

class QPagedPaintDevice;

namespace html {

class ReportDocument;

class HtmlViewer : public QTextBrowser {
    Q_OBJECT
public:
    // Pictures are looked for in the program's folder until
    // setPictureFolder says otherwise.
    explicit HtmlViewer(QWidget* parent = nullptr);

    void setPictureFolder(const QString& folder);
    QString pictureFolder() const;

    // Shows `html` (the whole text of a page; its <title> becomes the
    // document title). The selection goes, and the view returns to the top.
    void showHtml(const QString& html);
    // Shows nothing: no text, no title, no selection.
    void clearReport();

    // The base font of the printed report; the screen keeps the widget's.
    void setPrintFont(const QFont& font);
    QFont printFont() const;

    void setPrintMargins(const PrintMargins& margins) { printMargins_ = margins; }
    const PrintMargins& printMargins() const { return printMargins_; }

    // The pages the document takes on `printer` with the print margins.
    int printPageCount(QPagedPaintDevice& printer) const;
    // Prints pages `from` to `to` (cut to the pages there are), emitting
    // printFooter once per page; returns the pages printed. Throws
    // PrintError when the printer cannot be started.
    int printPages(QPagedPaintDevice& printer, int from, int to);

    // Characters selected (a picture counts as one).
    int selectionLength() const;

    ReportDocument& reportDocument() const { return *document_; }

    // documentTitle(), copy() and selectionChanged() are QTextEdit's; copy()
    // puts the selection as HTML and as the plain text of plainTextOf.

signals:
    // Emitted while a page is printed, after its body, for drawing its
    // footer. Connect directly: the canvas lives only during the call.
    void printFooter(html::FooterCanvas& canvas);

protected:
    QMimeData* createMimeDataFromSelection() const override;

private:
    ReportDocument* document_;
    PrintMargins printMargins_;
};

}  // namespace html
