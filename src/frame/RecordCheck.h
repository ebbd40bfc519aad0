#pragma once
// What numbers a design record may hold for a program: each number it reads
// with the hard limits of the input that shows it, and the check made before
// a record from a file is applied. A record that fails is refused whole.
#include "frame/ConfigRecord.h"

#include <QString>

#include <optional>

namespace frame {

struct ProgramDescription;

// The limits an input's value can never pass; a value equal to a limit is
// allowed unless said otherwise. The same limits as the input's control.
struct HardLimits {
    double min = 0;
    double max = 0;
    bool equalMin = true;
    bool equalMax = true;

    bool admits(double value) const;
};

// The limits of the inputs every program has alike.
inline constexpr HardLimits kForceLimits{0, 50000};           // forces and moments, kN and kN m
inline constexpr HardLimits kLengthLimits{0, 50000};          // lengths, mm
inline constexpr HardLimits kFyLimits{0, 2000, false, true};  // yield strength, MPa; never 0

// A number of the record, named as the program shows it ("Mfx,max", "Kappa
// about x"), with its unit ("kN m"; empty for a ratio) and hard limits. It is
// kept either in a slot, whose value must lie within the limits, or as a
// plain number.
struct LimitedNumber {
    QString name;
    QString unit;
    HardLimits limits;
    TScrollSlot TConfigRecord::*slot = nullptr;
    double TConfigRecord::*number = nullptr;
};

// Why `program` cannot apply `record`, worded for the engineer ("Fy is -50
// MPa, but must be greater than 0 and at most 2000 MPa"); empty when it can.
// Every number of the program's input slots and of the selection criteria
// must be finite, every limited number within its limits, and the shape-table
// position must name one of the `shapeTables` tables listed (not checked
// while the list is unknown).
QString recordFault(const ProgramDescription& program, const TConfigRecord& record,
                    std::optional<int> shapeTables = std::nullopt);

}  // namespace frame
