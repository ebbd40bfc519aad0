/*
 * Creates the widgets that forms place at fixed positions and paints the forms' group box. Each
 * make function constructs its widget under the given parent, sets the object name through named
 * and applies the designed geometry. For radios and checks it also connects the handler, and for
 * scroll rows the title, unit, hint and change handler. Ownership follows the Qt parent, so every
 * widget is deleted with its form. TFormGroupBox draws itself: frameRect clips the frame to the
 * parent and drops its top line to half the font height, and captionRect places the title over
 * that line. paintEvent draws the etched frame first and then paints the caption over it.
 */
#include "frame/FormBuilder.h"

#include "controls/LScroll.h"
#include "controls/PartHint.h"
#include "controls/RScroll.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

namespace frame {

namespace {

// Sets the object name and returns the same pointer, so construction and naming fit in one
// expression.
template <typename Part>
Part* named(Part* part, const char* name) {
    part->setObjectName(QLatin1String(name));
    return part;
}

// The group box caption's place on the frame's top line.
constexpr int kCaptionLeft = 8;
constexpr int kCaptionPadding = 2;

}  // namespace

// ---- group box --------------------------------------------------------------

TFormGroupBox::TFormGroupBox(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {}

QRect TFormGroupBox::frameRect() const {
    // The parent's rectangle is mapped into the box's coordinates. Intersecting with it pulls an
    // overhanging right or bottom edge back to the parent's edge. The top line at half the font
    // height runs through the caption's middle: a font 12 pixels high puts it at y = 6.
    QRect frame = rect();
    if (const QWidget* parent = parentWidget())
        frame = frame.intersected(QRect(mapFromParent(QPoint(0, 0)), parent->size()));
    frame.setTop(fontMetrics().height() / 2);
    return frame;
}

QRect TFormGroupBox::captionRect() const {
    // With no title this returns an empty rectangle, which paintEvent treats as "no caption".
    if (title().isEmpty()) return {};
    const QFontMetrics metrics = fontMetrics();
    // The caption is the text's advance plus 2 pixels on each side, starting 8 pixels in. A title
    // 40 pixels wide gives a 44-pixel box at x = 8.
    return {kCaptionLeft, 0, metrics.horizontalAdvance(title()) + 2 * kCaptionPadding, metrics.height()};
}

void TFormGroupBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect frame = frameRect();
    const QPalette& colours = palette();
    // Etched: the shadow line, and the light line one pixel right and down.
    painter.setPen(colours.color(QPalette::Dark));
    // Both rectangles are 2 smaller than the frame. With the 1-pixel offset, the light one ends on
    // the frame's last pixel column and row.
    painter.drawRect(frame.left(), frame.top(), frame.width() - 2, frame.height() - 2);
    painter.setPen(colours.color(QPalette::Light));
    painter.drawRect(frame.left() + 1, frame.top() + 1, frame.width() - 2, frame.height() - 2);
    const QRect caption = captionRect();
    if (caption.isEmpty()) return;
    // The window colour is filled in first to erase the frame's top line under the caption before
    // the text is drawn.
    painter.fillRect(caption, colours.brush(QPalette::Window));
    // A disabled box draws its caption in the palette's disabled text colour.
    painter.setPen(colours.color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(caption, Qt::AlignCenter | Qt::TextSingleLine, title());
}

// ---- widgets ----------------------------------------------------------------

QLabel* makeLabel(QWidget* parent, const char* name, const QString& caption, QPoint at) {
    auto* label = named(new QLabel(caption, parent), name);
    // The position comes from the design and the size from the caption, so the size is set after
    // the text.
    label->move(at);
    label->adjustSize();
    return label;
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& caption, QRect geometry) {
    auto* label = named(new QLabel(caption, parent), name);
    label->setGeometry(geometry);
    return label;
}

TFormGroupBox* makeGroup(QWidget* parent, const char* name, const QString& caption, QRect geometry) {
    auto* group = named(new TFormGroupBox(caption, parent), name);
    group->setGeometry(geometry);
    return group;
}

QFrame* makePanel(QWidget* parent, const char* name, QRect geometry, int frameStyle) {
    auto* panel = named(new QFrame(parent), name);
    panel->setFrameStyle(frameStyle);
    panel->setGeometry(geometry);
    return panel;
}

QRadioButton* makeRadio(QWidget* parent, const char* name, const QString& caption, QRect geometry,
                        std::function<void()> onChecked) {
    auto* radio = named(new QRadioButton(caption, parent), name);
    radio->setGeometry(geometry);
    // The radio itself is the connection's context, so the lambda goes when the radio is
    // destroyed. toggled also fires on a program's setChecked.
    QObject::connect(radio, &QRadioButton::toggled, radio, [onChecked = std::move(onChecked)](bool checked) {
        if (checked && onChecked) onChecked();
    });
    return radio;
}

QCheckBox* makeCheck(QWidget* parent, const char* name, const QString& caption, QRect geometry,
                     std::function<void()> onToggled) {
    auto* check = named(new QCheckBox(caption, parent), name);
    check->setGeometry(geometry);
    // The new state is ignored: the handler runs on both checking and unchecking.
    QObject::connect(check, &QCheckBox::toggled, check, [onToggled = std::move(onToggled)](bool) {
        if (onToggled) onToggled();
    });
    return check;
}

QLineEdit* makeEdit(QWidget* parent, const char* name, QRect geometry, int maxLength) {
    auto* edit = named(new QLineEdit(parent), name);
    edit->setGeometry(geometry);
    edit->setMaxLength(maxLength);
    return edit;
}

QComboBox* makeDropDownList(QWidget* parent, const char* name, QRect geometry) {
    auto* combo = named(new QComboBox(parent), name);
    combo->setEditable(false);
    combo->setGeometry(geometry);
    return combo;
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption, QRect geometry) {
    auto* button = named(new QPushButton(caption, parent), name);
    button->setGeometry(geometry);
    return button;
}

// ---- value-entry rows -------------------------------------------------------

TLimitScroll* makeLimitScroll(QWidget* parent, const LimitScrollRow& row) {
    auto* scroll = named(new TLimitScroll(parent), row.name);
    // Every scroll row is 216 x 40. Only its top left corner comes from the row.
    scroll->SetBounds(row.at.x(), row.at.y(), 216, 40);
    scroll->SetTitle(row.title);
    // An empty dimension, hint or handler leaves the scroll's own default in place rather than
    // overwriting it.
    if (!row.dimension.isEmpty()) scroll->SetDimension(row.dimension);
    if (!row.hintText.isEmpty()) controls::setPartHint(scroll, row.hintText);
    if (row.changeHandler) scroll->SetOnScrollChange(row.changeHandler);
    return scroll;
}

TRangeScroll* makeRangeScroll(QWidget* parent, const RangeScrollRow& row) {
    auto* scroll = named(new TRangeScroll(parent), row.name);
    scroll->SetBounds(row.at.x(), row.at.y(), 216, 40);
    // The title is optional here, unlike the limit row, where it is always set.
    if (!row.title.isEmpty()) scroll->SetTitle(row.title);
    if (!row.hintText.isEmpty()) controls::setPartHint(scroll, row.hintText);
    if (row.changeHandler) scroll->SetOnScrollChange(row.changeHandler);
    return scroll;
}

}  // namespace frame

#include "moc_FormBuilder.cpp"
