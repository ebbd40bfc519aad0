#pragma once
// The Table tab: any shape table of the section database, narrowed by up to
// three column ranges or by a typed designation; the row picked is the
// section the Report tab describes.
#include "frame/MessageDispatch.h"
#include "frame/ShapeTables.h"
#include "frame/WindowHooks.h"

#include <QWidget>

#include <memory>

namespace shape_browser {

struct BrowserState;

class TTableForm : public QWidget, public frame::MessageTarget, public frame::ShapeTablesLayout {
    Q_OBJECT
public:
    TTableForm(frame::WindowHooks& window, BrowserState& state);
    ~TTableForm() override;

    // Set by the main window; the first show puts the lists at their start.
    bool FirstShow = true;

    void FormCreate();
    void FormShow();
    void UMApplyFilter();
    void PrimaryComboChange();
    void SecondaryComboChange();
    void TertiaryComboChange();
    void OnScrollChange(QObject* Sender);
    void SearchEditChange();
    void SectComboChange();
    void ShapeCellClick();
    void ShapeTableInit(const QString& TableName);
    void ScrollBarInit();
    QString GetUnitStr(const QString& Column);
    void GetScrollRange(const QString& Column, double& Min, double& Max, double& Inc);
    QString MakeQuery(const QString& Column, double Low, double High);
    void ApplyRange(bool WithGroup);
    void ApplyFilter();
    void SearchByName();
    void NewShapeTable();
    void UpdateProperties();
    void GetProperties();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void criterionChange(const Criterion& criterion);
    frame::ScrollRange criterionRange(const QString& column);
    void showSectionCount();

    frame::WindowHooks& Window;
    BrowserState& State;
    std::unique_ptr<frame::ShapeTables> Tables;
};

}  // namespace shape_browser
