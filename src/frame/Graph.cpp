/*
 * Shows the program's curves in a chart, lets the user zoom, pan and pick a section's curve, and
 * switches views with a column of mode buttons. DrawCurves fills the chart from drawCurvePicture
 * and records which item class belongs to which curve. Those class maps, together with HoverClass,
 * SelectedClass and MarkClass, drive hovering, picking and the point marks. Each view keeps two
 * ranges in the shared design state: Extents for the fitted range and Saved for the range last
 * shown, which a redraw restores. Messages from other forms trigger a redraw, a reselection of the
 * current section, or saving the graph mode to the record.
 */
#include "frame/Graph.h"

#include "controls/PartHint.h"
#include "frame/DesignState.h"
#include "frame/FormFont.h"
#include "frame/FormHost.h"
#include "frame/Messages.h"
#include "platform/chart/ChartWidget.h"

#include <QButtonGroup>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

#include <utility>

namespace frame {

namespace {

constexpr int kMarkKind = 11;
constexpr int kButtonWidth = 23;
constexpr int kButtonHeight = 22;
// The three rows of tools end at y = 66 and the separator lies at 69 to 71, so the mode buttons
// start 2 pixels below it.
constexpr int kModeButtonsTop = 73;  // below the six tools and a separator
const QColor kHoverColour{255, 0, 0};
const QColor kPickColour{0, 0, 255};
const QColor kCurveColour{0, 0, 0};
// The plot area's colour: the system's application-workspace grey.
const QColor kWorkspaceColour{171, 171, 171};

enum ToolImage { ZoomExtImage, ZoomInImage, ZoomOutImage, ZoomDynImage, ZoomWinImage, PanImage };

// Draws the lens and its handle, then leaves a thin 1.2 pen set for the symbol each tool adds
// inside the lens.
void drawLens(QPainter& p) {
    p.setPen(QPen(Qt::black, 1.4));
    p.setBrush(QColor(220, 235, 255));
    p.drawEllipse(QPointF(6.5, 6.5), 4.5, 4.5);
    p.setPen(QPen(Qt::black, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(10, 10), QPointF(14, 14));
    p.setPen(QPen(Qt::black, 1.2));
}

// The pictures of the six tools, 16 x 16.
QIcon toolIcon(int image) {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // An image number outside the six tools gives a blank, transparent icon.
    switch (image) {
    case ZoomExtImage:
        drawLens(p);
        p.drawRect(QRectF(4.5, 4.5, 4, 4));
        break;
    case ZoomInImage:
        drawLens(p);
        p.drawLine(QPointF(4, 6.5), QPointF(9, 6.5));
        p.drawLine(QPointF(6.5, 4), QPointF(6.5, 9));
        break;
    case ZoomOutImage:
        drawLens(p);
        p.drawLine(QPointF(4, 6.5), QPointF(9, 6.5));
        break;
    case ZoomDynImage:
        drawLens(p);
        p.drawLine(QPointF(4, 9), QPointF(9, 4));
        p.drawLine(QPointF(9, 4), QPointF(6.5, 4));
        p.drawLine(QPointF(9, 4), QPointF(9, 6.5));
        break;
    case ZoomWinImage:
        p.setPen(QPen(Qt::black, 1, Qt::DashLine));
        p.drawRect(QRectF(1.5, 1.5, 9, 9));
        // For Zoom Window the lens is shrunk and shifted so it sits over the dashed window's lower
        // right.
        p.translate(3, 3);
        p.scale(0.8, 0.8);
        drawLens(p);
        break;
    case PanImage: {
        p.setPen(QPen(Qt::black, 1.3));
        p.drawLine(QPointF(8, 1.5), QPointF(8, 14.5));
        p.drawLine(QPointF(1.5, 8), QPointF(14.5, 8));
        QPainterPath heads;
        heads.addPolygon(QPolygonF({QPointF(8, 0.5), QPointF(5.5, 4), QPointF(10.5, 4)}));
        heads.addPolygon(QPolygonF({QPointF(8, 15.5), QPointF(5.5, 12), QPointF(10.5, 12)}));
        heads.addPolygon(QPolygonF({QPointF(0.5, 8), QPointF(4, 5.5), QPointF(4, 10.5)}));
        heads.addPolygon(QPolygonF({QPointF(15.5, 8), QPointF(12, 5.5), QPointF(12, 10.5)}));
        p.fillPath(heads, Qt::black);
        break;
    }
    default:
        break;
    }
    return QIcon(pixmap);
}

// A view button's picture: its short text.
QIcon textIcon(const QString& text) {
    QPixmap pixmap(20, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    QFont font = formFont(10);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(pixmap.rect(), Qt::AlignCenter, text);
    return QIcon(pixmap);
}

QToolButton* toolButton(QWidget* parent, const char* name, QPoint at, const QIcon& icon, const QString& hint) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(at.x(), at.y(), kButtonWidth, kButtonHeight);
    button->setIcon(icon);
    button->setIconSize(QSize(20, 16));
    button->setAutoRaise(true);
    // The tool buttons never take keyboard focus away from the form's entries.
    button->setFocusPolicy(Qt::NoFocus);
    controls::setPartHint(button, hint);
    return button;
}

}  // namespace

TGraphForm::TGraphForm(FormHost& mainForm)
    : TChildForm(mainForm, QStringLiteral("Graph"), QSize(613, 355)), description(mainForm.Program.graph) {
    setFont(formFont());
    // -1 marks "no curve" and "no class" until the first DrawCurves fills both maps.
    CurveOfClass.fill(-1);
    ClassOfCurve.fill(-1);

    XYGraph = new chart::ChartWidget(this);
    XYGraph->setObjectName(QStringLiteral("XYGraph"));
    XYGraph->setGeometry(description.chart);
    XYGraph->setRims(46, 32, 30, 40);
    XYGraph->SetClassDefault(0);
    // This range is only a placeholder until the first DrawCurves sets real limits.
    XYGraph->setRange(0, 0, 10, 10);
    XYGraph->setPlotColour(kWorkspaceColour);
    XYGraph->SetIdAbscissa(description.abscissaCaption);
    XYGraph->SetIdOrdinate(description.ordinateCaption);
    // With no chart action, mouse events go only to the form's own handlers for hovering, picking
    // and panning.
    XYGraph->SetMouseAction(chart::maNone);
    connect(XYGraph, &chart::ChartWidget::mouseMoved, this, &TGraphForm::GraphMouseMove);
    connect(XYGraph, &chart::ChartWidget::mousePressed, this, &TGraphForm::GraphMouseDown);
    connect(XYGraph, &chart::ChartWidget::mouseReleased, this, &TGraphForm::GraphMouseUp);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(description.panel1);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    createToolBar();

    Panel3 = new QFrame(this);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->setGeometry(description.panel3);
    Panel3->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    SectLabel = new QLabel(Panel3);
    SectLabel->setObjectName(QStringLiteral("SectLabel"));
    // The whole width of the panel, so that a long designation still fits.
    SectLabel->setGeometry(2, description.sectLabel.y(), description.panel3.width() - 4, 13);
    SectLabel->setAlignment(description.sectLabelAlignment | Qt::AlignVCenter);
    QPalette red = SectLabel->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    SectLabel->setPalette(red);

    // The messages can arrive while the tab is hidden, so redraw and selection also happen for a
    // graph that is not shown.
    setHandler(UM_REDRAWGRAPH, [this] { Redraw(); });
    setHandler(UM_SELECTCURVE, [this] { SelectCurrent(); });
    setHandler(UM_SAVESTATE, [this] { SaveState(); });
    setHandler(UM_LOADSTATE, [this] { LoadState(); });
}

void TGraphForm::createToolBar() {
    ToolBar1 = new QWidget(Panel1);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setGeometry(description.toolBar.x(), description.toolBar.y(), 2 * kButtonWidth + 1, 231);
    // Tools fill two columns row by row: tool 3 sits at (23, 22) and tool 4 at (0, 44).
    const auto toolAt = [](int k) { return QPoint(kButtonWidth * (k % 2), kButtonHeight * (k / 2)); };
    ZoomExtButton = toolButton(ToolBar1, "ZoomExtButton", toolAt(0), toolIcon(ZoomExtImage),
                               QStringLiteral("Zoom Extents | View entire graph"));
    ZoomInButton = toolButton(ToolBar1, "ZoomInButton", toolAt(1), toolIcon(ZoomInImage),
                              QStringLiteral("Zoom In | Increase view magnification"));
    ZoomOutButton = toolButton(ToolBar1, "ZoomOutButton", toolAt(2), toolIcon(ZoomOutImage),
                               QStringLiteral("Zoom Out | Decrease view magnification"));
    ZoomDynButton = toolButton(ToolBar1, "ZoomDynButton", toolAt(3), toolIcon(ZoomDynImage),
                               QStringLiteral("Zoom Dynamic | Change view window limits dynamically"));
    ZoomWinButton = toolButton(ToolBar1, "ZoomWinButton", toolAt(4), toolIcon(ZoomWinImage),
                               QStringLiteral("Zoom Window | Set view window limits"));
    PanButton = toolButton(ToolBar1, "PanButton", toolAt(5), toolIcon(PanImage),
                           QStringLiteral("Pan | Move centre of view window"));
    connect(ZoomExtButton, &QToolButton::clicked, this, &TGraphForm::ZoomExtClick);
    connect(ZoomInButton, &QToolButton::clicked, this, &TGraphForm::ZoomInClick);
    connect(ZoomOutButton, &QToolButton::clicked, this, &TGraphForm::ZoomOutClick);
    connect(ZoomDynButton, &QToolButton::clicked, this, &TGraphForm::ZoomDragClick);
    connect(ZoomWinButton, &QToolButton::clicked, this, &TGraphForm::ZoomWinClick);
    connect(PanButton, &QToolButton::clicked, this, &TGraphForm::PanClick);

    auto* separator = new QFrame(ToolBar1);
    separator->setObjectName(QStringLiteral("ToolSeparator"));
    separator->setGeometry(0, 3 * kButtonHeight + 3, 2 * kButtonWidth, 2);
    separator->setFrameStyle(QFrame::HLine | QFrame::Sunken);

    modeGroup = new QButtonGroup(this);
    modeGroup->setExclusive(true);
    const std::vector<GraphModeButton>& buttons = description.modeButtons;
    for (std::size_t k = 0; k < buttons.size(); ++k) {
        // Mode buttons also go two per row, starting at y = 73: button 4 sits at (0, 117).
        const QPoint at(kButtonWidth * int(k % 2), kModeButtonsTop + kButtonHeight * int(k / 2));
        QToolButton* button = toolButton(ToolBar1, "", at, textIcon(buttons[k].glyph), buttons[k].hint);
        button->setObjectName(buttons[k].name);
        button->setCheckable(true);
        // A view the table may lack waits for the first selection message.
        button->setEnabled(!buttons[k].available);
        // The button's id is its index into modeButtons, which is how checkedId maps back to a
        // view.
        modeGroup->addButton(button, int(k));
        ModeButtons.push_back(button);
        // clicked, not toggled: setting a button down by program runs no handler.
        connect(button, &QToolButton::clicked, this, [this, k] { ModeClick(int(k)); });
    }
    // Pressing the start button here only sets its state. Since clicked is not fired, nothing is
    // drawn yet.
    if (!ModeButtons.empty()) pressButton(description.startButton);
}

QToolButton* TGraphForm::modeButton(const QString& name) const {
    for (QToolButton* button : ModeButtons)
        if (button->objectName() == name) return button;
    return nullptr;
}

// checkedId is -1 when no button is down. The clamp turns that into the first button.
int TGraphForm::activeButton() const { return std::max(0, modeGroup->checkedId()); }

int TGraphForm::activeView() const {
    const std::vector<GraphModeButton>& buttons = description.modeButtons;
    // A program without mode buttons always shows view 0.
    return buttons.empty() ? 0 : buttons[std::size_t(activeButton())].view;
}

void TGraphForm::pressButton(int index) {
    // An index outside the buttons is ignored and leaves the current button down.
    if (index >= 0 && index < int(ModeButtons.size())) ModeButtons[std::size_t(index)]->setChecked(true);
}

GraphView TGraphForm::viewData(int view) const {
    // The views are recomputed from the state on every call. A missing view function or an
    // out-of-range view yields curveView -1.
    if (MainForm.Program.graphViews) {
        const std::vector<GraphView> views = MainForm.Program.graphViews(State);
        if (view >= 0 && view < int(views.size())) return views[std::size_t(view)];
    }
    GraphView none;
    none.curveView = -1;
    return none;
}

// A view with no curve view in the state gets spareView. SetAxes and SetLimits then still have
// somewhere to write, without touching the state.
steel::CurveView* TGraphForm::activeCurveView() {
    const int index = viewData(activeView()).curveView;
    if (index >= 0 && index < int(State.Curves.Views.size())) return &State.Curves.Views[std::size_t(index)];
    return &spareView;
}

void TGraphForm::showEvent(QShowEvent* event) {
    // The last button whose graph mode matches the record wins. If none matches, fallbackButton is
    // pressed. This happens before the base showEvent.
    if (description.modeFromRecordOnShow && !ModeButtons.empty()) {
        int index = description.fallbackButton;
        const std::vector<GraphModeButton>& buttons = description.modeButtons;
        for (std::size_t k = 0; k < buttons.size(); ++k)
            if (buttons[k].graphMode == State.Config.GraphMode) index = int(k);
        pressButton(index);
    }
    TChildForm::showEvent(event);
}

// Replaces every chart item and class map with the new picture's. With no curves it resets to
// 0..100, which also clears the hover and pick state.
void TGraphForm::DrawCurves(int view) {
    const GraphView data = viewData(view);
    chart::DisplayList list;
    const CurvePicture picture = drawCurvePicture(list, State.Curves, data, State.ShapeName);
    XYGraph->setItems(std::move(list));
    CurveOfClass = picture.CurveOfClass;
    ClassOfCurve = picture.ClassOfCurve;
    WindowLinesClass = picture.WindowLinesClass;
    DesignLinesClass = picture.DesignLinesClass;
    if (!picture.hasCurves) {
        SetLimits(0, 0, 100, 100);
        return;
    }
    if (!data.ordinateCaption.isEmpty()) XYGraph->SetIdOrdinate(data.ordinateCaption);
    steel::CurveView& curves = State.Curves.Views[std::size_t(data.curveView)];
    if (curves.NewExtents) {
        const steel::ViewLimits& fit = picture.fit;
        // The fitted range becomes both Extents and Saved. Clearing NewExtents makes later redraws
        // keep the user's zoom and pan.
        SetLimits(fit.LoX, fit.LoY, fit.HiX, fit.HiY);
        curves.NewExtents = false;
    } else {
        // The view as the user left it survives the redraw.
        const steel::ViewLimits saved = curves.Saved;
        SetAxes(saved.LoX, saved.LoY, saved.HiX, saved.HiY);
        XYGraph->setRange(saved.LoX, saved.LoY, saved.HiX, saved.HiY);
    }
}

void TGraphForm::SetAxes(double loX, double loY, double hiX, double hiY) {
    // Saved is the range last shown. Every zoom and pan path calls this after changing the chart,
    // so a redraw can restore it.
    activeCurveView()->Saved = steel::ViewLimits{loX, loY, hiX, hiY};
}

void TGraphForm::SetLimits(double loX, double loY, double hiX, double hiY) {
    // DrawCurves calls this right after replacing the items, so hover, pick and mark classes from
    // the old picture are dropped. Any chart tool in progress is also ended.
    activeCurveView()->Extents = steel::ViewLimits{loX, loY, hiX, hiY};
    XYGraph->setRange(loX, loY, hiX, hiY);
    SetAxes(loX, loY, hiX, hiY);
    SectLabel->clear();
    HoverClass = -1;
    SelectedClass = -1;
    MarkClass = -1;
    XYGraph->SetMouseAction(chart::maNone);
}

// GraphSelect takes the raised default class as MarkClass for the marks it adds. GraphDeSelect
// expects the marks to carry that class and lowers the default again.
void TGraphForm::ClassInc() { XYGraph->SetClassDefault(XYGraph->ClassDefault() + 1); }

void TGraphForm::ZoomExtClick() {
    // Returns to the fitted range and records it as the view shown.
    const steel::ViewLimits extents = activeCurveView()->Extents;
    XYGraph->setRange(extents.LoX, extents.LoY, extents.HiX, extents.HiY);
    SetAxes(extents.LoX, extents.LoY, extents.HiX, extents.HiY);
    PanMode = false;
    XYGraph->SetMouseAction(chart::maNone);
}

// Zoom In and Out move the upper limits by a tenth of the span; the lower
// limits stay, so the origin side of the curves stays in view.
void TGraphForm::ZoomInClick() {
    // Example: a range of 0..100 becomes 0..90 here, while Zoom Out turns it into 0..110.
    const chart::Range r = XYGraph->range();
    const double hiX = r.hiX - 0.1 * (r.hiX - r.loX);
    const double hiY = r.hiY - 0.1 * (r.hiY - r.loY);
    XYGraph->setRange(r.loX, r.loY, hiX, hiY);
    SetAxes(r.loX, r.loY, hiX, hiY);
    PanMode = false;
    XYGraph->SetMouseAction(chart::maNone);
}

void TGraphForm::ZoomOutClick() {
    const chart::Range r = XYGraph->range();
    const double hiX = r.hiX + 0.1 * (r.hiX - r.loX);
    const double hiY = r.hiY + 0.1 * (r.hiY - r.loY);
    // Zoom Out raises a negative lower limit to 0, so the view never starts below the origin after
    // it.
    const double loX = std::max(0.0, r.loX);
    const double loY = std::max(0.0, r.loY);
    XYGraph->setRange(loX, loY, hiX, hiY);
    SetAxes(loX, loY, hiX, hiY);
    PanMode = false;
    XYGraph->SetMouseAction(chart::maNone);
}

void TGraphForm::ZoomWinClick() {
    // The chart takes the window in two clicks. The count restarts here, and GraphMouseUp counts
    // the releases.
    XYGraph->SetMouseAction(chart::maZoomWindPos);
    PanMode = false;
    ZoomWinClicks = 0;
}

void TGraphForm::ZoomDragClick() {
    // The chart handles the drag itself. GraphMouseUp stores the resulting range.
    XYGraph->SetMouseAction(chart::maZoomDrag);
    PanMode = false;
}

void TGraphForm::PanClick() {
    // The form pans in GraphMouseMove itself, so the chart's own mouse action is turned off.
    PanMode = true;
    XYGraph->SetMouseAction(chart::maNone);
}

void TGraphForm::ModeClick(int index) {
    // A form that reads the mode back on every showing must keep it current.
    if (description.modeFromRecordOnShow)
        State.Config.GraphMode = description.modeButtons[std::size_t(index)].graphMode;
    redrawKeepingPick(description.modeButtons[std::size_t(index)].view);
}

void TGraphForm::redrawKeepingPick(int view) {
    // DrawCurves can clear SelectedClass through SetLimits, so the pick is held aside and put back
    // afterwards.
    const int picked = SelectedClass;
    DrawCurves(view);
    SelectedClass = picked;
    // Every curve has the same class in every view, so the pick carries over.
    if (picked != -1) GraphSelect();
}

void TGraphForm::showSectionName(const QString& name) {
    // The form's font, or a smaller one for a name longer than the panel.
    QFont font = formFont();
    // The font shrinks one pixel at a time and stops at 7. A 200-pixel name in a 180-pixel label
    // tries 8, then 7, and keeps 7 even if it still overflows.
    while (font.pixelSize() > 7 && QFontMetrics(font).horizontalAdvance(name) > SectLabel->width())
        font.setPixelSize(font.pixelSize() - 1);
    SectLabel->setFont(font);
    SectLabel->setText(name);
}

int TGraphForm::curveOfClass(int itemClass) const {
    // A class outside the map gives -1. So does a mapped curve number that is not below
    // CurveCount, including the map's -1 entries.
    if (itemClass < 0 || itemClass >= int(CurveOfClass.size())) return -1;
    const int curve = CurveOfClass[std::size_t(itemClass)];
    return curve < State.Curves.CurveCount ? curve : -1;
}

bool TGraphForm::insidePlot(int x, int y) const {
    // The plot area is the widget less its four rims, edges included.
    return x >= XYGraph->LRim() && x <= XYGraph->width() - XYGraph->RRim() && y >= XYGraph->TRim() &&
           y <= XYGraph->height() - XYGraph->BRim();
}

int TGraphForm::classOfItemNear(int x, int y) const {
    // The item nearest the mouse in world coordinates gives its class. With no items at all the
    // result is -1.
    const std::optional<std::size_t> item = XYGraph->nearestItem(XYGraph->mouseToWorld(QPointF(x, y)));
    return item ? XYGraph->items()[*item].itemClass : -1;
}

void TGraphForm::GraphSelect() {
    // A class that maps to no curve clears the pick instead of selecting anything.
    const int curve = curveOfClass(SelectedClass);
    if (curve < 0) {
        SelectedClass = -1;
        return;
    }
    // The shared shape name is what SelectCurrent later matches against the curve names.
    MainForm.SetShapeName(State.Curves.CurveNames[std::size_t(curve)]);
    // The Sections form reads and checks the section before the marks appear.
    sendMessage(MainForm.form(TabRole::Sections), UM_UPDATEPROPERTIES);
    ClassInc();
    MarkClass = XYGraph->ClassDefault();
    const steel::Curve& points = activeCurveView()->Points[std::size_t(curve)];
    // Point 0 gets no mark, so a pick adds CurvePointCount - 1 marks. That is the most
    // GraphDeSelect removes.
    for (int j = 1; j < steel::CurvePointCount; ++j)
        XYGraph->markAt(kMarkKind, points[std::size_t(j)].x, points[std::size_t(j)].y);
    // The curve and its marks both take the pick colour.
    XYGraph->setClassColour(MarkClass, kPickColour);
    XYGraph->setClassColour(SelectedClass, kPickColour);
    XYGraph->update();
}

void TGraphForm::GraphDeSelect() {
    if (SelectedClass == -1) return;
    XYGraph->setClassColour(SelectedClass, kCurveColour);
    // Lowering the default class undoes the ClassInc made by GraphSelect.
    XYGraph->SetClassDefault(XYGraph->ClassDefault() - 1);
    // The marks are the last items of the list.
    for (int k = 1; k < steel::CurvePointCount && !XYGraph->items().empty(); ++k) {
        const chart::Item& last = XYGraph->items()[XYGraph->items().size() - 1];
        if (last.kind != chart::ItemKind::Mark || last.itemClass != MarkClass) break;
        XYGraph->removeLastItem();
    }
    SelectedClass = -1;
    MarkClass = -1;
    MainForm.SetShapeName(QString());
}

void TGraphForm::GraphMouseDown(int x, int y) {
    MouseIsDown = true;
    // Every press arms a new pan, so the first move of a drag sets the anchor instead of moving
    // the view.
    PanStart = true;
    // While panning or while a chart tool is active, a press does not pick anything.
    if (PanMode || XYGraph->MouseAction() != chart::maNone) return;
    GraphDeSelect();
    const int c = classOfItemNear(x, y);
    // GraphDeSelect has already run. A press on empty space, window or design lines, marks, or a
    // class with no curve therefore leaves nothing picked.
    if (c == -1 || c == WindowLinesClass || c == MarkClass || c == DesignLinesClass || curveOfClass(c) < 0) return;
    SelectedClass = c;
    GraphSelect();
}

void TGraphForm::GraphMouseMove(int x, int y) {
    if (XYGraph->MouseAction() == chart::maNone && !PanMode) {
        if (insidePlot(x, y)) {
            const int c = classOfItemNear(x, y);
            if (c == -1) return;
            const int curve = curveOfClass(c);
            // Entering a new curve's class shows its name and colours it red, unless it is the
            // picked curve. The previous hovered curve gets its plain colour back, unless it is
            // the pick.
            if (c != HoverClass && c != WindowLinesClass && c != DesignLinesClass && curve >= 0) {
                showSectionName(State.Curves.CurveNames[std::size_t(curve)]);
                if (c != SelectedClass) XYGraph->setClassColour(c, kHoverColour);
                if (HoverClass != -1 && HoverClass != SelectedClass) XYGraph->setClassColour(HoverClass, kCurveColour);
                HoverClass = c;
            }
            XYGraph->update();
        } else if (HoverClass != -1 && HoverClass != SelectedClass) {
            XYGraph->setClassColour(HoverClass, kCurveColour);
            XYGraph->update();
            HoverClass = -1;
        }
        return;
    }
    // Panning only follows a drag while the button is down inside the plot.
    if (!PanMode || !MouseIsDown || !insidePlot(x, y)) return;
    const QPointF world = XYGraph->mouseToWorld(QPointF(x, y));
    if (PanStart) {
        PanAnchorX = world.x();
        PanAnchorY = world.y();
        PanStart = false;
        return;
    }
    // Example: with the anchor at x = 5 and the mouse now at x = 6, dx = 1. An x range of 2..12
    // with extents from 0 moves to 1..11, which puts world 5 back under the mouse.
    const double dx = world.x() - PanAnchorX;
    const double dy = world.y() - PanAnchorY;
    chart::Range r = XYGraph->range();
    const steel::ViewLimits extents = activeCurveView()->Extents;
    // An axis whose lower limit would reach its extent stays where it is.
    if (r.loX - dx > extents.LoX) {
        r.loX -= dx;
        r.hiX -= dx;
    }
    if (r.loY - dy > extents.LoY) {
        r.loY -= dy;
        r.hiY -= dy;
    }
    // The chart keeps the ranges exactly as set, so the grabbed point is
    // under the mouse again and the anchor stays valid.
    XYGraph->setRange(r.loX, r.loY, r.hiX, r.hiY);
    SetAxes(r.loX, r.loY, r.hiX, r.hiY);
}

void TGraphForm::GraphMouseUp(int, int) {
    MouseIsDown = false;
    const chart::MouseActionKind action = XYGraph->MouseAction();
    const chart::Range r = XYGraph->range();
    // A window zoom is complete on the second release and a drag zoom on release. Either way the
    // chart's new range is stored as the view shown.
    if (action == chart::maZoomWindPos) {
        ++ZoomWinClicks;
        if (ZoomWinClicks == 2) SetAxes(r.loX, r.loY, r.hiX, r.hiY);
    } else if (action == chart::maZoomDrag) {
        SetAxes(r.loX, r.loY, r.hiX, r.hiY);
    }
    // The chart action is kept only between the two window clicks. PanMode ends on any release, so
    // each pan needs the Pan button again.
    if (action != chart::maZoomWindPos || ZoomWinClicks >= 2) XYGraph->SetMouseAction(chart::maNone);
    PanMode = false;
}

void TGraphForm::Redraw() {
    // A redraw drops the pick. The selection message picks it again from the shape name.
    SelectedClass = -1;
    DrawCurves(activeView());
}

void TGraphForm::SelectCurrent() {
    const std::vector<GraphModeButton>& buttons = description.modeButtons;
    if (!buttons.empty()) {
        // A view the current table cannot have gives way to the start view.
        const GraphModeButton& down = buttons[std::size_t(activeButton())];
        // A button without an availability test counts as always available.
        if (down.available && !down.available(State)) {
            pressButton(description.startButton);
            redrawKeepingPick(buttons[std::size_t(description.startButton)].view);
        }
        for (std::size_t k = 0; k < buttons.size(); ++k)
            if (buttons[k].available) ModeButtons[k]->setEnabled(buttons[k].available(State));
    }
    for (int i = 0; i < State.Curves.CurveCount; ++i) {
        // Only the first curve named like the current section is picked. With no match the pick
        // stays as it was.
        if (State.Curves.CurveNames[std::size_t(i)] != State.ShapeName) continue;
        const int curveClass = ClassOfCurve[std::size_t(i)];
        // A curve drawn before the section was chosen has no class to pick.
        if (curveClass == -1) return;
        GraphDeSelect();
        SelectedClass = curveClass;
        GraphSelect();
        return;
    }
}

void TGraphForm::SaveState() {
    // Writes the pressed button's graph mode into the record. Without mode buttons the record's
    // mode is left alone.
    if (!description.modeButtons.empty())
        State.Config.GraphMode = description.modeButtons[std::size_t(activeButton())].graphMode;
}

// Loading a record changes nothing here. A form with modeFromRecordOnShow reads the mode in
// showEvent instead.
void TGraphForm::LoadState() {}

// The form starts hidden and parentless, as every TChildForm does, until it is placed over the
// page control.
TChildForm* createGraphForm(FormHost& mainForm) { return new TGraphForm(mainForm); }

}  // namespace frame

#include "moc_Graph.cpp"
