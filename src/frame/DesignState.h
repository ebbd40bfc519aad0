#pragma once
// The working state of the open design case. The main window owns one and
// hands it to every form; the forms read and write its members directly and
// tell each other about changes through the window messages. Everything runs
// on the GUI thread, so nothing here is locked.
//
// The members carry the names the design programs share; each program uses
// the inputs it has (the beam-column program Cf, moments, Lx, Ly, Kx, Ky;
// the compression program Cf and three effective lengths; the bending
// program moments, L and kappa) and leaves the others alone.
#include "frame/ConfigRecord.h"
#include "frame/CriteriaWindow.h"
#include "steel/ColumnCurve.h"
#include "steel/CurveStore.h"
#include "steel/Section.h"

#include <QMap>
#include <QString>

#include <cstdint>
#include <vector>

namespace frame {

struct ProgramDescription;

struct DesignState {
    DesignState();
    // The state of a fresh start of `program`: its default record with the
    // working variables and report header taken from it, and its curve views.
    explicit DesignState(const ProgramDescription& program);

    // The design record of the open case. Forms write into Config only when
    // a save asks them to.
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
    double DesignCf = 0;
    double DesignMfx = 0;
    double DesignMfxMin = 0;
    double DesignMfy = 0;
    double DesignMfyMin = 0;
    double DesignLx = 0;
    double DesignLy = 0;
    double DesignL = 0;  // laterally unsupported length of a bending member
    double DesignKx = 0;
    double DesignKy = 0;
    double DesignKLx = 0;  // effective lengths of a compression member
    double DesignKLy = 0;
    double DesignKLz = 0;
    double DesignFy = 0;
    double DesignKappa = 0;
    double DesignKappaX = 0;
    double DesignKappaY = 0;
    double DesignOmega1X = 0;
    double DesignOmega2X = 0;
    double DesignOmega1Y = 0;

    // How the Factors tab obtained the omega factors.
    std::int32_t Omega1CaseX = 1;
    std::int32_t Omega1CaseY = 1;
    std::int32_t Omega2CaseX = 1;

    // What the user chose and entered on the moment-gradient tab. Kappa, the
    // automatic omegas, their case codes and the signed minimum end moments
    // are derived from these and the maximum moments by the program's rules
    // (ProgramDescription::deriveValues), never read from a form.
    double MfxMinEntry = 0;  // minimum end moments as entered, kN m, never negative
    double MfyMinEntry = 0;
    bool SingleCurvatureX = true;
    bool SingleCurvatureY = true;
    bool MomentBetweenSupports = false;
    bool FlangeUnsupported = false;  // bending: compression flange free at one end
    std::int32_t LoadCaseX = 1;      // 1 no transverse loads, 2 distributed, 3 concentrated
    std::int32_t LoadCaseY = 1;
    bool KappaAuto = true;  // bending: kappa from the end moments, else as entered
    bool Omega1XAuto = true;
    bool Omega2XAuto = true;
    bool Omega1YAuto = true;

    // Material and design constants.
    double ModulusE = 200000;
    double ModulusG = 77000;
    double Phi = 0.9;
    double ExponentN = steel::kColumnCurveExponent;
    // Gap between the two members of a double section (mm).
    double MemberGap = 0;

    // Current shape table and section.
    QString ShapeTableName;
    QString ShapeCode;
    QString ShapeType;
    QString DiagramPrefix;
    // The index row's map: map column ("Area", "rx" ...) -> shape-table column.
    QMap<QString, QString> ColumnMap;
    bool ClassHTable = false;
    QString ShapeName;
    steel::Section SectionProperties;
    std::int32_t AxialClass = 1;
    std::int32_t FlexuralClass = 1;
    bool ShapeSelected = false;
    bool SectionOK = true;

    // Change flags.
    bool SectionsDirty = true;
    bool GraphDirty = true;  // never cleared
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
    CriteriaWindow KLxWindow;
    CriteriaWindow KLyWindow;
    bool CfWindowChanged = true;
    bool MfxWindowChanged = true;
    bool MfyWindowChanged = true;
    bool LyWindowChanged = true;
    bool KLWindowChanged = true;
    bool SectionsFirstShow = true;

    // The candidate curves of the last computation.
    steel::CurveStore Curves;

    // What the last filled report was made for: the Check tab rebuilds its
    // report only when one of these differs from the state. "{Shape}" names
    // no section, so the first report is always built.
    struct ReportCacheValues {
        QString SectionName = QStringLiteral("{Shape}");
        QString TableName;
        std::vector<double> Values;
    };
    ReportCacheValues ReportCache;
};

// The design inputs from a record's slots, through the program's input
// table, then the program's own completion. `fromOld` for an old record. New
// inputs: the curves are due again. The values derived from them follow when
// the moment-gradient tab loads the record.
void copyWorkingVariables(DesignState& state, const ProgramDescription& program, const TConfigRecord& record,
                          bool fromOld = false);
// Report header texts and print margins from a record.
void copyReportHeader(DesignState& state, const TConfigRecord& record);
// UseMetric and the shape table's name column that goes with it.
void setUseMetric(DesignState& state, bool useMetric);

}  // namespace frame
