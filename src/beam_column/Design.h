#pragma once
// The Input tab of the beam-column program: the factored loads, the
// unsupported lengths and the yield strength, each in a TLimitScroll, beside
// the member diagram, which shows the picture of the input under the mouse
// pointer. Every change is written at once into the design state, marks the
// Sections or Graph tab out of date and re-checks the selected section.
#include "frame/InputForm.h"

#include <QString>

class QGroupBox;
class QLabel;
class QFrame;
class TLimitScroll;

namespace beam_column {

// Names of the diagram pictures beside the program. The per-family pictures
// are DiagramPrefix + suffix ("bcw" + "def.bmp"); the load overlays are shared
// by every family and drawn over the family's default picture.
inline constexpr const char* kLengthXPictureSuffix = "klx.bmp";
inline constexpr const char* kLengthYPictureSuffix = "kly.bmp";
inline constexpr const char* kCfOverlay = "bccf.bmp";
inline constexpr const char* kMfxOverlay = "bcmfx.bmp";
inline constexpr const char* kMfyOverlay = "bcmfy.bmp";

class TDesignForm : public frame::TInputForm {
    Q_OBJECT
public:
    explicit TDesignForm(frame::FormHost& mainForm);

    QGroupBox* MomentGroup = nullptr;
    QLabel* Label3 = nullptr;
    TLimitScroll* CfScroll = nullptr;
    QLabel* Label1 = nullptr;
    TLimitScroll* Mfx1Scroll = nullptr;
    QLabel* Label2 = nullptr;
    TLimitScroll* Mfy1Scroll = nullptr;
    QGroupBox* LengthGroup = nullptr;
    TLimitScroll* LxScroll = nullptr;
    TLimitScroll* LyScroll = nullptr;
    QGroupBox* MatGroup = nullptr;
    TLimitScroll* FyScroll = nullptr;
    QFrame* Panel1 = nullptr;

    void FormCreate();
    void ShowDefaultDiagram() override;

    void CfScrollChange(QObject* Sender);
    void MfxScrollChange(QObject* Sender);
    void MfyScrollChange(QObject* Sender);
    void LxScrollChange(QObject* Sender);
    void LyScrollChange(QObject* Sender);
    void FyScrollChange(QObject* Sender);

    // Mouse moves, in the coordinates of the control they are bound to.
    void ShtMouseMove(int X, int Y) override;
    void CfMouseMove(int X, int Y);
    void MfxMouseMove(int X, int Y);
    void MfyMouseMove(int X, int Y);
    void ForceMouseMove(int X, int Y);
    void LxMouseMove(int X, int Y);
    void LyMouseMove(int X, int Y);
    void LMouseMove(int X, int Y);
    void FyMouseMove(int X, int Y);

protected:
    int diagramMode() const override;

private:
    void createComponents();
};

frame::TChildForm* createDesignForm(frame::FormHost& mainForm);

}  // namespace beam_column
