#pragma once
// The programs' own help window: the HTML pages shipped beside the program,
// shown in a text browser, so help works on a machine without a desktop
// browser. Links between the pages are followed inside the window; links to
// the web go to the desktop.
#include <QString>
#include <QWidget>

class QTextBrowser;

namespace frame {

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows the page at `path` (pictures and style sheets relative to it);
    // false, with the window unchanged, when there is no such file.
    bool showPage(const QString& path);
    QTextBrowser* browser() const { return browser_; }

private:
    QTextBrowser* browser_;
};

// Shows the page at `path` in the help window of `owner` (made on first use
// and kept as its child), brought to the front. When the page is missing,
// the error box "Unable to display help file " + path instead.
void showHelp(const QString& path, QWidget* owner);

}  // namespace frame
