#pragma once
// The status bar of a design program: panels of fixed width with a text each,
// the last one running to the bar's right end; a panel can be drawn by the
// program through OnDrawPanel. A panel whose content needs more room than it
// has (OnMeasurePanel) takes it from the panel before it.
#include <QColor>
#include <QFontMetrics>
#include <QList>
#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>

class QPainter;

namespace frame {

struct TStatusPanel {
    QString Text;
    int Width = 50;
    bool OwnerDrawn = false;
};

class TStatusBar : public QWidget {
    Q_OBJECT
public:
    explicit TStatusBar(QWidget* parent = nullptr);

    QList<TStatusPanel> Panels;
    // Called for every owner-drawn panel with the painter and the panel's rectangle.
    std::function<void(QPainter& painter, int panel, const QRect& rect)> OnDrawPanel;
    // The width a panel needs for its content, asked whenever the panels are
    // laid out; 0 or less for no need beyond its own width.
    std::function<int(int panel)> OnMeasurePanel;

    QRect panelRect(int panel) const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// What the selected-section panel shows: the section in blue, right-aligned
// in the panel less its last 70 pixels, and "OK" in black or "NOT OK" in red
// from 2 pixels after that to the panel's right end.
struct SectionPanelLayout {
    QRect shapeRect;
    QString shapeText;
    QColor shapeColor;
    QRect statusRect;
    QString statusText;
    QColor statusColor;
};

SectionPanelLayout sectionPanelLayout(const QRect& panel, const QString& shapeName, bool sectionOK);

// The width the selected-section panel needs to show the whole name in the
// given font, its borders included.
int sectionPanelWidth(const QFontMetrics& metrics, const QString& shapeName);

}  // namespace frame
