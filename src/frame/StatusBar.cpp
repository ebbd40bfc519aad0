#include "frame/StatusBar.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace frame {

TStatusBar::TStatusBar(QWidget* parent) : QWidget(parent) { setAutoFillBackground(true); }

QRect TStatusBar::panelRect(int panel) const {
    int left = 0;
    for (int i = 0; i < panel && i < Panels.size(); ++i) left += Panels[i].Width;
    const bool last = panel == Panels.size() - 1;
    const int width = last ? qMax(0, this->width() - left) : Panels[panel].Width;
    return {left, 0, width, height()};
}

void TStatusBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    for (int i = 0; i < Panels.size(); ++i) {
        const QRect rect = panelRect(i);
        const QRect inner = rect.adjusted(1, 1, -2, -1);
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
        if (Panels[i].OwnerDrawn && OnDrawPanel) {
            painter.save();
            painter.setClipRect(inner);
            OnDrawPanel(painter, i, inner);
            painter.restore();
        } else {
            painter.setPen(palette().color(QPalette::WindowText));
            painter.drawText(inner.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                             Panels[i].Text);
        }
    }
}

SectionPanelLayout sectionPanelLayout(const QRect& panel, const QString& shapeName, bool sectionOK) {
    SectionPanelLayout layout;
    layout.shapeRect = panel.adjusted(0, 0, -70, 0);
    layout.statusRect = QRect(QPoint(layout.shapeRect.right() + 1 + 2, panel.top()), panel.bottomRight());
    // The whole name, however long: the painter clips what does not fit.
    layout.shapeText = QStringLiteral("Selected Shape: ") + shapeName;
    layout.shapeColor = QColor(0, 0, 255);
    layout.statusText = sectionOK ? QStringLiteral("OK") : QStringLiteral("NOT OK");
    layout.statusColor = sectionOK ? QColor(0, 0, 0) : QColor(255, 0, 0);
    return layout;
}

}  // namespace frame
