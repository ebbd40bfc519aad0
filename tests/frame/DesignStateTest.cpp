/*
 * Tests DesignState on its own, with no window: a state built from the beam-column program, then
 * filled by the free functions that copy a TConfigRecord into it. copyWorkingVariables maps the
 * record's slot values and flag bytes onto the Design* working fields, copyReportHeader takes the
 * header strings and margins, and setUseMetric picks the name column. Each test builds a fresh
 * state before calling these functions, so no test depends on another.
 */
#include "frame/DesignState.h"

#include "ReportHeaderCheck.h"
#include "TarvoxDescription.h"
#include "beam_column/TarvoxProgram.h"
#include "beam_column/TarvoxRecord.h"
#include "bending/KurvatRecord.h"
#include "compression/PresmoRecord.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace frame;
using beam_column::beamColumnDefaults;
using beam_column::completeOldValues;
using beam_column::repairMissingFactors;
using bending::bendingDefaults;
using compression::compressionDefaults;

namespace {
using frametest::tarvox;
}  // namespace

using testsupport::defaultReportHeader;
using testsupport::ReportHeader;
using testsupport::reportHeaderOf;

TEST(DesignState, StartsWithTheDefaultCase) {
    // A new state holds a copy of the program's default record, and its working variables mirror
    // that record's values.
    const DesignState s(tarvox());
    EXPECT_EQ(s.Config, beamColumnDefaults());

    EXPECT_TRUE(s.IsUntitled);
    EXPECT_EQ(s.PrevPage, 0);
    EXPECT_TRUE(s.DatabaseOK);
    EXPECT_TRUE(s.UseMetric);
    EXPECT_EQ(s.NameField, QStringLiteral("Designation"));

    // These equal the default beam-column inputs: Cf 6000, Mfx 4000, Lx 10000, Ly 5000, Fy 350,
    // with Kx and Ky both 1.
    EXPECT_EQ(s.DesignCf, 6000);
    EXPECT_EQ(s.DesignMfx, 4000);
    EXPECT_EQ(s.DesignMfxMin, 0);
    EXPECT_EQ(s.DesignMfy, 0);
    EXPECT_EQ(s.DesignMfyMin, 0);
    EXPECT_EQ(s.DesignLx, 10000);
    EXPECT_EQ(s.DesignLy, 5000);
    EXPECT_EQ(s.DesignKx, 1.0);
    EXPECT_EQ(s.DesignKy, 1.0);
    EXPECT_EQ(s.DesignFy, 350);
    EXPECT_EQ(s.DesignKappaX, 0);
    EXPECT_EQ(s.DesignKappaY, 0);
    EXPECT_EQ(s.DesignOmega1X, 0.6);
    EXPECT_EQ(s.DesignOmega2X, 1.75);
    EXPECT_EQ(s.DesignOmega1Y, 0.6);
    EXPECT_EQ(s.Omega1CaseX, 1);
    EXPECT_EQ(s.Omega1CaseY, 1);
    EXPECT_EQ(s.Omega2CaseX, 1);

    // The elastic and shear moduli and the resistance factor are fixed here; the record tests
    // below never set them.
    EXPECT_EQ(s.ModulusE, 200000);
    EXPECT_EQ(s.ModulusG, 77000);
    EXPECT_EQ(s.Phi, 0.9);

    // Before any section is picked: no name, nothing selected, "OK".
    EXPECT_TRUE(s.ShapeName.isEmpty());
    EXPECT_FALSE(s.ShapeSelected);
    EXPECT_TRUE(s.SectionOK);
    EXPECT_FALSE(s.ClassHTable);

    // Every dirty and changed flag starts set except ReportHeaderChanged.
    EXPECT_TRUE(s.SectionsDirty);
    EXPECT_TRUE(s.GraphDirty);
    EXPECT_FALSE(s.ReportHeaderChanged);
    EXPECT_TRUE(s.MfxWindowChanged);
    EXPECT_TRUE(s.MfyWindowChanged);
    EXPECT_TRUE(s.LyWindowChanged);
    EXPECT_TRUE(s.SectionsFirstShow);

    EXPECT_EQ(reportHeaderOf(s), defaultReportHeader());
}

TEST(DesignState, WorkingVariablesComeFromTheRecordsValues) {
    TConfigRecord r = beamColumnDefaults();
    r.CfSlot.Value = 1500;
    r.MfxSlot.Value = 320;
    r.MfySlot.Value = 45;
    r.LxSlot.Value = 7000;
    r.LySlot.Value = 3500;
    r.KxSlot.Value = 0.8;
    r.KySlot.Value = 1.2;
    r.FySlot.Value = 300;
    // Unlike the other inputs, the kappas are plain record fields rather than slots, and their
    // signs carry through unchanged.
    r.KappaX = -0.5;
    r.KappaY = 0.3;
    r.Omega1XSlot.Value = 0.7;
    r.Omega2XSlot.Value = 2.1;
    r.Omega1YSlot.Value = 0.9;
    r.MfxMinSlot.Value = 100;
    r.MfyMinSlot.Value = 20;
    r.LoadCaseX = 3;
    r.LoadCaseY = 2;

    DesignState s(tarvox());
    copyWorkingVariables(s, tarvox(), r);
    EXPECT_EQ(s.DesignCf, 1500);
    EXPECT_EQ(s.DesignMfx, 320);
    EXPECT_EQ(s.DesignMfy, 45);
    EXPECT_EQ(s.DesignLx, 7000);
    EXPECT_EQ(s.DesignLy, 3500);
    EXPECT_EQ(s.DesignKx, 0.8);
    EXPECT_EQ(s.DesignKy, 1.2);
    EXPECT_EQ(s.DesignFy, 300);
    EXPECT_EQ(s.DesignKappaX, -0.5);
    EXPECT_EQ(s.DesignKappaY, 0.3);
    EXPECT_EQ(s.DesignOmega1X, 0.7);
    EXPECT_EQ(s.DesignOmega2X, 2.1);
    EXPECT_EQ(s.DesignOmega1Y, 0.9);
    // The load-case bytes of the record become the omega1 case codes, X and Y each on their own.
    EXPECT_EQ(s.Omega1CaseX, 3);
    EXPECT_EQ(s.Omega1CaseY, 2);
}

TEST(DesignState, MinimumEndMomentsCarryTheCurvatureSign) {
    struct Case {
        std::uint8_t singleX, singleY;
        double mfxMin, mfyMin;
    };
    // A nonzero curvature byte negates the stored minimum: 1 and 7 both turn 100 into -100, while
    // 0 keeps +100. X and Y follow their own bytes, so the mixed case gives -100 and +20.
    for (const Case& c : {Case{1, 1, -100, -20}, Case{0, 0, 100, 20}, Case{1, 0, -100, 20}, Case{7, 0, -100, 20}}) {
        TConfigRecord r = beamColumnDefaults();
        r.MfxMinSlot.Value = 100;
        r.MfyMinSlot.Value = 20;
        r.SingleCurvatureX = c.singleX;
        r.SingleCurvatureY = c.singleY;
        DesignState s(tarvox());
        copyWorkingVariables(s, tarvox(), r);
        EXPECT_EQ(s.DesignMfxMin, c.mfxMin) << int(c.singleX);
        EXPECT_EQ(s.DesignMfyMin, c.mfyMin) << int(c.singleY);
    }
    // A zero moment in single curvature is plain 0, not -0.
    DesignState s(tarvox());
    // This is checked on a state just built from the defaults, with no copyWorkingVariables call.
    EXPECT_FALSE(std::signbit(s.DesignMfxMin));
}

TEST(DesignState, Omega2CaseFollowsTheMomentPosition) {
    // Only byte 1 gives code 2; both 0 and 2 give code 1.
    for (const auto& [byte, code] : {std::pair{0, 1}, {1, 2}, {2, 1}}) {
        TConfigRecord r = beamColumnDefaults();
        r.MomentBetweenSupports = static_cast<std::uint8_t>(byte);
        DesignState s(tarvox());
        copyWorkingVariables(s, tarvox(), r);
        EXPECT_EQ(s.Omega2CaseX, code) << byte;
    }
}

TEST(DesignState, ReportHeaderAndMarginsComeFromTheRecord) {
    TConfigRecord r = beamColumnDefaults();
    r.Company = QStringLiteral("Acme");
    r.ProjectName = QStringLiteral("Tower");
    r.ProjectArea = QStringLiteral("Level 3");
    r.Author = QStringLiteral("Ann");
    r.Checker = QStringLiteral("Bob");
    r.PrintMargins = {1, 2, 3, 4};
    DesignState s(tarvox());
    // All five header strings and the four margins are copied together, and the test compares them
    // as one ReportHeader value.
    copyReportHeader(s, r);
    EXPECT_EQ(reportHeaderOf(s), (ReportHeader{"Acme", "Tower", "Level 3", "Ann", "Bob", {1, 2, 3, 4}}));
}

TEST(DesignState, MetricSwitchChoosesTheNameColumn) {
    DesignState s(tarvox());
    // Switching back and forth shows the name column follows the flag each way, with "Designation"
    // for metric.
    setUseMetric(s, false);
    EXPECT_FALSE(s.UseMetric);
    EXPECT_EQ(s.NameField, QStringLiteral("Name Imperial"));
    setUseMetric(s, true);
    EXPECT_TRUE(s.UseMetric);
    EXPECT_EQ(s.NameField, QStringLiteral("Designation"));
}
