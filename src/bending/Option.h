#pragma once
// The Options tab of the bending program: the moment gradient along the
// laterally unsupported length. The minimum end moment with single or double
// curvature gives the end-moment ratio kappa (or kappa is entered), and two
// support conditions take kappa as -1. Kappa feeds omega2 of the
// lateral-torsional resistance.
//
// Kappa is design state: the program's rule derives it from the switches and
// the entry the tab takes, and the tab shows it. Check boxes and radio
// buttons run their click handlers whenever the user changes them (a radio
// button only when it becomes checked).
#include "frame/Global.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QShowEvent;
class TLimitScroll;

namespace bending {

class TOptionForm : public frame::TChildForm {
    Q_OBJECT
public:
    explicit TOptionForm(frame::FormHost& mainForm);

    QGroupBox* GroupBox2 = nullptr;  // moments about x
    QCheckBox* MidCheck = nullptr;
    QCheckBox* SptCheck = nullptr;
    QLabel* Label1 = nullptr;
    TLimitScroll* Mfx2Scroll = nullptr;
    QRadioButton* DCurveRadio = nullptr;
    QRadioButton* SCurveRadio = nullptr;
    QLabel* Label2 = nullptr;
    TLimitScroll* KappaScroll = nullptr;
    QCheckBox* KappaCheck = nullptr;

    void FormCreate();
    // Each time the tab is shown: the minimum end moment limited to the
    // maximum moment, and an automatic kappa computed again.
    void FormShow();
    void SaveState();
    void LoadState();
    void LoadFactors();

    // The tab's switches and entry into the state, where the program's rule
    // derives DesignKappa from them and DesignMfx.
    void CalcKappa();
    void CheckOK();

    void MidClick();
    void SptClick();
    void Mfx2ScrollChange();
    void SCurveClick();
    void DCurveClick();
    void KappaClick();
    void KappaScrollChange();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CreateControls();
    bool supported() const;
    void takeSwitches();
    void applyEnabling();
    void showKappa();
    // CalcKappa, its display, the graph marked and the check.
    void updateKappa();
};

frame::TChildForm* createOptionForm(frame::FormHost& mainForm);

}  // namespace bending
