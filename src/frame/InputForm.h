#pragma once
// What the Input tabs of the design programs share: the design inputs in
// their value-entry controls, loaded from and saved to the record through the
// program's input table, the quick check after each change, and the member
// diagram beside them, which shows the picture of the input under the mouse
// pointer. Each program's Input tab derives from it and adds its controls,
// pictures and the split of its group boxes between their inputs.
#include "frame/Global.h"

#include <QString>

#include <functional>
#include <utility>
#include <vector>

class QGroupBox;
class TLimitScroll;

namespace frame {

class TImageView;

class TInputForm : public TChildForm {
    Q_OBJECT
public:
    // Answers UM_SAVESTATE, UM_LOADSTATE and UM_SHOWDEFAULTDIAGRAM.
    explicit TInputForm(FormHost& mainForm);

    TImageView* ImageView = nullptr;

    virtual void LoadInputs();
    void SaveState();
    void LoadState();
    virtual void ShowDefaultDiagram() = 0;
    void CheckOK();

    // The mouse over the form's free surface.
    virtual void ShtMouseMove(int X, int Y) = 0;

    virtual void ShowDiagram(const QString& FileName, int Highlight);

    // The Sections form has opened a shape table (ShapeCode, ShapeType and
    // DiagramPrefix are its own now): the diagram shows the new family's
    // member at once, however the table changed, a case file opened included.
    void ShapeTableOpened();
    void ShowDiagramOverlay(const QString& BaseName, const QString& OverlayName, int Highlight);

    bool pictureFailed() const;
    const QString& currentPicture() const;

protected:
    // The label layout for the pictures of the current family.
    virtual int diagramMode() const = 0;

    // A user change of an input: the state follows it, then the quick check.
    void inputChanged(const TLimitScroll& scroll);

    // DiagramPrefix + suffix, and a picture every family shares, beside the program.
    QString familyPicture(const char* suffix) const;
    // The pictures every family has: the member as loaded, and its material.
    static constexpr const char* kDefaultPictureSuffix = "def.bmp";
    static constexpr const char* kMaterialPictureSuffix = "mat.bmp";
    QString programPicture(const char* name) const;

    // Mouse moves over the control go to `handler`, in its coordinates.
    static void routeMouseMoves(TLimitScroll* scroll, std::function<void(int, int)> handler);
    // Moves over the group box (or passed up to it from a control inside) go
    // to `handler` and stop there, so that ShtMouseMove sees only the form's
    // free surface.
    void routeMouseMoves(QGroupBox* group, std::function<void(int, int)> handler);

    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<std::pair<QObject*, std::function<void(int, int)>>> GroupMoves;
};

}  // namespace frame
