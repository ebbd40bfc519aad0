#include "beam_column/BeamColumnCheck.h"

#include "platform/math/FloatGuard.h"
#include "steel/ColumnCurve.h"
#include "steel/LateralTorsionalBuckling.h"
#include "steel/ShapeCodes.h"

#include <numbers>

namespace beam_column {

namespace {

constexpr double pi = std::numbers::pi;

// Every expression below keeps the operation order of the design formulas as
// written, left to right, so that results agree to the last digit with the
// report and the candidate curves.

struct StrongAxis {
    bool elastic = true;
    double inelastic = 0;  // before the cap; 0 when the elastic branch ran
    double resistance = 0;
};

// The cap at phi Mp stays here, tested as "phi Mp below the inelastic
// value": a NaN inelastic value (a fault the guard reports anyway) is kept,
// where the opposite test would keep phi Mp.
StrongAxis strongAxis(double phi, double Mp, double Mu) {
    StrongAxis result;
    if (steel::elasticBucklingGoverns(Mp, Mu)) {
        result.resistance = phi * Mu;
        return result;
    }
    result.elastic = false;
    result.inelastic = steel::inelasticBucklingMoment(phi, Mp, Mu);
    result.resistance = phi * Mp < result.inelastic ? phi * Mp : result.inelastic;
    return result;
}

// Elastic buckling load of one axis, kN; 1e12 for a zero length.
double bucklingLoad(double modulusE, double I, double length) {
    if (length == 0) return 1e12;
    return pi * pi * modulusE * I / (length * length) * 0.001;
}

BeamColumnResult unguardedCheck(const BeamColumnInput& in) {
    const steel::Section& s = in.Section;
    const double phi = in.Phi;
    const double fy = in.DesignFy;
    const double n = in.ExponentN;
    const double cf = in.DesignCf;
    const double mfx = in.DesignMfx;
    const double mfy = in.DesignMfy;
    const double lx = in.DesignLx;
    const double ly = in.DesignLy;
    const double kx = in.DesignKx;
    const double ky = in.DesignKy;
    const bool plastic = usesPlasticModuli(in.FlexuralClass);

    BeamColumnResult r;
    r.ModulusX = plastic ? s.Zx : s.Sx;
    r.ModulusY = plastic ? s.Zy : s.Sy;

    // Slenderness.
    r.KLrx = kx * lx / s.rx;
    r.KLry = ky * ly / s.ry;
    r.YAxisGoverns = r.KLry >= r.KLrx;
    r.KLrmax = r.YAxisGoverns ? r.KLry : r.KLrx;
    r.SlendernessOK = r.KLrmax <= steel::kMaxSlendernessRatio;

    const double factor = slendernessFactor(fy, in.ModulusE);
    r.Lambda = r.KLrmax * factor;
    r.Cr = compressiveResistance(phi, s.A, fy, r.Lambda, n);

    // Moment resistances.
    r.Mp = momentCapacity(r.ModulusX, fy);
    r.Mry = weakAxisResistance(phi, r.ModulusY, fy);
    r.PhiMp = phi * r.Mp;
    r.Mrx = r.PhiMp;
    if (ly > 0) {
        r.Mu = elasticBucklingMoment(in.DesignOmega2X, ly, in.ModulusE, in.ModulusG, s.Iy, s.Cw, s.J);
        const StrongAxis strong = strongAxis(phi, r.Mp, r.Mu);
        r.ElasticBuckling = strong.elastic;
        r.Mrx1 = strong.inelastic;
        r.Mrx = strong.resistance;
    }

    // Strength. The ratios are kept for display even when a load already
    // exceeds its resistance; a zero resistance that makes them fault makes
    // the later checks fault as well.
    r.RatioMx = mfx / r.Mrx;
    r.RatioMy = mfy / r.Mry;
    r.InteractionSum = r.RatioMx + r.RatioMy;
    r.CompressionOK = cf <= r.Cr;
    r.MomentXOK = mfx <= r.Mrx;
    r.MomentYOK = mfy <= r.Mry;
    r.InteractionOK = r.InteractionSum <= 1;
    r.StrengthOK = r.CompressionOK && r.MomentXOK && r.MomentYOK && r.InteractionOK;

    if (steel::isIShaped(in.ShapeCode) && in.FlexuralClass == 1) {
        r.BetaX = 0.85;
        r.BetaY = 0.6;
    }

    // Cross-sectional strength.
    r.CssC = 1000 * cf / (phi * s.A * fy);
    r.CssMx = r.BetaX * 1e6 * mfx / (phi * r.ModulusX * fy);
    r.CssMy = r.BetaY * 1e6 * mfy / (phi * r.ModulusY * fy);
    r.CssSum = r.CssC + r.CssMx + r.CssMy;
    r.CrossSectionOK = r.CssSum <= 1;

    // Overall member strength.
    r.LambdaX = factor * kx * lx / s.rx;
    r.LambdaY = factor * ky * ly / s.ry;
    r.Lrx = lx / s.rx;
    r.Lry = ly / s.ry;
    r.Lrmax = r.Lry >= r.Lrx ? r.Lry : r.Lrx;
    if (mfy == 0) {
        r.LambdaO = r.LambdaX;
    } else {
        r.CroAtUnitK = true;
        r.LambdaO = r.Lry >= r.Lrx ? r.LambdaY / ky : r.LambdaX / kx;
    }
    r.Cro = compressiveResistance(phi, s.A, fy, r.LambdaO, n);

    r.Cex = bucklingLoad(in.ModulusE, s.Ix, lx);
    r.Cey = bucklingLoad(in.ModulusE, s.Iy, ly);
    r.Climx = cf >= r.Cex ? 0.999 * r.Cex : cf;
    r.Climy = cf >= r.Cey ? 0.999 * r.Cey : cf;
    r.U1x = in.DesignOmega1X / (1 - r.Climx / r.Cex);
    r.U1y = in.DesignOmega1Y / (1 - r.Climy / r.Cey);

    r.OmsC = cf / r.Cro;
    r.OmsMx = r.BetaX * r.U1x * 1e6 * mfx / (phi * r.ModulusX * fy);
    r.OmsMy = r.BetaY * r.U1y * 1e6 * mfy / (phi * r.ModulusY * fy);
    r.OmsSum = r.OmsC + r.OmsMx + r.OmsMy;
    r.OverallMemberOK = r.OmsSum <= 1;

    // Lateral-torsional buckling strength; U1x counts at least 1 here only.
    r.Cry = compressiveResistance(phi, s.A, fy, r.LambdaY, n);
    r.U1xs = r.U1x < 1 ? 1 : r.U1x;
    r.LtsC = cf / r.Cry;
    r.LtsMx = r.BetaX * r.U1xs * mfx / r.Mrx;
    r.LtsMy = r.BetaY * r.U1y * 1e6 * mfy / (phi * r.ModulusY * fy);
    r.LtsSum = r.LtsC + r.LtsMx + r.LtsMy;
    r.LateralTorsionalOK = ly == 0 || r.LtsSum <= 1;

    r.SectionOK = r.SlendernessOK && r.StrengthOK && r.CrossSectionOK && r.OverallMemberOK && r.LateralTorsionalOK;
    return r;
}

}  // namespace

BeamColumnResult checkBeamColumn(const BeamColumnInput& input) {
    return fpmath::guarded([&] { return unguardedCheck(input); });
}

double elasticBucklingMoment(double omega2, double length, double modulusE, double modulusG, double Iy, double Cw,
                             double J) {
    return steel::elasticCriticalMoment(omega2, length, modulusE, modulusG, Iy, Cw, J);
}

bool usesPlasticModuli(int flexuralClass) { return flexuralClass == 1 || flexuralClass == 2; }

double momentCapacity(double modulus, double fy) { return modulus * fy * 1e-6; }

double weakAxisResistance(double phi, double modulus, double fy) { return phi * modulus * fy * 1e-6; }

double strongAxisResistance(double phi, double Mp, double Mu) { return strongAxis(phi, Mp, Mu).resistance; }

}  // namespace beam_column
