#pragma once
// The Input tab of the compression program: the factored compressive force,
// the three effective lengths and the yield strength, each in a TLimitScroll,
// beside the member diagram, which shows the picture of the input under the
// mouse pointer. Every change is written at once into the design state, marks
// the Sections or Graph tab out of date and re-checks the selected section.
#include "frame/InputForm.h"

#include <QString>

class QGroupBox;
class QFrame;
class TLimitScroll;

namespace compression {

// Picture names beside the program: DiagramPrefix + suffix, and the Cf overlay
// drawn over the family's default picture.
inline constexpr const char* kKLxPictureSuffix = "klx.bmp";
inline constexpr const char* kKLyPictureSuffix = "kly.bmp";
inline constexpr const char* kKLzPictureSuffix = "klz.bmp";
inline constexpr const char* kCfOverlay = "ccf.bmp";
inline constexpr const char* kStartPicture = "cwdef.bmp";

class TDesignForm : public frame::TInputForm {
    Q_OBJECT
public:
    explicit TDesignForm(frame::FormHost& mainForm);

    QGroupBox* GroupBox7 = nullptr;
    TLimitScroll* CfScroll = nullptr;
    QGroupBox* GroupBox8 = nullptr;
    TLimitScroll* KLxScroll = nullptr;
    TLimitScroll* KLyScroll = nullptr;
    TLimitScroll* KLzScroll = nullptr;
    QGroupBox* GroupBox9 = nullptr;
    TLimitScroll* FyScroll = nullptr;
    QFrame* Panel2 = nullptr;

    void FormCreate();
    void LoadInputs() override;
    void ShowDefaultDiagram() override;

    // Mouse moves, in the coordinates of the control they are bound to.
    void ShtMouseMove(int X, int Y) override;
    void CfMouseMove(int X, int Y);
    void KLxMouseMove(int X, int Y);
    void KLyMouseMove(int X, int Y);
    void KLzMouseMove(int X, int Y);
    void KLMouseMove(int X, int Y);
    void FyMouseMove(int X, int Y);

    // Every picture shown, the one of a newly opened table included, sets
    // whether KLz is an input.
    void ShowDiagram(const QString& FileName, int Highlight) override;

protected:
    int diagramMode() const override;

private:
    void createComponents();
    // KLz is an input of every table but the doubly symmetric ones.
    void enableKLz();
};

frame::TChildForm* createDesignForm(frame::FormHost& mainForm);

}  // namespace compression
