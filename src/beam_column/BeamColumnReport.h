#pragma once
// The beam-column design report: every value of the check of the selected
// section, the classification bands of its elements and the wording of the
// report's alternative blocks, as the substitutions the report engine applies
// to the template after the header tags.
#include "beam_column/BeamColumnCheck.h"
#include "steel/ReportFill.h"

#include <QString>

#include <array>

namespace beam_column {

// The check's input and what the report shows beside it.
struct ReportInput : BeamColumnInput {
    QString ShapeName;       // the selected section, as the report names it
    QString ShapeTableName;  // its shape table
    int AxialClass = 1;

    double DesignMfxMin = 0;  // signed minimum end moments, kN m
    double DesignMfyMin = 0;
    double DesignKappaX = 0;
    double DesignKappaY = 0;
    // How the Factors tab obtained the omegas: omega1 1 to 5, omega2 1 to 4.
    int Omega1CaseX = 1;
    int Omega1CaseY = 1;
    int Omega2CaseX = 1;
};

// Fills every placeholder and block of the beam-column templates (the header
// tags excepted, which come first). Throws fpmath::ArithmeticError when a
// value cannot be computed (bad section data, a zero moment resistance under
// load); nothing of a failed report is returned.
//
// Block "c4Param": group 2 when either class of the section is 4 (slender,
// outside this check), else group 1. It changes no value and no pass/fail.
steel::ReportFill beamColumnReport(const ReportInput& input);

// What a shown report depends on: the section, its table and every input the
// formatter reads. Equal keys give the same report, so the engine may keep
// the one it shows.
struct ReportKey {
    QString ShapeName;
    QString ShapeTableName;
    QString ShapeCode;
    std::array<int, 5> Codes{};
    std::array<double, 19> Values{};
    bool operator==(const ReportKey&) const = default;
};
ReportKey reportKey(const ReportInput& input);

}  // namespace beam_column
