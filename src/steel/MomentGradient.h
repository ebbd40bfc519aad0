#pragma once
// The moment-gradient factor of lateral-torsional buckling, shared by every
// program that checks a strong-axis moment.

namespace steel {

// omega2 = 1.75 + 1.05 kappa + 0.3 kappa², at most 2.5, for the end-moment
// ratio kappa. Unguarded: the callers run it under their own guard.
double omega2(double kappa);

}  // namespace steel
