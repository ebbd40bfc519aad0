/*
 * Builds a tab form as a hidden, borderless, parentless widget of its designed size, tied to the
 * host's shared design state. The form is later re-parented over the page control.
 */
#include "frame/Global.h"

#include "frame/FormHost.h"

namespace frame {

TChildForm::TChildForm(FormHost& mainForm, const QString& name, QSize designedSize)
    : QWidget(nullptr), MessageTarget(name), MainForm(mainForm), State(mainForm.State) {
    setObjectName(name + QStringLiteral("Form"));
    setWindowFlags(Qt::Widget | Qt::FramelessWindowHint);
    setVisible(false);
    setGeometry(0, 0, designedSize.width(), designedSize.height());
}

void TChildForm::placeOverPageControl(QWidget& clientArea, QSize pageControlSize) {
    // setParent hides a widget, so visibility is saved first and restored after the move.
    const bool wasVisible = isVisible();
    setParent(&clientArea, Qt::Widget);
    setGeometry(kChildFormLeft, kChildFormTop, pageControlSize.width() - 12, pageControlSize.height() - 30);
    setVisible(wasVisible);
    raise();
}

}  // namespace frame

#include "moc_Global.cpp"
