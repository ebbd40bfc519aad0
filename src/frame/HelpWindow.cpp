/*
 * Shows local help pages in a separate top-level window that holds a text browser. showHelp reuses
 * a help window that is a direct child of the owner, or makes a new one, and loads the page before
 * showing it. A window made for a page that fails to load is deleted again, so no empty window
 * stays behind.
 */
#include "frame/HelpWindow.h"

#include "platform/dialogs/DialogService.h"

#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace frame {

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window), browser_(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Help"));
    browser_->setObjectName(QStringLiteral("HelpBrowser"));
    browser_->setOpenLinks(true);
    browser_->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(640, 480);
}

bool HelpWindow::showPage(const QString& path) {
    const QFileInfo page(path);
    // Checking before setSource leaves the browser's current page and title untouched when the
    // path is missing or unreadable.
    if (!page.isFile() || !page.isReadable()) return false;
    browser_->setSource(QUrl::fromLocalFile(page.absoluteFilePath()));
    setWindowTitle(browser_->documentTitle().isEmpty() ? QStringLiteral("Help") : browser_->documentTitle());
    return true;
}

void showHelp(const QString& path, QWidget* owner) {
    // Without an owner there is nowhere to look, so every call makes a new window.
    auto* window = owner ? owner->findChild<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    const bool made = window == nullptr;
    if (made) window = new HelpWindow(owner);
    if (!window->showPage(path)) {
        if (made) delete window;
        dialogs::showError(QStringLiteral("Unable to display help file ") + path);
        return;
    }
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace frame

#include "moc_HelpWindow.cpp"
