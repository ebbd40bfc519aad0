/*
 * Fills the design report of one section. compressionTemplateName picks the HTML template by
 * family code. compressionReport builds the ReportFill substitutions in the order they are
 * applied: first the common section and design values, then the family's element bands through
 * classification, then the slenderness and resistances from checkMember, and last the alternative
 * switches that choose the template's paragraphs. The whole fill runs inside fpmath::guarded, so a
 * floating-point fault throws instead of returning a partial fill.
 */
#include "compression/CompressionReport.h"

#include "compression/CandidateCurves.h"
#include "compression/SectionClass.h"
#include "platform/math/FloatGuard.h"
#include "steel/ColumnCurve.h"
#include "steel/ElementClass.h"
#include "steel/ShapeCodes.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string_view>

namespace compression {

namespace {

// The families whose report explains how the section class follows from the
// element classes: "WRF", "WT", "WWT", "C", "MC", "LE", "LL", "LS".
bool showsSectionClassNote(std::string_view code) {
    const steel::ShapeFamily family = steel::shapeFamily(code);
    return family == steel::ShapeFamily::UnequalFlangeI || family == steel::ShapeFamily::Tee ||
           family == steel::ShapeFamily::Channel || family == steel::ShapeFamily::DoubleAngle;
}

// Element classes of the report, 0 for an element the family does not rate.
struct ReportClasses {
    // wclass is the web, stem or first leg, and fclass is the flange or second leg.
    int wclass = 0;
    int fclass = 0;
};

// Flange of an I-shape or tee: 145, 170 and 200 over the root of Fy.
int flangeBands(steel::ReportFill& f, double bt, double Fy) {
    // fillElementBand writes the flange band tags and returns the band that bt falls in; that band
    // is also written as {fclass} and returned, so the caller can combine it with the web.
    const int k = steel::fillElementBand(f, steel::kFlangeBandTags, bt, steel::iShapeFlangeLimits(Fy),
                                         steel::kIShapeFlangeFactors);
    f.general("{fclass}", k);
    return k;
}

// Writes the family's classification tags into f and returns the element classes that the ssParam
// switch reads later. Hollow sections, single angles and codes outside every branch return 0 for
// both classes.
ReportClasses classification(steel::ReportFill& f, const ReportInput& in, const steel::Section& s) {
    const std::string_view code = in.ShapeCode;
    const double Fy = in.design.DesignFy;
    const double rootFy = std::sqrt(Fy);
    // Legs of angles reach class 3 at best, by the limit of a flange's class 3.
    const double legLimit = steel::iShapeFlangeLimits(Fy).class3;
    const double legFactor = steel::kIShapeFlangeFactors.class3;
    ReportClasses classes;

    if (steel::hasIShapeElements(code)) {
        f.general("{b}", s.b);
        f.general("{w}", s.w);
        // Limited to 1 here: the report shows the limits of a fully loaded web at most.
        const double p = std::min(1.0, 1000 * in.design.DesignCf / (s.A * Fy));
        // Cf in kN times 1000 gives N, so p is Cf over the squash load A·Fy; for example 500 kN,
        // 5000 mm² and 350 MPa give p = 500000 / 1750000 ≈ 0.286.
        classes.wclass = steel::fillWebBand(f, s.hw, Fy, p);
        classes.fclass = flangeBands(f, s.bt, Fy);
        // The section class is the worse of the two elements, and a WRF section is raised from
        // class 1 to class 2.
        int sclass = std::max(classes.fclass, classes.wclass);
        if (code == "WRF") {
            f.general("{b1}", s.b1);
            if (sclass == 1) sclass = 2;
        }
        f.general("{sclass}", sclass);
    } else if (steel::isRectangularHollow(code)) {
        if (code == "HRE") f.general("{b}", s.b);
        // The wall ratio takes 4t off the depth: d 200 and t 10 give (200 − 40) / 10 = 16.
        const double ratio = (s.d - 4 * s.t) / s.t;
        const int k = steel::fillElementBand(f, steel::kFlangeBandTags, ratio, steel::rectangularWallLimits(Fy),
                                             steel::kRectangularWallFactors);
        f.general("{sclass}", k);
    } else if (steel::isCircularHollow(code)) {
        // A circular wall shows d/t against its axial limit but is reported as class 3 whatever
        // the ratio.
        f.fixed("{d/t}", s.d / s.t, 1);
        f.fixed("{dtcmp}", steel::circularWallAxialLimit(Fy), 1);
        f.general("{sclass}", 3);
    } else if (steel::isChannelLike(code)) {
        f.general("{b}", s.b);
        f.general("{w}", s.w);
        // Only the channel pairs CTT and CBB show the gap, rounded to whole mm.
        if (code == "CTT" || code == "CBB") f.fixed("{g}", in.MemberGap, 0);
        const double p = std::min(1.0, 1000 * in.design.DesignCf / (s.A * Fy));
        classes.wclass = steel::fillWebBand(f, s.hw, Fy, p);
        // A channel flange is always shown in the class 3 band.
        steel::fillBand(f, steel::kFlangeBandTags, s.bt, legFactor, legLimit);
        classes.fclass = 3;
        f.general("{fclass}", classes.fclass);
        f.general("{sclass}", std::max(classes.wclass, classes.fclass));
    } else if (steel::isTee(code)) {
        f.general("{b}", s.b);
        f.general("{w}", s.w);
        // The stem has its own factors, scaled by 1/√Fy like the flange: Fy 350 gives limits of
        // about 7.75, 9.09 and 18.17.
        constexpr steel::ClassLimits stemFactors{145, 170, 340};
        const steel::ClassLimits stemLimits{stemFactors.class1 / rootFy, stemFactors.class2 / rootFy,
                                            stemFactors.class3 / rootFy};
        classes.wclass = steel::fillElementBand(f, steel::kStemBandTags, s.hw, stemLimits, stemFactors);
        f.general("{wclass}", classes.wclass);
        classes.fclass = flangeBands(f, s.bt, Fy);
        int sclass = std::max(classes.fclass, classes.wclass);
        // As with WRF, a tee is never reported better than class 2.
        if (sclass == 1) sclass = 2;
        f.general("{sclass}", sclass);
    } else if (steel::shapeFamily(code) == steel::ShapeFamily::DoubleAngle) {
        f.general("{b}", s.b);
        f.fixed("{g}", in.MemberGap, 0);
        // The table of "LS" pairs holds its legs the other way round.
        const bool swapped = code == "LS";
        // Both legs are rated against the class 3 limit and fixed at class 3, whatever the band
        // they reach.
        steel::fillBand(f, steel::kStemBandTags, swapped ? s.bt : s.hw, legFactor, legLimit);
        classes.wclass = 3;
        f.general("{wclass}", classes.wclass);
        steel::fillBand(f, steel::kFlangeBandTags, swapped ? s.hw : s.bt, legFactor, legLimit);
        classes.fclass = 3;
        f.general("{fclass}", classes.fclass);
        f.general("{sclass}", 3);
    } else if (code == "L") {
        f.general("{b}", s.b);
        // A single angle rates one leg under its own d/t tags and returns no element classes.
        steel::fillBand(f, {"{d/t}", "{hwfact}", "{hwcmp}"}, s.hw, legFactor, legLimit);
        f.general("{sclass}", 3);
    }
    return classes;
}

}  // namespace

// Scans the entries in order and returns the first entry that lists the code; the match is exact
// and case-sensitive, so any other spelling gets the generic template.
QString compressionTemplateName(const QString& shapeCode) {
    struct Entry {
        std::initializer_list<const char*> codes;
        const char* name;
    };
    static const Entry table[] = {
        {{"W", "M", "HP", "WWF", "SLB"}, "CRPT_W.HTM"},
        {{"S"}, "CRPT_S.HTM"},
        {{"HRE"}, "CRPT_RE.HTM"},
        {{"HSQ"}, "CRPT_SQ.HTM"},
        {{"HRO", "PIPE"}, "CRPT_RO.HTM"},
        {{"C", "MC"}, "CRPT_C.HTM"},
        {{"CBB"}, "CRPT_CBB.HTM"},
        {{"CTT"}, "CRPT_CTT.HTM"},
        {{"L"}, "CRPT_L.HTM"},
        {{"LE", "LL"}, "CRPT_LE.HTM"},
        {{"LS"}, "CRPT_LS.HTM"},
        {{"WRF"}, "CRPT_WRF.HTM"},
        {{"WT"}, "CRPT_WT.HTM"},
        {{"WWT"}, "CRPT_WWT.HTM"},
    };
    for (const Entry& entry : table) {
        for (const char* code : entry.codes) {
            if (shapeCode == QLatin1String(code)) return QLatin1String(entry.name);
        }
    }
    return QLatin1String(kGenericTemplateName);
}

steel::ReportFill compressionReport(const ReportInput& in) {
    return fpmath::guarded([&] {
        steel::ReportFill f;
        const DesignInputs& design = in.design;
        const steel::Section& s = in.section;
        const std::string& type = in.ShapeType;

        f.text("{Section}", in.ShapeName.toHtmlEscaped());
        f.fixed("{Cf}", design.DesignCf, 0);
        f.general("{A}", s.A);
        f.fixed("{KLx}", design.DesignKLx, 0);
        f.fixed("{KLy}", design.DesignKLy, 0);
        f.fixed("{KLz}", design.DesignKLz, 0);
        f.fixed("{rx}", s.rx, 1);
        f.fixed("{ry}", s.ry, 1);
        f.fixed("{phi}", design.Phi, 1);
        f.fixed("{Fy}", design.DesignFy, 0);
        f.general("{d}", s.d);
        f.general("{t}", s.t);

        // DS sections omit J and Cw; SX, SY and AS also show the shear-centre offsets xo and yo,
        // and AS alone adds X and Y.
        if (type != "DS") {
            f.exponent("{J}", s.J);
            f.exponent("{Cw}", s.Cw);
        }
        if (type == "SX" || type == "SY" || type == "AS") {
            f.general("{xo}", s.xo);
            f.general("{yo}", s.yo);
        }
        if (type == "AS") {
            f.general("{x}", s.X);
            f.general("{y}", s.Y);
        }

        const ReportClasses classes = classification(f, in, s);

        CheckInput checkInput;
        checkInput.design = design;
        checkInput.section = s;
        checkInput.ShapeCode = in.ShapeCode;
        checkInput.ShapeType = in.ShapeType;
        const CheckResult check = checkMember(checkInput);

        // The torsional block is written only when checkMember ran a torsional check. A single
        // angle reports its principal radii and the cubic roots F1 to F3, and takes Fex and Fey
        // from the torsional term.
        if (check.torsional) {
            const TorsionalTerm& term = check.torsion;
            double Fex = 0;
            double Fey = 0;
            bool showFex = true;
            if (term.angle) {
                const AngleCubic& cubic = term.cubic;
                f.fixed("{rxp}", s.rxPrime, 1);
                f.fixed("{ryp}", s.ryPrime, 1);
                f.fixed("{KLrxy}", check.KLrxPrime, 1);
                f.fixed("{KLryp}", check.KLryPrime, 1);
                f.exponent("{a0}", cubic.a0);
                f.exponent("{a1}", cubic.a1);
                f.exponent("{a2}", cubic.a2);
                f.exponent("{fxm}", cubic.q);
                // {fxmn} receives the negated q, next to q itself in {fxm}.
                f.exponent("{fxmn}", -cubic.q);
                f.exponent("{fxn}", cubic.r);
                f.fixed("{theta}", cubic.theta, 4);
                f.fixed("{Fe1}", cubic.F1, 0);
                f.fixed("{Fe2}", cubic.F2, 0);
                f.fixed("{Fe3}", cubic.F3, 0);
                Fex = term.Fex;
                Fey = term.Fey;
            } else {
                // Outside single angles "{Fey}" is the Euler stress about the
                // axis of symmetry; "{Fex}" is the one about x, which has no
                // value while KLx is 0.
                Fey = term.Fa;
                showFex = design.DesignKLx > 0;
                if (showFex) Fex = eulerStress(design.ModulusE, design.DesignKLx, s.rx);
            }
            f.fixed("{rosqr}", term.ro2, 0);
            f.fixed("{beta}", term.omega, 3);
            if (showFex) f.fixed("{Fex}", Fex, 0);
            f.fixed("{Fey}", Fey, 0);
            f.fixed("{Fez}", term.Fez, 0);
            f.fixed("{Fe}", term.Fe, 0);
            f.fixed("{Lambdae}", term.lambdaE, 3);
            f.fixed("{Cre}", check.CrTorsional, 0);
        }

        f.fixed("{n}", design.ExponentN, 2);
        f.fixed("{KLrx}", check.KLrx, 1);
        f.fixed("{KLry}", check.KLry, 1);
        f.fixed("{KLrmax}", check.KLr, 1);
        f.fixed("{Lambda}", check.lambdaFlexural, 3);
        f.fixed("{Cr}", check.CrFlexural, 0);

        if (showsSectionClassNote(in.ShapeCode))
            f.alternative("ssParam", classes.wclass == 1 && classes.fclass == 1 ? 2 : 1);
        // PIPE always takes the third n paragraph; every other family takes 2 when n exceeds 2.0,
        // and 1 otherwise.
        if (in.ShapeCode == "PIPE")
            f.alternative("nParam", 3);
        else
            f.alternative("nParam", design.ExponentN > 2.0 ? 2 : 1);
        // Each check sets two keys to the same choice: 1 when within its limit (KL/r at most
        // kMaxSlendernessRatio, or Cf at most Cr) and 2 otherwise.
        const int slender = check.KLr <= steel::kMaxSlendernessRatio ? 1 : 2;
        f.alternative("slParam", slender);
        f.alternative("sokParam", slender);
        const int flexural = design.DesignCf <= check.CrFlexural ? 1 : 2;
        f.alternative("ltParam", flexural);
        f.alternative("okParam", flexural);
        // The torsional keys stay unset for sections without a torsional check.
        if (check.torsional) {
            const int torsional = design.DesignCf <= check.CrTorsional ? 1 : 2;
            f.alternative("lteParam", torsional);
            f.alternative("okeParam", torsional);
        }
        // ftParam picks the torsional paragraph (2) only when the torsional block above was
        // written.
        f.alternative("ftParam", check.torsional ? 2 : 1);

        // The report rates elements in three bands only; a section that the
        // classifier puts in class 4 is said to be outside this check.
        const ClassInput classInput = classInputFor(in.ShapeCode, s, design.DesignCf, design.DesignFy);
        f.alternative("c4Param", classifySection(classInput).sectionClass == 4 ? 2 : 1);
        return f;
    });
}

}  // namespace compression
