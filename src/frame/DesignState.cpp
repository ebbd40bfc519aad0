#include "frame/DesignState.h"

namespace frame {

DesignState::DesignState() : Config(beamColumnDefaults()) {
    copyWorkingVariables(*this, Config);
    copyReportHeader(*this, Config);
}

void copyWorkingVariables(DesignState& s, const TConfigRecord& r) {
    s.DesignCf = r.CfSlot.Value;
    s.DesignMfx = r.MfxSlot.Value;
    s.DesignMfy = r.MfySlot.Value;
    s.DesignLx = r.LxSlot.Value;
    s.DesignLy = r.LySlot.Value;
    s.DesignKx = r.KxSlot.Value;
    s.DesignKy = r.KySlot.Value;
    s.DesignKappaX = r.KappaX;
    s.DesignOmega1X = r.Omega1XSlot.Value;
    s.DesignOmega2X = r.Omega2XSlot.Value;
    s.DesignKappaY = r.KappaY;
    s.DesignOmega1Y = r.Omega1YSlot.Value;
    s.DesignFy = r.FySlot.Value;
    // The slots hold the size of the minimum end moment; single curvature
    // makes it negative (0 - v, so that a zero moment stays +0).
    s.DesignMfxMin = r.SingleCurvatureX != 0 ? 0.0 - r.MfxMinSlot.Value : r.MfxMinSlot.Value;
    s.DesignMfyMin = r.SingleCurvatureY != 0 ? 0.0 - r.MfyMinSlot.Value : r.MfyMinSlot.Value;
    s.Omega1CaseX = r.LoadCaseX;
    s.Omega1CaseY = r.LoadCaseY;
    s.Omega2CaseX = r.MomentBetweenSupports == 1 ? 2 : 1;
}

void copyReportHeader(DesignState& s, const TConfigRecord& r) {
    s.ReportCompany = r.Company;
    s.ReportProjectName = r.ProjectName;
    s.ReportProjectArea = r.ProjectArea;
    s.ReportAuthor = r.Author;
    s.ReportChecker = r.Checker;
    s.MarginLeft = r.PrintMargins[0];
    s.MarginTop = r.PrintMargins[1];
    s.MarginRight = r.PrintMargins[2];
    s.MarginBottom = r.PrintMargins[3];
}

void setUseMetric(DesignState& s, bool useMetric) {
    s.UseMetric = useMetric;
    s.NameField = useMetric ? QStringLiteral("Designation") : QStringLiteral("Name Imperial");
}

}  // namespace frame
