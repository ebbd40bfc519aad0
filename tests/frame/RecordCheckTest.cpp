/*
 * Tests `recordFault` and `HardLimits::admits`. `recordFault` checks a configuration record
 * against the limits a `ProgramDescription` declares and against the lists passed in
 * `RecordLists`. It returns an empty QString when the record can be applied, and otherwise one
 * sentence naming the first impossible number. Each case starts from the beam-column defaults,
 * changes one or two fields and compares the whole message, so both the wording and the order of
 * the checks are pinned down. `RecordLists` may give the number of shape tables and a callback for
 * how many criterion items a table holds. When either is absent, the check that needs it is
 * skipped.
 */
#include "frame/RecordCheck.h"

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

// A NaN or an infinity must be refused whatever the ends of the limits are.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

using frametest::tarvox;

}  // namespace

// Both ends count as admitted: 0 and 50000 pass, while -0.001 and 50000.5 fail. `kFyLimits` starts
// at 1, so 0 and 0.999 fail. `kLengthLimits` admits 0 itself and then only values from 0.001 to
// 50000. So the smallest subnormal, 4.94e-324, and 0.000999 are refused even though 0 passes. With
// the two trailing flags written as true, false, the upper end 1 is no longer admitted.
TEST(HardLimits, EndsAreAdmittedUnlessExcludedAndNothingNotFinite) {
    struct Case {
        HardLimits limits;
        double value;
        bool admitted;
    };
    const Case cases[] = {
        {{0, 50000}, 0, true},
        {{0, 50000}, 50000, true},
        {{0, 50000}, -0.001, false},
        {{0, 50000}, 50000.5, false},
        {kFyLimits, 0, false},
        {kFyLimits, 0.999, false},
        {kFyLimits, 1, true},
        {kFyLimits, 2000, true},
        {kLengthLimits, 0, true},
        {kLengthLimits, 4.94e-324, false},
        {kLengthLimits, 0.000999, false},
        {kLengthLimits, 0.001, true},
        {kLengthLimits, 50000, true},
        {{-1, 1, true, false}, 1, false},
        {{-1, 1}, kNaN, false},
        {{-1, 1}, kInf, false},
        {{-1, 1}, -kInf, false},
    };
    // On a failure the limits and value are streamed, so the failing row can be found among the
    // cases.
    for (const Case& c : cases)
        EXPECT_EQ(c.limits.admits(c.value), c.admitted) << c.limits.min << " " << c.limits.max << " " << c.value;
}

// Each shipped program must declare at least one limited number, and its own defaults must pass
// the whole check.
TEST(RecordLimits, EveryProgramsDefaultRecordCanBeApplied) {
    for (const ProgramDescription& program :
         {beam_column::tarvoxProgram(), compression::presmoProgram(), bending::kurvatProgram()}) {
        SCOPED_TRACE(program.captionTitle.toStdString());
        EXPECT_FALSE(program.limitedNumbers.empty());
        // Only one shape table is listed, so the defaults' table position must fit even the
        // shortest list.
        EXPECT_EQ(recordFault(program, program.defaults(), RecordLists{.shapeTables = 1}), QString());
    }
}

// Each case changes a fresh default record and expects the exact message. The default strips that
// the messages quote are Fy 200 to 700 MPa, Cf 0 to 12000 kN, Lx 0 to 25000 mm and Mfx,max up to
// 12000 kN m. A value is held to both the hard limits of its input and its own strip, and the
// message names whichever range it breaks.
TEST(RecordLimits, TheFirstImpossibleNumberIsNamedWithWhatItMustBe) {
    struct Case {
        const char* what;
        std::function<void(TConfigRecord&)> change;
        // `std::nullopt` stands for a table list of unknown length, which leaves the table
        // position unchecked.
        std::optional<int> shapeTables;
        QString fault;  // empty: the record can be applied
    };
    const Case cases[] = {
        {"NaN Cf", [](TConfigRecord& r) { r.CfSlot.Value = kNaN; }, 8, "Cf is not a finite number"},
        {"-inf Mfy,min", [](TConfigRecord& r) { r.MfyMinSlot.Value = -kInf; }, 8, "Mfy,min is not a finite number"},
        {"Fy -50", [](TConfigRecord& r) { r.FySlot.Value = -50; }, 8,
         "Fy is -50 MPa, but must be at least 1 and at most 2000 MPa"},
        {"Fy 0", [](TConfigRecord& r) { r.FySlot.Value = 0; }, 8,
         "Fy is 0 MPa, but must be at least 1 and at most 2000 MPa"},
        {"Fy 1e-300 on a strip lowered to it",
         [](TConfigRecord& r) {
             // Lowering the strip's own start to 1e-300 does not relax the hard limit of 1 MPa.
             // The value is still refused, and the message quotes the hard range rather than the
             // strip.
             r.FySlot.LimitMin = 1e-300;
             r.FySlot.Value = 1e-300;
         },
         8, "Fy is 1e-300 MPa, but must be at least 1 and at most 2000 MPa"},
        {"Ly 1e-300 on its strip", [](TConfigRecord& r) { r.LySlot.Value = 1e-300; }, 8,
         "Ly is 1e-300 mm, but must be 0 or from 0.001 to 50000 mm"},
        {"Fy 2000 at the strip's end",
         [](TConfigRecord& r) {
             // Once the strip's end is raised to 2000, Fy at 2000 passes, because the strip end
             // and the hard limit are both inclusive.
             r.FySlot.LimitMax = 2000;
             r.FySlot.Value = 2000;
         },
         8, ""},
        {"Fy beyond its strip", [](TConfigRecord& r) { r.FySlot.Value = 2000; }, 8,
         "Fy is 2000 MPa, outside its strip from 200 to 700 MPa"},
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
        // Strips: ends in order and within the input's hard limits, value on
        // the strip, a positive step.
        {"Mfx strip below 0", [](TConfigRecord& r) { r.MfxSlot.LimitMin = -12000; }, 8,
         "the strip of Mfx,max runs from -12000 to 12000 kN m, but its ends must be at least 0 and at most 50000 kN m"},
        {"Lx strip down to -1E300", [](TConfigRecord& r) { r.LxSlot.LimitMin = -1e300; }, 8,
         "the strip of Lx runs from -1e+300 to 25000 mm, but its ends must be 0 or from 0.001 to 50000 mm"},
        {"Lx strip up to 1E300", [](TConfigRecord& r) { r.LxSlot.LimitMax = 1e300; }, 8,
         "the strip of Lx runs from 0 to 1e+300 mm, but its ends must be 0 or from 0.001 to 50000 mm"},
        {"Fy strip to 5000", [](TConfigRecord& r) { r.FySlot.LimitMax = 5000; }, 8,
         "the strip of Fy runs from 200 to 5000 MPa, but its ends must be at least 1 and at most 2000 MPa"},
        {"Fy strip from 0", [](TConfigRecord& r) { r.FySlot.LimitMin = 0; }, 8,
         "the strip of Fy runs from 0 to 700 MPa, but its ends must be at least 1 and at most 2000 MPa"},
        {"Cf strip inverted",
         [](TConfigRecord& r) {
             // Both ends lie inside the hard limits of 0 to 50000 kN, so the only fault left to
             // report is their order.
             r.CfSlot.LimitMin = 12000;
             r.CfSlot.LimitMax = 0;
         },
         8, "the strip of Cf runs from 12000 to 0 kN, but must end above its start"},
        {"Ly strip of no width",
         [](TConfigRecord& r) {
             // Equal ends are refused as well: a strip must end strictly above its start.
             r.LySlot.LimitMin = 5000;
             r.LySlot.LimitMax = 5000;
         },
         8, "the strip of Ly runs from 5000 to 5000 mm, but must end above its start"},
        {"Cf value beyond its strip", [](TConfigRecord& r) { r.CfSlot.Value = 13000; }, 8,
         "Cf is 13000 kN, outside its strip from 0 to 12000 kN"},
        {"Kx step 0", [](TConfigRecord& r) { r.KxSlot.Increment = 0; }, 8,
         "the step of Kx is 0, but must be greater than 0"},
        {"Lx step -250", [](TConfigRecord& r) { r.LxSlot.Increment = -250; }, 8,
         "the step of Lx is -250 mm, but must be greater than 0"},
        {"Lx strip widened to the hard limits",
         [](TConfigRecord& r) {
             // A strip widened to exactly the hard limits of Lx (0 to 50000 mm) passes, because
             // strip ends are compared with those limits inclusively.
             r.LxSlot = {0, 50000, 50000, 250};
         },
         8, ""},
        // Criteria: in order, on their strip, within the hard limits of the
        // design quantity they name; "[none]" is reset when applied.
        {"Cf criterion up to 1E300", [](TConfigRecord& r) { r.Criteria[0] = {0, 1e300, 0, 1e300, 200, 1}; }, 8,
         "the strip of selection criterion 1 runs from 0 to 1e+300 kN, but its ends must be at least 0 and at most "
         "50000 kN"},
        {"Mfx criterion to 20000", [](TConfigRecord& r) { r.Criteria[1] = {0, 20000, 100, 20000, 200, 2}; }, 8, ""},
        {"Mfx criterion to 20001", [](TConfigRecord& r) { r.Criteria[1] = {0, 20001, 100, 20000, 200, 2}; }, 8,
         "the strip of selection criterion 2 runs from 0 to 20001 kN m, but its ends must be at least 0 and at most "
         "20000 kN m"},
        {"column criterion up to 1E300", [](TConfigRecord& r) { r.Criteria[2] = {0, 1e300, 0, 1e300, 1, 9}; }, 8,
         "the strip of selection criterion 3 runs from 0 to 1e+300, but its ends must be at least -1e+18 and at "
         "most 1e+18"},
        {"column criterion of section sizes", [](TConfigRecord& r) { r.Criteria[2] = {0, 5e14, 1e13, 2e14, 1e13, 9}; },
         8, ""},
        {"criterion range out of order", [](TConfigRecord& r) { r.Criteria[0] = {0, 12000, 8000, 2000, 200, 1}; }, 8,
         "the range of selection criterion 1, from 8000 to 2000 kN, does not lie in order on its strip from 0 to "
         "12000 kN"},
        {"criterion range beyond its strip", [](TConfigRecord& r) { r.Criteria[0] = {0, 12000, 0, 12001, 200, 1}; }, 8,
         "the range of selection criterion 1, from 0 to 12001 kN, does not lie in order on its strip from 0 to 12000 "
         "kN"},
        {"criterion step 0", [](TConfigRecord& r) { r.Criteria[1] = {0, 100, 0, 100, 0, 0}; }, 8,
         "the step of selection criterion 2 is 0, but must be greater than 0"},
        {"unused criterion beyond the limits", [](TConfigRecord& r) { r.Criteria[1] = {-5, 1e6, -5, 1e6, 1, 0}; }, 8,
         ""},
        {"criterion position -1", [](TConfigRecord& r) { r.Criteria[1].ComboIndex = -1; }, 8,
         "selection criterion 2 names parameter -1, but a list position is never negative"},
        {"bottom margin 50 cm", [](TConfigRecord& r) { r.PrintMargins[3] = 50; }, 8,
         "the bottom print margin is 50 cm, but must be at least 0 and at most 10 cm"},
        {"left margin -1 cm", [](TConfigRecord& r) { r.PrintMargins[0] = -1; }, 8,
         "the left print margin is -1 cm, but must be at least 0 and at most 10 cm"},
        {"margins at their limits",
         [](TConfigRecord& r) {
             // Both 0 and 10 cm are admitted for every margin. The margins run left, top, right,
             // bottom, as the left and bottom cases above at positions 0 and 3 show.
             r.PrintMargins = {0, 10, 0, 10};
         },
         8, ""},
        // The program's own lists.
        {"load case 4 about x", [](TConfigRecord& r) { r.LoadCaseX = 4; }, 8,
         "the load case about x is 4, but must be one of 1, 2, 3"},
        {"load case 0 about y", [](TConfigRecord& r) { r.LoadCaseY = 0; }, 8,
         "the load case about y is 0, but must be one of 1, 2, 3"},
        {"graph mode 3", [](TConfigRecord& r) { r.GraphMode = 3; }, 8, ""},
        {"graph mode never shown", [](TConfigRecord& r) { r.GraphMode = 0; }, 8, ""},
        {"graph mode 7", [](TConfigRecord& r) { r.GraphMode = 7; }, 8,
         "the graph mode is 7, but must be one of 0, 1, 2, 3"},
        // The first fault in the order of the declarations is named.
        {"two faults",
         [](TConfigRecord& r) {
             // Fy at -1 would be reported on its own. Cf is checked earlier in the order of the
             // declarations, so its NaN is the fault named.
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
        // Every case starts again from the defaults, so a change made for one case never carries
        // into the next.
        TConfigRecord record = beam_column::beamColumnDefaults();
        c.change(record);
        // All cases run against the beam-column program description; only the shape table count
        // varies.
        EXPECT_EQ(recordFault(tarvox(), record, RecordLists{.shapeTables = c.shapeTables}), c.fault) << c.what;
    }
}

// Clearing `limitedNumbers` removes every declared range, but the check that each number is finite
// still applies.
TEST(RecordLimits, AnInputWithoutDeclaredLimitsMustStillBeFiniteAndIsNamedAfterItsControl) {
    ProgramDescription program = tarvox();
    program.limitedNumbers.clear();
    TConfigRecord record = beam_column::beamColumnDefaults();
    // With no ranges declared, a strip running below zero and a negative value both pass.
    record.FySlot = {-100, 700, -50, 5};
    EXPECT_EQ(recordFault(program, record), QString());
    record.Omega2XSlot.Value = kNaN;
    // Undeclared inputs are named by their control, here `Omega2X`, since no caption is declared
    // for them.
    EXPECT_EQ(recordFault(program, record), QStringLiteral("Omega2X is not a finite number"));
}

// How many items a criterion's list holds comes from the callback, which is asked with the
// record's table position and its metric flag. The callback answers 25, so positions 0 to 24 are
// valid: 24 passes, while 25, 999 and the largest int all fail with the same wording.
TEST(RecordLimits, CriterionPositionsLieInTheListOfTheTableTheRecordNames) {
    TConfigRecord record = beam_column::beamColumnDefaults();
    record.ShapeTableIndex = 3;
    record.MetricDesignations = 0;
    // These start at values the call has to overwrite, so the expectations after it prove the
    // callback was asked with table 3 and a false metric flag.
    int askedTable = -1;
    bool askedMetric = true;
    // The arguments are eight shape tables and a callback that records its arguments and reports
    // 25 criterion items.
    RecordLists lists{8, [&](int table, bool metric) -> std::optional<int> {
                          askedTable = table;
                          askedMetric = metric;
                          return 25;
                      }};
    record.Criteria[1].ComboIndex = 24;
    EXPECT_EQ(recordFault(tarvox(), record, lists), QString());
    EXPECT_EQ(askedTable, 3);
    EXPECT_FALSE(askedMetric);
    // 2147483647 is the top of int's range; it must be refused like any other position past 24.
    for (int position : {25, 999, 2147483647}) {
        record.Criteria[1].ComboIndex = position;
        EXPECT_EQ(
            recordFault(tarvox(), record, lists),
            QStringLiteral("selection criterion 2 names parameter %1, but its list holds items 0 to 24").arg(position));
    }
    // A table that cannot be read leaves the positions unchecked; so does an
    // unknown table list.
    lists.criterionItems = [](int, bool) { return std::optional<int>(); };
    // A callback that returns an empty optional means the table could not be read, and the
    // position is then left unchecked. The default `RecordLists` knows no table list at all, with
    // the same result.
    EXPECT_EQ(recordFault(tarvox(), record, lists), QString());
    EXPECT_EQ(recordFault(tarvox(), record), QString());
}

// The beam-column program refuses graph mode 7 because it allows only 0 to 3. These two programs
// declare no such list, so any mode passes.
TEST(RecordLimits, AProgramThatOnlyWritesItsGraphModeTakesAnyMode) {
    for (const ProgramDescription& program : {compression::presmoProgram(), bending::kurvatProgram()}) {
        TConfigRecord record = program.defaults();
        record.GraphMode = 7;
        EXPECT_EQ(recordFault(program, record), QString()) << program.captionTitle.toStdString();
    }
}
