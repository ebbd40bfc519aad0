#pragma once
// The Graph tab of every design program: the candidate curves of one view on
// a chart, the view buttons of the program, zoom and pan tools, the name of
// the curve under the mouse, and picking a curve, which selects its section
// in the whole program. What differs between the programs comes from the
// program description (GraphDescription, graphViews); the picture itself is
// drawCurvePicture's.
#include "frame/CurveDrawing.h"
#include "frame/Global.h"

#include <array>
#include <cstdint>
#include <vector>

class QFrame;
class QLabel;
class QToolButton;
class QButtonGroup;

namespace chart {
class ChartWidget;
}

namespace frame {

class TGraphForm : public TChildForm {
    Q_OBJECT
public:
    explicit TGraphForm(FormHost& mainForm);

    chart::ChartWidget* XYGraph = nullptr;
    QFrame* Panel1 = nullptr;
    QWidget* ToolBar1 = nullptr;
    QFrame* Panel3 = nullptr;
    QLabel* SectLabel = nullptr;
    QToolButton* ZoomExtButton = nullptr;
    QToolButton* ZoomInButton = nullptr;
    QToolButton* ZoomOutButton = nullptr;
    QToolButton* ZoomDynButton = nullptr;
    QToolButton* ZoomWinButton = nullptr;
    QToolButton* PanButton = nullptr;
    // The program's view buttons, in the order of its description.
    std::vector<QToolButton*> ModeButtons;
    // The view button of that object name ("CButton"), or null.
    QToolButton* modeButton(const QString& name) const;

    // Chart classes (-1 = none).
    int SelectedClass = 0;
    int MarkClass = 0;
    int HoverClass = 0;
    int ZoomWinClicks = 0;
    // From the last drawing.
    std::array<int, steel::CurveSlots> CurveOfClass;
    std::array<int, steel::CurveSlots> ClassOfCurve;
    int WindowLinesClass = -1;
    int DesignLinesClass = -1;

    // Index of the down view button, and the view it shows.
    int activeButton() const;
    int activeView() const;

    // Draws view `view` (an index into the program's graphViews) and fits or
    // restores its limits.
    void DrawCurves(int view);
    void SetAxes(double loX, double loY, double hiX, double hiY);
    void SetLimits(double loX, double loY, double hiX, double hiY);
    void ClassInc();

    void ZoomExtClick();
    void ZoomInClick();
    void ZoomOutClick();
    void ZoomDragClick();
    void ZoomWinClick();
    void PanClick();
    // A click of view button `index`.
    void ModeClick(int index);

    void GraphMouseMove(int x, int y);
    void GraphMouseDown(int x, int y);
    void GraphMouseUp(int x, int y);
    void GraphSelect();
    void GraphDeSelect();

    void Redraw();
    void SelectCurrent();
    void SaveState();
    void LoadState();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void createToolBar();
    steel::CurveView* activeCurveView();
    GraphView viewData(int view) const;
    bool insidePlot(int x, int y) const;
    int classOfItemNear(int x, int y) const;
    int curveOfClass(int itemClass) const;
    void showSectionName(const QString& name);
    void pressButton(int index);
    void redrawKeepingPick(int view);

    const GraphDescription& description;
    QButtonGroup* modeGroup = nullptr;
    // Extents and saved view of a program that gives the graph no data.
    steel::CurveView spareView;

    bool PanMode = false;
    bool MouseIsDown = false;
    bool PanStart = false;
    double PanAnchorX = 0;
    double PanAnchorY = 0;
};

TChildForm* createGraphForm(FormHost& mainForm);

}  // namespace frame
