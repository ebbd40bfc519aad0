#pragma once
// The beam-column design check of one section: compressive and moment
// resistances with lateral-torsional buckling, elastic buckling loads and
// amplification, and five checks (slenderness, strength, cross-sectional
// strength, overall member strength, lateral-torsional buckling strength).
// Units: kN, kN m, mm, MPa; the section in mm-based units. Every limit lets
// equality pass.
//
// The result holds every intermediate value, so the status check, the report
// and anything else that shows the numbers read them from one computation.
#include "steel/ColumnCurve.h"
#include "steel/Section.h"

#include <string>

namespace beam_column {

struct BeamColumnInput {
    std::string ShapeCode;  // family code: decides the moment coefficients
    // Class for flexure as kept for the section (circular sections under
    // compression already raised to 3). 1 and 2 use the plastic moduli Zx, Zy;
    // anything else the elastic moduli Sx, Sy, class 4 with no further
    // reduction.
    int FlexuralClass = 1;
    steel::Section Section;  // reads A, rx, ry, Ix, Iy, Sx, Sy, Zx, Zy, J, Cw

    double DesignCf = 6000;   // factored compressive force, kN
    double DesignMfx = 4000;  // maximum factored moments, kN m
    double DesignMfy = 0;
    double DesignLx = 10000;  // unsupported lengths, mm; Ly 0 = laterally supported
    double DesignLy = 5000;
    double DesignKx = 1.0;  // effective length factors
    double DesignKy = 1.0;
    double DesignFy = 350;       // MPa
    double DesignOmega1X = 0.6;  // equivalent uniform moment factors
    double DesignOmega1Y = 0.6;
    double DesignOmega2X = 1.75;  // moment gradient factor for lateral-torsional buckling

    double ModulusE = 200000;                        // MPa
    double ModulusG = 77000;                         // MPa
    double Phi = 0.9;                                // resistance factor
    double ExponentN = steel::kColumnCurveExponent;  // see columnCurveExponent
};

struct BeamColumnResult {
    // Moduli used for bending: Zx, Zy for classes 1 and 2, else Sx, Sy.
    double ModulusX = 0;
    double ModulusY = 0;

    // Slenderness and compressive resistance. KLrmax is the larger of KLrx
    // and KLry; on a tie the y axis is taken (YAxisGoverns).
    double KLrx = 0;
    double KLry = 0;
    double KLrmax = 0;
    bool YAxisGoverns = false;
    double Lambda = 0;
    double Cr = 0;  // kN

    // Moment resistances, kN m. Mu is 0 and ElasticBuckling true when Ly <= 0;
    // Mrx1 is the inelastic value before the cap at PhiMp, 0 unless the
    // inelastic branch ran.
    double Mp = 0;
    double PhiMp = 0;
    double Mry = 0;
    double Mu = 0;
    bool ElasticBuckling = true;
    double Mrx1 = 0;
    double Mrx = 0;

    // Strength: the moment ratios and their sum.
    double RatioMx = 0;
    double RatioMy = 0;
    double InteractionSum = 0;

    // Moment coefficients: 0.85 and 0.6 for class 1 I-shapes, else 1.
    double BetaX = 1;
    double BetaY = 1;

    // Cross-sectional strength terms and sum.
    double CssC = 0;
    double CssMx = 0;
    double CssMy = 0;
    double CssSum = 0;

    // Per-axis slenderness parameters (with K) and the L/r ratios (without).
    double LambdaX = 0;
    double LambdaY = 0;
    double Lrx = 0;
    double Lry = 0;
    double Lrmax = 0;
    // Resistance for the overall member check. With Mfy = 0 it is taken at
    // LambdaX; with Mfy != 0 at K = 1 on the axis of the larger L/r
    // (CroAtUnitK true). LambdaO is the parameter used.
    bool CroAtUnitK = false;
    double LambdaO = 0;
    double Cro = 0;

    // Elastic buckling loads (1e12 kN for a zero length), the loads used for
    // amplification (Cf, or 0.999 times the buckling load once Cf reaches
    // it) and the amplification factors. U1xs is U1x raised to 1 for the
    // lateral-torsional check.
    double Cex = 0;
    double Cey = 0;
    double Climx = 0;
    double Climy = 0;
    double U1x = 0;
    double U1y = 0;
    double U1xs = 0;

    // Overall member strength terms and sum.
    double OmsC = 0;
    double OmsMx = 0;
    double OmsMy = 0;
    double OmsSum = 0;

    // Lateral-torsional buckling strength: Cry at LambdaY, terms and sum.
    double Cry = 0;
    double LtsC = 0;
    double LtsMx = 0;
    double LtsMy = 0;
    double LtsSum = 0;

    // The checks. StrengthOK needs CompressionOK, MomentXOK, MomentYOK and
    // InteractionOK; LateralTorsionalOK is true whatever LtsSum when Ly = 0.
    bool SlendernessOK = false;
    bool CompressionOK = false;
    bool MomentXOK = false;
    bool MomentYOK = false;
    bool InteractionOK = false;
    bool StrengthOK = false;
    bool CrossSectionOK = false;
    bool OverallMemberOK = false;
    bool LateralTorsionalOK = false;
    bool SectionOK = false;  // all five checks pass
};

// Runs the whole check. Throws fpmath::ArithmeticError ("Floating point
// division by zero", "Invalid floating point operation", "Floating point
// overflow") on bad section data (a zero radius, area or moment of inertia)
// or a zero Mrx (J = Cw = 0 under Ly > 0).
BeamColumnResult checkBeamColumn(const BeamColumnInput& input);

// The building blocks, for callers that evaluate them over many lengths.
// They run no guard of their own: run them under one fpmath::FloatGuard.

// The column curve: the exponent n, the factor that turns KL/r into lambda
// and Cr, in steel's argument order (phi, A, Fy, lambda, n).
using steel::columnCurveExponent;
using steel::compressiveResistance;
using steel::slendernessFactor;
// Elastic lateral-torsional buckling moment over the unbraced length
// (length > 0), kN m.
double elasticBucklingMoment(double omega2, double length, double modulusE, double modulusG, double Iy, double Cw,
                             double J);
// Classes 1 and 2 bend with the plastic moduli Zx, Zy; the others with the
// elastic moduli Sx, Sy.
bool usesPlasticModuli(int flexuralClass);
// Mp = Z Fy x 1e-6, kN m, with the modulus the class allows.
double momentCapacity(double modulus, double fy);
// Mry = phi Z Fy x 1e-6, kN m: the weak axis has no lateral-torsional reduction.
double weakAxisResistance(double phi, double modulus, double fy);
// Mrx from Mp and Mu (any consistent moment unit): phi Mu when 0.67 Mp >= Mu,
// else 1.15 phi Mp (1 - 0.28 Mp / Mu) capped at phi Mp.
double strongAxisResistance(double phi, double Mp, double Mu);

}  // namespace beam_column
