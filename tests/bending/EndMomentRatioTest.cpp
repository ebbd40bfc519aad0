/*
 * Checks endMomentRatio, the end-moment ratio kappa, against a table of inputs. In automatic mode
 * kappa is the smaller moment over the larger, negative for single curvature: 3000 over 6000 gives
 * -0.5, or 0.5 in double curvature. An entry above the maximum is limited to magnitude 1. A zero
 * maximum, a maximum between the supports or a flange unsupported at one end gives -1, overriding
 * even an entered kappa. An entered kappa is otherwise used as given, even with no maximum moment.
 */
#include "bending/EndMomentRatio.h"

#include <gtest/gtest.h>

using bending::endMomentRatio;
using bending::EndMomentRatioInput;

namespace {

// Automatic keeps its default here; the entered cases clear it explicitly.
EndMomentRatioInput automatic(double maxMoment, double minMoment, bool single) {
    EndMomentRatioInput in;
    in.MaxMoment = maxMoment;
    in.MinMomentEntry = minMoment;
    in.SingleCurvature = single;
    return in;
}

TEST(EndMomentRatio, FromTheMomentsTheSupportsOrTheEntry) {
    EndMomentRatioInput between = automatic(6000, 3000, true);
    between.MomentBetweenSupports = true;
    EndMomentRatioInput flange = automatic(6000, 3000, true);
    flange.FlangeUnsupported = true;
    EndMomentRatioInput entered = automatic(6000, 3000, true);
    entered.Automatic = false;
    entered.Kappa = 0.3;
    EndMomentRatioInput enteredButSupported = entered;
    enteredButSupported.FlangeUnsupported = true;
    EndMomentRatioInput enteredWithoutMoment = entered;
    enteredWithoutMoment.MaxMoment = 0;
    struct Case {
        const char* name;
        EndMomentRatioInput in;
        double kappa;
    } cases[] = {
        {"single curvature", automatic(6000, 3000, true), -0.5},
        {"double curvature", automatic(6000, 3000, false), 0.5},
        {"whole ratio, not the shown hundredths", automatic(1000, 456, true), -0.456},
        {"entry above the maximum", automatic(300, 500, false), 1},
        {"entry above the maximum, single", automatic(300, 500, true), -1},
        {"no maximum moment", automatic(0, 500, true), -1},
        {"maximum between supports", between, -1},
        {"flange unsupported at one end", flange, -1},
        {"entered", entered, 0.3},
        {"entered under a support condition", enteredButSupported, -1},
        {"entered without a maximum moment", enteredWithoutMoment, 0.3},
    };
    // EXPECT_DOUBLE_EQ allows only a few ulps, so 456 over 1000 must come out as the full -0.456
    // and not a rounded display value.
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(endMomentRatio(c.in), c.kappa) << c.name;
}

}  // namespace
