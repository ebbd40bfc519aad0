#pragma once
// The hard limits of a program's inputs, declared once: the controls that
// show the inputs take them, and a record read from a file is checked
// against them.
#include "frame/ConfigRecord.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace frame {

// The limits an input's value can never pass; a value equal to a limit is
// allowed unless said otherwise. The same limits as the input's control.
struct HardLimits {
    double min = 0;
    double max = 0;
    bool equalMin = true;
    bool equalMax = true;
    // A value other than 0 lies at least this far from 0 (0: any value may).
    double smallestNonZero = 0;

    bool admits(double value) const;
};

// The limits of the inputs every program has alike. Every value they admit
// carries the design rules to a computed result: a length other than 0 is at
// least a micrometre, so no buckling stress or load overflows; a yield
// strength is at least 1 MPa.
inline constexpr HardLimits kForceLimits{0, 50000};                      // forces and moments, kN and kN m
inline constexpr HardLimits kLengthLimits{0, 50000, true, true, 0.001};  // lengths, mm
inline constexpr HardLimits kFyLimits{1, 2000};                          // yield strength, MPa
inline constexpr HardLimits kMarginLimits{0, 10};                        // print margins, cm
// A criterion on a column of the shape table has no limits of the program's
// own; its numbers stay far beyond any section property in mm units, so no
// arithmetic on a bound can overflow.
inline constexpr HardLimits kColumnCriterionLimits{-1e18, 1e18};

// A number of the record, named as the program shows it ("Mfx,max", "Kappa
// about x"), with its unit ("kN m"; empty for a ratio) and hard limits. It is
// kept either in a slot, whose strip, value and step must lie within the
// limits, or as a plain number.
struct LimitedNumber {
    QString name;
    QString unit;
    HardLimits limits;
    TScrollSlot TConfigRecord::*slot = nullptr;
    double TConfigRecord::*number = nullptr;
};

// A position in a list of the program's own that the record keeps ("load
// case about x"), with the codes that name an item of the list.
struct ListPosition {
    QString name;
    std::int32_t TConfigRecord::*field = nullptr;
    std::vector<std::int32_t> codes;
};

}  // namespace frame
