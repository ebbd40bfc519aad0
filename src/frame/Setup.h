#pragma once
// The "Report Setup" window: the five header texts of every report and the
// four print margins. OK commits the edits to the design state, Cancel throws
// them away; the margins go through a check of their own on every exit, key
// and arrow click.
#include "frame/InputLimits.h"
#include "frame/MessageDispatch.h"

#include <QDialog>

#include <array>
#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace frame {

class FormHost;
struct DesignState;

enum class UpDownButton { Up, Down };

// A pair of arrow buttons that carries a position but whose clicks are what
// counts.
class TUpDown : public QWidget {
    Q_OBJECT
public:
    explicit TUpDown(QWidget* parent = nullptr);
    int Min = 0;
    int Max = 10000;
    int Position = 5000;
    QToolButton* upButton = nullptr;
    QToolButton* downButton = nullptr;
signals:
    void clicked(frame::UpDownButton button);
};

// The next margin on the grid of tenths, up or down, kept within 0..10.
double steppedMargin(double margin, UpDownButton button);

// What a program's variant of the form changes: the first text's caption and
// edit name, whether author and checker are edited, the heights of the form,
// the margins box and the buttons, and what follows an OK that changed a
// header text (by default the Check tab's rebuild while it is shown).
struct SetupVariant {
    QString firstCaption = QStringLiteral("Company:");
    QString firstEditName = QStringLiteral("CompanyEdit");
    bool authorAndChecker = true;
    int height = 344;
    int marginsTop = 116;
    int okTop = 236;
    int cancelTop = 266;
    std::function<void()> headerChanged;
};

class TSetupForm : public QDialog, public MessageTarget {
    Q_OBJECT
public:
    // `mainForm` may be null (no report to rebuild); the design state is the
    // one the form edits.
    TSetupForm(DesignState& state, FormHost* mainForm, QWidget* parent = nullptr, SetupVariant variant = {});

    QLabel* Label9 = nullptr;
    QLineEdit* CompanyEdit = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* PNameEdit = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* PAreaEdit = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* PAuthEdit = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* PChkEdit = nullptr;
    QGroupBox* Margins = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QLineEdit* LMargEdit = nullptr;
    QLineEdit* TMargEdit = nullptr;
    QLineEdit* RMargEdit = nullptr;
    QLineEdit* BMargEdit = nullptr;
    TUpDown* UpDown4 = nullptr;
    TUpDown* UpDown2 = nullptr;
    TUpDown* UpDown1 = nullptr;
    TUpDown* UpDown3 = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;

    // The margins as edited and not yet committed, cm.
    double EditMarginLeft = 0;
    double EditMarginTop = 0;
    double EditMarginRight = 0;
    double EditMarginBottom = 0;

    void LoadFields();
    void ValidateMargin(const QString& text, double& margin, QLineEdit* edit);
    void MargUpDown(double& margin, QLineEdit* edit, UpDownButton button);

    void LMargClick(UpDownButton button);
    void TMargClick(UpDownButton button);
    void RMargClick(UpDownButton button);
    void BMargClick(UpDownButton button);
    void LMargExit();
    void TMargExit();
    void RMargExit();
    void BMargExit();

    void OnOKClick();
    void OnCancelClick();
    void SaveState();
    void LoadState();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct MarginControls {
        QLineEdit* edit;
        double* margin;
    };
    MarginControls* controlsOf(QObject* edit);
    bool keyDown(int key, double& margin, QLineEdit* edit);
    void resetUpDowns();

    DesignState& State;
    FormHost* MainForm;
    SetupVariant Variant;
    std::array<MarginControls, 4> marginControls{};
    bool validating = false;
};

}  // namespace frame
