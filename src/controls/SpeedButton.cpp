/*
 * A flat push button that tracks a primary-button press itself. A press sets pressed_ and down_.
 * Moves made while pressed sink or raise the face as the pointer leaves or re-enters the button.
 * The release clears both flags and yields a click only when it ends over the button. Every press,
 * move and release still goes to the optional callbacks, whatever the button. Painting draws the
 * face, sunken while down_, then centres the glyph for the current enabled state.
 */
#include "controls/SpeedButton.h"

#include <QMouseEvent>
#include <QPainter>
#include <qdrawutil.h>

namespace controls {
namespace {

// Every drawn pixel of the glyph becomes mid grey; transparent pixels stay transparent.
QImage greyed(const QImage& glyph) {
    // Converting to ARGB32 first lets qAlpha read a real alpha whatever the source format; an
    // image without alpha counts as fully opaque and turns wholly grey.
    QImage out = glyph.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x)
            if (qAlpha(out.pixel(x, y)) != 0) out.setPixel(x, y, qRgb(128, 128, 128));
    return out;
}

}  // namespace

SpeedButton::SpeedButton(QWidget* parent) : QWidget(parent) {
    // The face is filled by paintEvent, so the widget is marked opaque.
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SpeedButton::setGlyphs(const QImage& enabled, const QImage& disabled) {
    enabledGlyph_ = enabled;
    // A greyed copy is made only when no disabled image is given and an enabled one exists; two
    // null images leave both null, and paintEvent then draws the bare face.
    disabledGlyph_ = disabled.isNull() && !enabled.isNull() ? greyed(enabled) : disabled;
    update();
}

void SpeedButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QBrush face = palette().brush(QPalette::Button);
    qDrawWinButton(&painter, rect(), palette(), down_, &face);
    const QImage& image = isEnabled() ? enabledGlyph_ : disabledGlyph_;
    if (image.isNull()) return;
    // Centred by integer division: a 16-pixel glyph on a 21-pixel button starts at 2; a glyph
    // wider than the button gets a negative offset and is clipped.
    QPoint at((width() - image.width()) / 2, (height() - image.height()) / 2);
    if (down_) at += QPoint(1, 1);
    painter.drawImage(at, image);
}

void SpeedButton::mousePressEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        // Only the primary button starts tracking; other buttons reach onMouseDown alone.
        pressed_ = true;
        down_ = true;
        update();
    }
    if (onMouseDown) onMouseDown(event->button(), pos);
}

void SpeedButton::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    if (pressed_) {
        const bool inside = rect().contains(pos);
        // Repaints only when the pointer crosses the edge, not on every move.
        if (inside != down_) {
            down_ = inside;
            update();
        }
    }
    if (onMouseMove) onMouseMove(pos);
}

void SpeedButton::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    bool clickFollows = false;
    if (event->button() == Qt::LeftButton) {
        // Read before pressed_ is cleared, since it needs the press state.
        clickFollows = pressed_ && rect().contains(pos);
        pressed_ = false;
        down_ = false;
        update();
    }
    // onMouseUp runs before onClick, so its clickFollows flag can tell a handler that a click
    // comes next.
    if (onMouseUp) onMouseUp(event->button(), pos, clickFollows);
    if (clickFollows && onClick) onClick();
}

void SpeedButton::changeEvent(QEvent* event) {
    // A disabled widget gets no release, so a press in progress ends here.
    if (event->type() == QEvent::EnabledChange && !isEnabled()) {
        pressed_ = false;
        down_ = false;
    }
    QWidget::changeEvent(event);
}

}  // namespace controls
