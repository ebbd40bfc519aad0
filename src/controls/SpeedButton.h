#pragma once
// A flat-faced push button that never takes the focus, drawn with an optional
// glyph (and a separate image for the disabled state). It reports every press,
// move and release with the pointer position, whichever mouse button is used,
// and a click only for a primary-button press released over the button.
#include <QImage>
#include <QWidget>

#include <functional>

namespace controls {

class SpeedButton : public QWidget {
public:
    explicit SpeedButton(QWidget* parent);

    // `disabled` may be null: the enabled glyph is then greyed for the disabled state.
    void setGlyphs(const QImage& enabled, const QImage& disabled = QImage());
    QImage glyph(bool enabledState) const { return enabledState ? enabledGlyph_ : disabledGlyph_; }

    std::function<void(Qt::MouseButton button, QPoint pos)> onMouseDown;
    std::function<void(QPoint pos)> onMouseMove;
    // clickFollows: this release ends a primary-button press over the button, so onClick comes next.
    std::function<void(Qt::MouseButton button, QPoint pos, bool clickFollows)> onMouseUp;
    std::function<void()> onClick;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QImage enabledGlyph_;
    QImage disabledGlyph_;
    bool pressed_ = false;  // a primary-button press started on this button
    bool down_ = false;
};

}  // namespace controls
