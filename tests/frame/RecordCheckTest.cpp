#include "frame/RecordLimits.h"

#include "TarvoxDescription.h"
#include "beam_column/TarvoxProgram.h"
#include "beam_column/TarvoxRecord.h"
#include "bending/KurvatProgram.h"
#include "compression/PresmoProgram.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>

using namespace frame;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

using frametest::tarvox;

}  // namespace

TEST(HardLimits, EndsAreAdmittedUnlessExcludedAndNothingNotFinite) {
    struct Case {
        HardLimits limits;
        double value;
        bool admitted;
    };
    const Case cases[] = {
        {{0, 50000}, 0, true},       {{0, 50000}, 50000, true},
        {{0, 50000}, -0.001, false}, {{0, 50000}, 50000.5, false},
        {kFyLimits, 0, false},       {kFyLimits, 0.001, true},
        {kFyLimits, 2000, true},     {{-1, 1, true, false}, 1, false},
        {{-1, 1}, kNaN, false},      {{-1, 1}, kInf, false},
        {{-1, 1}, -kInf, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.limits.admits(c.value), c.admitted) << c.limits.min << " " << c.limits.max << " " << c.value;
}

TEST(RecordLimits, EveryProgramsDefaultRecordCanBeApplied) {
    for (const ProgramDescription& program :
         {beam_column::tarvoxProgram(), compression::presmoProgram(), bending::kurvatProgram()}) {
        SCOPED_TRACE(program.captionTitle.toStdString());
        EXPECT_FALSE(program.limitedNumbers.empty());
        EXPECT_EQ(recordFault(program, program.defaults(), 1), QString());
    }
}

TEST(RecordLimits, TheFirstImpossibleNumberIsNamedWithWhatItMustBe) {
    struct Case {
        const char* what;
        std::function<void(TConfigRecord&)> change;
        std::optional<int> shapeTables;
        QString fault;  // empty: the record can be applied
    };
    const Case cases[] = {
        {"NaN Cf", [](TConfigRecord& r) { r.CfSlot.Value = kNaN; }, 8, "Cf is not a finite number"},
        {"-inf Mfy,min", [](TConfigRecord& r) { r.MfyMinSlot.Value = -kInf; }, 8, "Mfy,min is not a finite number"},
        {"Fy -50", [](TConfigRecord& r) { r.FySlot.Value = -50; }, 8,
         "Fy is -50 MPa, but must be greater than 0 and at most 2000 MPa"},
        {"Fy 0", [](TConfigRecord& r) { r.FySlot.Value = 0; }, 8,
         "Fy is 0 MPa, but must be greater than 0 and at most 2000 MPa"},
        {"Fy 2000", [](TConfigRecord& r) { r.FySlot.Value = 2000; }, 8, ""},
        {"Cf 50000.5", [](TConfigRecord& r) { r.CfSlot.Value = 50000.5; }, 8,
         "Cf is 50000.5 kN, but must be at least 0 and at most 50000 kN"},
        {"Kx 0.4", [](TConfigRecord& r) { r.KxSlot.Value = 0.4; }, 8,
         "Kx is 0.4, but must be at least 0.5 and at most 2"},
        {"kappa y -1", [](TConfigRecord& r) { r.KappaY = -1; }, 8, ""},
        {"kappa y -1.01", [](TConfigRecord& r) { r.KappaY = -1.01; }, 8,
         "Kappa about y is -1.01, but must be at least -1 and at most 1"},
        {"NaN kappa x", [](TConfigRecord& r) { r.KappaX = kNaN; }, 8, "Kappa about x is not a finite number"},
        {"NaN soft limit", [](TConfigRecord& r) { r.LxSlot.LimitMax = kNaN; }, 8,
         "the strip limits or step of Lx are not finite numbers"},
        {"inf criterion", [](TConfigRecord& r) { r.Criteria[2].RangeInc = kInf; }, 8,
         "selection criterion 3 holds a number that is not finite"},
        // The first fault in the order of the declarations is named.
        {"two faults",
         [](TConfigRecord& r) {
             r.FySlot.Value = -1;
             r.CfSlot.Value = kNaN;
         },
         8, "Cf is not a finite number"},
        {"last table", [](TConfigRecord& r) { r.ShapeTableIndex = 7; }, 8, ""},
        {"table past the list", [](TConfigRecord& r) { r.ShapeTableIndex = 8; }, 8,
         "shape table position 8 lies outside the list of 8 shape tables"},
        {"table -1", [](TConfigRecord& r) { r.ShapeTableIndex = -1; }, 8,
         "shape table position -1 lies outside the list of 8 shape tables"},
        {"table list unknown", [](TConfigRecord& r) { r.ShapeTableIndex = 999; }, std::nullopt, ""},
    };
    for (const Case& c : cases) {
        TConfigRecord record = beam_column::beamColumnDefaults();
        c.change(record);
        EXPECT_EQ(recordFault(tarvox(), record, c.shapeTables), c.fault) << c.what;
    }
}

TEST(RecordLimits, AnInputWithoutDeclaredLimitsMustStillBeFiniteAndIsNamedAfterItsControl) {
    ProgramDescription program = tarvox();
    program.limitedNumbers.clear();
    TConfigRecord record = beam_column::beamColumnDefaults();
    record.FySlot.Value = -50;
    EXPECT_EQ(recordFault(program, record), QString());
    record.Omega2XSlot.Value = kNaN;
    EXPECT_EQ(recordFault(program, record), QStringLiteral("Omega2X is not a finite number"));
}
