#pragma once
// The working state of the open design case of the beam-column program. The
// main window owns one and hands it to every form; the forms read and write
// its members directly and tell each other about changes through the window
// messages. Everything runs on the GUI thread, so nothing here is locked.
#include "frame/ConfigRecord.h"
#include "steel/CurveStore.h"

#include <QString>

#include <array>
#include <cstdint>

namespace frame {

// A design-quantity window of the selection criteria: the range the criterion
// of that kind allows.
struct CriteriaWindow {
    double Low = 0;
    double High = 0;
};

struct DesignState {
    DesignState();

    // The design record of the open case and the program's start record.
    // Forms write into Config only when a save asks them to.
    TConfigRecord Config;

    // Paths and file state. ExePath and WorkDir end with a separator.
    QString ExePath;
    QString WorkDir;
    bool IsUntitled = true;
    std::int32_t PrevPage = 0;
    bool DatabaseOK = true;
    bool UseMetric = true;
    QString NameField = QStringLiteral("Designation");

    // Design inputs (kN, kN m, mm, MPa). DesignMfxMin and DesignMfyMin are
    // negative for single curvature.
    double DesignCf = 6000;
    double DesignMfx = 4000;
    double DesignMfxMin = 0;
    double DesignMfy = 0;
    double DesignMfyMin = 0;
    double DesignLx = 10000;
    double DesignLy = 5000;
    double DesignKx = 1.0;
    double DesignKy = 1.0;
    double DesignFy = 350;
    double DesignKappaX = 0;
    double DesignKappaY = 0;
    double DesignOmega1X = 0.6;
    double DesignOmega2X = 1.75;
    double DesignOmega1Y = 0.6;

    // How the Factors tab obtained the omega factors.
    std::int32_t Omega1CaseX = 1;
    std::int32_t Omega1CaseY = 1;
    std::int32_t Omega2CaseX = 1;

    // Material and design constants.
    double ModulusE = 200000;
    double ModulusG = 77000;
    double Phi = 0.9;
    double ExponentN = 1.34;

    // Current shape table and section.
    QString ShapeTableName;
    QString ShapeCode;
    QString ShapeType;
    QString DiagramPrefix;
    // Columns holding Area, rx, ry, Depth, Width, t, w, b/t, h/w, Ix, Sx, Zx,
    // Iy, Sy, Zy, J, Cw.
    std::array<QString, 17> ColumnMap;
    bool ClassHTable = false;
    QString ShapeName;
    // A, rx, ry, d, b, t, w, b/t, h/w, Ix, Sx, Zx, Iy, Sy, Zy, J, Cw.
    std::array<double, 17> SectionProperties{};
    std::int32_t AxialClass = 1;
    std::int32_t FlexuralClass = 1;
    bool ShapeSelected = false;
    bool SectionOK = true;

    // Change flags.
    bool SectionsDirty = true;
    bool GraphDirty = true;  // never cleared in this program
    bool ReportHeaderChanged = false;

    // Report header and print margins (cm).
    QString ReportCompany;
    QString ReportProjectName;
    QString ReportProjectArea;
    QString ReportAuthor;
    QString ReportChecker;
    double MarginLeft = 3.8;
    double MarginTop = 2.0;
    double MarginRight = 2.0;
    double MarginBottom = 2.6;

    // Criteria windows and their change flags; the Sections form keeps them.
    CriteriaWindow CfWindow;
    CriteriaWindow MfxWindow;
    CriteriaWindow MfyWindow;
    CriteriaWindow LxWindow;
    CriteriaWindow LyWindow;
    bool MfxWindowChanged = true;
    bool MfyWindowChanged = true;
    bool LyWindowChanged = true;
    bool SectionsFirstShow = true;

    // The candidate curves of the last computation, one view per quantity the
    // program draws: here Cr, Mrx and Mry. A program with other views resizes it.
    steel::CurveStore Curves{3};

    // What the last filled report was made for: the Check tab rebuilds its
    // report only when one of these differs from the state. "{Shape}" names
    // no section, so the first report is always built.
    struct ReportCacheValues {
        QString SectionName = QStringLiteral("{Shape}");
        QString TableName;
        // DesignCf, DesignMfx, DesignMfy, DesignLx, DesignLy, DesignKx,
        // DesignKy, DesignOmega1X, DesignOmega2X, DesignOmega1Y, ExponentN, DesignFy.
        std::array<double, 12> Values{};
    };
    ReportCacheValues ReportCache;
};

// Design inputs and case codes from a record's values: the inputs from the
// slots' Value fields, the minimum end moments negated for single curvature,
// the omega case codes from the load cases and the moment-position switch.
void copyWorkingVariables(DesignState& state, const TConfigRecord& record);
// Report header texts and print margins from a record.
void copyReportHeader(DesignState& state, const TConfigRecord& record);
// UseMetric and the shape table's name column that goes with it.
void setUseMetric(DesignState& state, bool useMetric);

}  // namespace frame
