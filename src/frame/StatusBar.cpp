#include "frame/StatusBar.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace frame {

TStatusBar::TStatusBar(QWidget* parent) : QWidget(parent) { setAutoFillBackground(true); }

namespace {

// Room the panel's frame and the text's inset take: the text is drawn in the
// panel less 1 pixel on the left and 2 on the right.
constexpr int kPanelBorders = 3;
// The status text right of the name.
constexpr int kStatusRoom = 70;

}  // namespace

QRect TStatusBar::panelRect(int panel) const {
    const qsizetype count = Panels.size();
    if (panel < 0 || panel >= count) return {};
    QList<int> widths;
    int left = 0;
    for (qsizetype i = 0; i < count; ++i) {
        widths << (i == count - 1 ? qMax(0, width() - left) : Panels[i].Width);
        left += widths.last();
    }
    // Each panel, from the last one back, takes what its content lacks from
    // the panel before it.
    for (qsizetype i = count - 1; i > 0 && OnMeasurePanel; --i) {
        const int lack = qMin(OnMeasurePanel(int(i)) - widths[i], widths[i - 1]);
        if (lack <= 0) continue;
        widths[i] += lack;
        widths[i - 1] -= lack;
    }
    left = 0;
    for (int i = 0; i < panel; ++i) left += widths[i];
    return {left, 0, widths[panel], height()};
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
    layout.shapeRect = panel.adjusted(0, 0, -kStatusRoom, 0);
    layout.statusRect = QRect(QPoint(layout.shapeRect.right() + 1 + 2, panel.top()), panel.bottomRight());
    // The whole name, however long: the bar makes the panel wide enough
    // (sectionPanelWidth).
    layout.shapeText = QStringLiteral("Selected Shape: ") + shapeName;
    layout.shapeColor = QColor(0, 0, 255);
    layout.statusText = sectionOK ? QStringLiteral("OK") : QStringLiteral("NOT OK");
    layout.statusColor = sectionOK ? QColor(0, 0, 0) : QColor(255, 0, 0);
    return layout;
}

int sectionPanelWidth(const QFontMetrics& metrics, const QString& shapeName) {
    const QString text = sectionPanelLayout(QRect(), shapeName, true).shapeText;
    return metrics.horizontalAdvance(text) + kStatusRoom + kPanelBorders;
}

}  // namespace frame

#include "moc_StatusBar.cpp"
