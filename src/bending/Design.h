#pragma once
// The Input tab of the bending program: the maximum moment about x, the
// moment about y, the laterally unsupported length and the yield strength,
// each in a TLimitScroll, beside the member diagram, which shows the picture
// of the input under the mouse pointer. Every change is written at once into
// the design state, marks the Select or Graph tab out of date and re-checks
// the selected section.
#include "frame/InputForm.h"

#include <QString>

class QGroupBox;
class QLabel;
class QFrame;
class TLimitScroll;

namespace bending {

// The picture names beside the program. Family pictures are DiagramPrefix +
// suffix ("bw" + "def.bmp"); the two moment overlays serve every family.
inline constexpr const char* kSupportPictureSuffix = "spt.bmp";
inline constexpr const char* kMfxOverlay = "bmx.bmp";
inline constexpr const char* kMfyOverlay = "bmy.bmp";

class TDesignForm : public frame::TInputForm {
    Q_OBJECT
public:
    explicit TDesignForm(frame::FormHost& mainForm);

    QGroupBox* MomentGroup = nullptr;
    QLabel* Label1 = nullptr;
    TLimitScroll* Mfx1Scroll = nullptr;
    QLabel* Label2 = nullptr;
    TLimitScroll* MfyScroll = nullptr;
    QGroupBox* LengthGroup = nullptr;
    TLimitScroll* LyScroll = nullptr;
    QGroupBox* MatGroup = nullptr;
    TLimitScroll* FyScroll = nullptr;
    QFrame* Panel1 = nullptr;

    void FormCreate();
    void ShowDefaultDiagram() override;

    void Mfx1ScrollChange();
    void MfyScrollChange();
    void LyScrollChange();
    void FyScrollChange();

    void ShtMouseMove(int X, int Y) override;
    void MfMouseMove(int X, int Y);
    void MfxMouseMove(int X, int Y);
    void MfyMouseMove(int X, int Y);
    void LyMouseMove(int X, int Y);
    void FyMouseMove(int X, int Y);

protected:
    int diagramMode() const override;

private:
    void createComponents();
};

frame::TChildForm* createDesignForm(frame::FormHost& mainForm);

}  // namespace bending
