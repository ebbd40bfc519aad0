#pragma once
// The check of the selected section against the design inputs: slenderness,
// flexural and (where the symmetry calls for it) flexural-torsional
// buckling, and the factored compressive resistance Cr.
#include "compression/CompressiveResistance.h"
#include "compression/TorsionalBuckling.h"
#include "steel/Section.h"

#include <string>

namespace compression {

struct DesignInputs {
    double DesignCf = 0;   // factored compressive force, kN
    double DesignKLx = 0;  // effective lengths, mm (effective length factors included)
    double DesignKLy = 0;
    double DesignKLz = 0;
    double DesignFy = 0;  // yield strength, MPa
    double ModulusE = 200000;
    double ModulusG = 77000;
    double Phi = 0.9;
    // Set when the section is read (checkExponent); an input change re-checks
    // with the n of the last reading.
    double ExponentN = steel::kColumnCurveExponent;
};

struct CheckInput {
    DesignInputs design;
    steel::Section section;  // as last read from the shape table
    std::string ShapeCode;   // family code of the current table
    std::string ShapeType;   // "DS", "SX", "SY" or "AS"
};

struct CheckResult {
    double KLrx = 0;             // KLx / rx
    double KLry = 0;             // KLy / ry
    double KLrxPrime = 0;        // single angle: KLx / ry' (the minor principal radius)
    double KLryPrime = 0;        // single angle: KLy / ry'
    double KLr = 0;              // the governing slenderness ratio
    bool slendernessOK = false;  // KLr <= 200
    double lambdaFlexural = 0;   // sqrt(Fy / (pi² E)) KLr
    double CrFlexural = 0;       // resistance for flexural buckling alone, kN
    bool torsional = false;      // the torsional term applies
    TorsionalTerm torsion;       // valid when torsional
    double CrTorsional = 0;      // resistance with lambda_e alone, kN (when torsional)
    double lambda = 0;           // the larger of lambdaFlexural and lambda_e
    double Cr = 0;               // factored compressive resistance, kN
    bool sectionOK = false;      // KLr <= 200 and Cf <= Cr
};

// Throws fpmath::ArithmeticError on a floating-point fault (a section with a
// zero radius, no section read yet, ...); the caller decides whether to drop
// it or report it.
CheckResult checkMember(const CheckInput& in);

}  // namespace compression
