#pragma once
// The Factors tab of the beam-column program: the effective length factors,
// and for the moment gradient about each axis the transverse-load case, the
// minimum end moment with its curvature, kappa, and the omega factors, each
// computed automatically unless its Auto box is cleared and a value entered.
//
// Every change goes into the design state at once, where the program's rules
// derive kappa and the automatic factors, and re-checks the selected section. Check boxes and radio buttons run their
// click handlers whenever their state changes, by the user or by the program (a radio button only when it becomes
// checked), so loading a record replays the handlers of the controls it changes.
#include "frame/Global.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QShowEvent;
class TLimitScroll;

namespace beam_column {

class TOptionForm : public frame::TChildForm {
    Q_OBJECT
public:
    explicit TOptionForm(frame::FormHost& mainForm);

    QGroupBox* GroupBox3 = nullptr;  // effective length factor for Lx
    TLimitScroll* KxScroll = nullptr;
    QGroupBox* GroupBox4 = nullptr;  // effective length factor for Ly
    TLimitScroll* KyScroll = nullptr;

    QGroupBox* GroupBox2 = nullptr;  // moments about x
    QWidget* Panel1 = nullptr;
    QRadioButton* TransRadioX = nullptr;
    QRadioButton* DistRadioX = nullptr;
    QRadioButton* ConcRadioX = nullptr;
    QCheckBox* MidCheckX = nullptr;
    QLabel* Label1 = nullptr;
    QRadioButton* SCurveRadioX = nullptr;
    QRadioButton* DCurveRadioX = nullptr;
    TLimitScroll* Mfx2Scroll = nullptr;
    QLabel* Label2 = nullptr;
    TLimitScroll* Omega1ScrollX = nullptr;
    QCheckBox* Omega1CheckX = nullptr;
    TLimitScroll* Omega2ScrollX = nullptr;
    QCheckBox* Omega2CheckX = nullptr;

    QGroupBox* GroupBox1 = nullptr;  // moments about y
    QWidget* Panel2 = nullptr;
    QRadioButton* TransRadioY = nullptr;
    QRadioButton* DistRadioY = nullptr;
    QRadioButton* ConcRadioY = nullptr;
    QLabel* Label5 = nullptr;
    QRadioButton* SCurveRadioY = nullptr;
    QRadioButton* DCurveRadioY = nullptr;
    TLimitScroll* Mfy2Scroll = nullptr;
    QLabel* Label6 = nullptr;
    TLimitScroll* Omega1ScrollY = nullptr;
    QCheckBox* Omega1CheckY = nullptr;

    void FormCreate();
    // Each time the tab is shown: the minimum end moments limited to the
    // maximum moments, kappa and the automatic omegas recomputed, the check.
    void FormShow();
    void SaveState();
    void LoadState();
    void LoadFactors();

    // Kappa, the automatic omegas and the case codes derived into the state
    // by the program's rules from the tab's switches and the moments, and
    // shown.
    void CalcFactors();
    // The automatic factors of the state in their controls.
    void ShowFactors();
    void CheckOK();

    void KxScrollChange();
    void KyScrollChange();
    void Omega1ChangeX();
    void Omega1ChangeY();
    void Omega2ChangeX();
    void Mfx2ScrollChange();
    void Mfy2ScrollChange();
    void SCurveClickX();
    void DCurveClickX();
    void SCurveClickY();
    void DCurveClickY();
    void TransClickX();
    void DistClickX();
    void ConcClickX();
    void TransClickY();
    void DistClickY();
    void ConcClickY();
    void MidClickX();
    void Omega1ClickX();
    void Omega1ClickY();
    void Omega2ClickX();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CreateControls();
    void checkIfDirty();
    // The switches of the tab into the state.
    void takeSwitches();
    // A switch or entry changed: the factors follow, then the check.
    void factorsChanged();
    void enableMinMomentX();
};

frame::TChildForm* createOptionForm(frame::FormHost& mainForm);

}  // namespace beam_column
