#pragma once
// What a design program tells the shared Graph tab: the static part (its view
// buttons, captions and layout) and, for each drawing, the data of every view
// taken from the design state (which curves, which window and design lines,
// under which rules). The form and the drawing are the same code for every
// program; only these values differ.
#include "frame/CriteriaWindow.h"

#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>
#include <vector>

namespace frame {

struct DesignState;

// The horizontal lines of a view's load window (from x = 0 to xmax).
enum class LoadWindowRule {
    BothWhenUpperFits,         // both lines, only when the upper bound is within ymax
    LowerAlwaysUpperWhenFits,  // the lower line always, the upper one within ymax
};

// The vertical lines of a view's length window (from y = 0 to ymax).
enum class LengthWindowRule {
    None,
    LowerAlwaysUpperWhenFits,  // the lower line always, the upper one within xmax
    BothWhenUpperFits,         // both lines, only when the upper bound is within xmax
};

// The design lines: a vertical line at the design length, a horizontal line
// at the design load and a mark of kind 8 where they meet.
enum class DesignLinesRule {
    // Vertical line when the length is within xmax; horizontal line and mark
    // when the load is within ymax.
    LoadWhenItFits,
    // Horizontal line always; vertical line and mark when the length is
    // within xmax.
    LoadAlways,
};

// Where a fitted view starts on the ordinate.
enum class FitFloor {
    Zero,
    SmallestDrawn,  // the smallest ordinate of the drawn curves
};

// One view of the graph as the next drawing shows it. Every value is in the
// view's world units: moments already multiplied by the curve store's
// MomentScale.
struct GraphView {
    int curveView = 0;        // index into CurveStore::Views
    QString ordinateCaption;  // empty: the chart keeps the caption it has
    CriteriaWindow loadWindow;
    LoadWindowRule loadWindowRule = LoadWindowRule::BothWhenUpperFits;
    CriteriaWindow lengthWindow;
    LengthWindowRule lengthWindowRule = LengthWindowRule::LowerAlwaysUpperWhenFits;
    double designLength = 0;
    double designLoad = 0;
    DesignLinesRule designLinesRule = DesignLinesRule::LoadWhenItFits;
    FitFloor fitFloor = FitFloor::Zero;
};

// "(N m)" after `prefix` when the moments are stored in N m (scale exactly
// 1000), else "(kN m)": "Mx (kN m)".
QString momentCaption(const QString& prefix, double momentScale);

// A view button of the tool bar. Buttons follow the six tools two to a row
// after a gap; exactly one is down.
struct GraphModeButton {
    QString name;       // object name, e.g. "CButton"
    QString glyph;      // the short text drawn on the button
    QString hint;       // "Short | Long"
    int graphMode = 1;  // what the design record's GraphMode stores for it
    int view = 0;       // index into the program's graphViews()
    // Whether the current table can have this view; unset: always. A button
    // that becomes unavailable while down gives way to the start button.
    std::function<bool(const DesignState&)> available;
};

struct GraphDescription {
    QString abscissaCaption;
    QString ordinateCaption;  // until the first drawing sets one
    // Where the tab places its parts; a program may change them.
    QRect chart{4, 8, 520, 343};     // XYGraph in the form
    QRect panel1{530, 8, 81, 317};   // holds ToolBar1
    QPoint toolBar{18, 6};           // ToolBar1 in Panel1
    QRect panel3{530, 330, 81, 21};  // holds SectLabel
    QPoint sectLabel{2, 5};          // SectLabel's place in Panel3 (the label spans the panel's width)
    Qt::Alignment sectLabelAlignment = Qt::AlignHCenter;
    std::vector<GraphModeButton> modeButtons;
    int startButton = 0;  // down when the form is created
    // Each showing of the tab sets the buttons from the record's GraphMode,
    // a value that no button stores giving `fallbackButton`.
    bool modeFromRecordOnShow = false;
    int fallbackButton = 0;
};

}  // namespace frame
