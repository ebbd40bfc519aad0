#pragma once
// The moment-gradient factor of lateral-torsional buckling, shared by every
// program that checks a strong-axis moment.

namespace steel {

// omega2 = 1.75 + 1.05 kappa + 0.3 kappa², at most 2.5, for the end-moment
// ratio kappa. Unguarded: the callers run it under their own guard.
double omega2(double kappa);

// The minimum end moment a ratio of end moments is taken with: the size
// entered, but never more than the maximum moment, so that kappa stays
// within -1 to 1 whatever the entry's strip was widened to. The entry itself
// stays as the user typed it.
double effectiveMinMoment(double minMomentEntry, double maxMoment);

// A factor as its control shows it: cut toward zero to whole hundredths
// (0.7333 shows 0.73, -0.456 shows -0.45), where a value that is a whole
// number of hundredths up to binary rounding (0.57, -0.85) keeps exactly that
// number.
double truncateToHundredths(double value);

}  // namespace steel
