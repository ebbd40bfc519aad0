/*
 * Checks one compression member against its design inputs. It computes the slenderness ratios
 * about each axis, plus the ry' ratios for single angles, and keeps the largest as the governing
 * KLr. It then takes the flexural lambda and, where torsionApplies says so, the torsional
 * lambda_e, and turns the larger one into the factored resistance Cr. All arithmetic runs inside
 * fpmath::guarded, so a fault such as a zero radius throws instead of giving an infinite ratio.
 * The member passes only when KLr is within the maximum ratio and Cf does not exceed Cr.
 */
#include "compression/MemberCheck.h"

#include "compression/CompressiveResistance.h"
#include "platform/math/FloatGuard.h"

namespace compression {

CheckResult checkMember(const CheckInput& in) {
    return fpmath::guarded([&] {
        const DesignInputs& design = in.design;
        const steel::Section& s = in.section;
        CheckResult result;

        // A tie between the axes goes to y.
        result.KLrx = design.DesignKLx / s.rx;
        result.KLry = design.DesignKLy / s.ry;
        result.KLr = result.KLry >= result.KLrx ? result.KLry : result.KLrx;
        // Only the shape code L adds the ry' ratios. Each one can raise KLr but never lower it.
        if (in.ShapeCode == "L") {
            result.KLrxPrime = design.DesignKLx / s.ryPrime;
            if (result.KLrxPrime > result.KLr) result.KLr = result.KLrxPrime;
            result.KLryPrime = design.DesignKLy / s.ryPrime;
            if (result.KLryPrime > result.KLr) result.KLr = result.KLryPrime;
        }
        result.slendernessOK = result.KLr <= steel::kMaxSlendernessRatio;

        result.torsional = torsionApplies(in.ShapeType, design.DesignKLx, design.DesignKLy, design.DesignKLz);
        if (result.torsional) {
            TorsionalInput torsion;
            torsion.ShapeCode = in.ShapeCode;
            torsion.ShapeType = in.ShapeType;
            torsion.section = s;
            torsion.KLx = design.DesignKLx;
            torsion.KLy = design.DesignKLy;
            torsion.KLz = design.DesignKLz;
            torsion.Fy = design.DesignFy;
            torsion.E = design.ModulusE;
            torsion.G = design.ModulusG;
            result.torsion = torsionalTerm(torsion);
        }

        result.lambdaFlexural = flexuralLambda(design.DesignFy, design.ModulusE, result.KLr);
        result.lambda = result.lambdaFlexural;
        // lambda_e replaces the flexural lambda only when it is strictly larger. On a tie the
        // flexural value stays, and the equality tests below can then reuse Cr.
        if (result.torsional && result.torsion.lambdaE > result.lambda) result.lambda = result.torsion.lambdaE;

        const auto resistance = [&](double lambda) {
            return compressiveResistance(design.Phi, s.A, design.DesignFy, lambda, design.ExponentN);
        };
        result.Cr = resistance(result.lambda);
        // When lambda equals the flexural value, Cr already is the flexural resistance, so it is
        // reused instead of evaluated again. The torsional resistance below follows the same rule.
        result.CrFlexural = result.lambda == result.lambdaFlexural ? result.Cr : resistance(result.lambdaFlexural);
        if (result.torsional) {
            result.CrTorsional =
                result.lambda == result.torsion.lambdaE ? result.Cr : resistance(result.torsion.lambdaE);
        }
        result.sectionOK = result.slendernessOK && design.DesignCf <= result.Cr;
        return result;
    });
}

}  // namespace compression
