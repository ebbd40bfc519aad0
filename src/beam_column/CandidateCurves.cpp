/*
 * Builds, for each candidate shape row, three curves over length (factored compressive resistance,
 * strong-axis moment resistance with lateral-torsional buckling, and the constant weak-axis
 * resistance) and screens each row against the lower bounds of the criteria windows. computeRow
 * handles one row into a reused RowResult and is run under fpmath::guarded by
 * computeCandidateCurves, which walks at most steel::MaxCurves rows in order. Kept curve sets are
 * collected in local vectors and copied into the CurveStore only after the whole loop has run
 * without an arithmetic fault, so a fault leaves the store as it was.
 */
#include "beam_column/CandidateCurves.h"

#include "beam_column/BeamColumnCheck.h"
#include "beam_column/Classification.h"
#include "platform/math/FloatGuard.h"
#include "steel/ColumnCurve.h"

#include <algorithm>
#include <array>

namespace beam_column {

namespace {

// Slot of each curve in a CurveSet; the copy into the store relies on these matching the order of
// store.Views.
constexpr int cView = 0;
constexpr int mxView = 1;
constexpr int myView = 2;

using CurveSet = std::array<steel::Curve, 3>;

// One instance is reused for every row, so each call must set kept itself; curves stay stale for a
// row rejected by class.
struct RowResult {
    bool kept = false;
    CurveSet curves;
};

// One row: classes, curves and screening. Runs unguarded; the caller guards.
void computeRow(const CurveInput& in, const steel::CandidateRow& row, double scale, RowResult& out) {
    const steel::Section& s = row.Properties;

    ClassificationInput classInput;
    classInput.ShapeCode = in.ShapeCode.toStdString();
    classInput.Section = s;
    classInput.DesignCf = in.DesignCf;
    classInput.DesignFy = in.DesignFy;
    const int axialClass = sectionClass(classInput, ClassKind::Axial);
    const int flexuralClass = sectionClass(classInput, ClassKind::Flexure);
    // Cleared before the class 4 early return, so a rejected row never inherits the previous row's
    // kept flag.
    out.kept = false;
    if (axialClass == 4 || flexuralClass == 4) return;

    const double n = columnCurveExponent(in.ClassHTable);
    const double fy = in.DesignFy;
    const double phi = in.Phi;

    // Governing axis with the design lengths: a tie goes to y. The
    // compression curve runs to the length at which KL/r reaches its limit.
    const bool yGoverns = in.DesignKy * in.DesignLy / s.ry >= in.DesignKx * in.DesignLx / s.rx;
    // K/r of the governing axis; c turns a length into the slenderness argument of
    // compressiveResistance (xc * c).
    const double kOverR = yGoverns ? in.DesignKy / s.ry : in.DesignKx / s.rx;
    const double c = slendernessFactor(fy, in.ModulusE) * kOverR;
    // The length at which K L / r equals the limit: limit / (K/r), so with K = 1 and r = 50 mm lc
    // is 50 times the limit, in mm.
    const double lc = steel::kMaxSlendernessRatio / kOverR;
    const double lengthLimit = yGoverns ? in.LyWindowLow : in.LxWindowLow;

    const bool plastic = usesPlasticModuli(flexuralClass);
    // Moments are multiplied by scale here so that the whole curve is in the store's units (N m
    // for M and SLB).
    const double mp = momentCapacity(plastic ? s.Zx : s.Sx, fy) * scale;
    const double mry = weakAxisResistance(phi, plastic ? s.Zy : s.Sy, fy) * scale;
    // The moment curves run on the y-axis length, where K Ly / ry reaches the same limit, since
    // lateral-torsional buckling uses Iy, Cw and J.
    const double lm = steel::kMaxSlendernessRatio * s.ry / in.DesignKy;

    steel::Curve& cr = out.curves[cView];
    steel::Curve& mrx = out.curves[mxView];
    steel::Curve& mryCurve = out.curves[myView];
    // Point 0 sits at zero length: full compressive resistance, phi * Mp with no buckling, and
    // Mry, which never varies with length.
    cr[0] = {0, compressiveResistance(phi, s.A, fy, 0, n)};
    mrx[0] = {0, phi * mp};
    mryCurve[0] = {0, mry};

    bool failed = false;
    for (int j = 1; j < steel::CurvePointCount; ++j) {
        // Each step is 4 % of the run length, so point 25 lands exactly on lc or lm.
        const double xc = j * lc * 0.04;
        const double xm = j * lm * 0.04;
        const double crValue = compressiveResistance(phi, s.A, fy, xc * c, n);
        // Scaled like mp, so strongAxisResistance compares the two in the same units.
        const double mu =
            elasticBucklingMoment(in.DesignOmega2X, xm, in.ModulusE, in.ModulusG, s.Iy, s.Cw, s.J) * scale;
        const double mrxValue = strongAxisResistance(phi, mp, mu);
        cr[j] = {xc, crValue};
        mrx[j] = {xm, mrxValue};
        mryCurve[j] = {xm, mry};

        // A point at or below a required load, up to the required length,
        // fails its curve; the moments are screened in kN m.
        if (xc <= lengthLimit && crValue <= in.CfWindowLow) failed = true;
        // Dividing by scale brings N m back to kN m before comparing with the window bound.
        if (xm <= in.LyWindowLow && mrxValue / scale <= in.MfxWindowLow) failed = true;
        if (xm <= in.LyWindowLow && mry / scale <= in.MfyWindowLow) failed = true;
    }
    out.kept = !failed;
}

}  // namespace

// M and SLB curves are kept in N m, so their kN m values are multiplied by 1000.
double momentScale(const QString& shapeCode) {
    return shapeCode == QLatin1String("M") || shapeCode == QLatin1String("SLB") ? 1000 : 1;
}

steel::CurveRun computeCandidateCurves(const CurveInput& input, const std::vector<steel::CandidateRow>& rows,
                                       steel::CurveStore& store, const std::function<void()>& stepProgress) {
    steel::CurveRun run;
    // Nothing but CurveCount is touched: names, visibility and curves of the previous run stay in
    // the store.
    if (rows.empty()) {
        run.Outcome = steel::CurveOutcome::NoneKept;
        store.CurveCount = 0;
        return run;
    }

    // Rows past MaxCurves are ignored and get no KeepRow entry.
    const int count = static_cast<int>(std::min<std::size_t>(rows.size(), steel::MaxCurves));
    const double scale = momentScale(input.ShapeCode);

    // The curves are computed aside and written into the store only when
    // every row went through: a fault half-way must not leave the store
    // with new curves under the old names and count.
    std::vector<CurveSet> kept;
    kept.reserve(count);
    std::vector<int> keptRows;
    keptRows.reserve(count);
    run.KeepRow.assign(count, true);
    RowResult result;
    try {
        for (int i = 0; i < count; ++i) {
            if (stepProgress) stepProgress();
            // A fault in any row leaves the loop at once through the catch below.
            fpmath::guarded([&] { computeRow(input, rows[i], scale, result); });
            run.KeepRow[i] = result.kept;
            if (result.kept) {
                kept.push_back(result.curves);
                keptRows.push_back(i);
            }
        }
    } catch (const fpmath::ArithmeticError&) {
        // The store has not been written yet at this point, so the previous run's curves stay
        // whole.
        run.Outcome = steel::CurveOutcome::Corrupted;
        run.KeepRow.clear();
        return run;
    }

    store.MomentScale = scale;
    // Every flag is cleared first, so slots beyond the new count left from a larger run are never
    // drawn.
    std::fill(store.CurveVisible.begin(), store.CurveVisible.end(), false);
    const int keptCount = static_cast<int>(kept.size());
    int shown = 0;
    for (int k = 0; k < keptCount; ++k) {
        for (int view = 0; view < 3; ++view) store.Views[view].Points[k] = kept[k][view];
        const steel::CandidateRow& row = rows[keptRows[k]];
        // Uses the number of rows computed, not kept: with 50 rows and a visible limit of 40, only
        // rows with non-zero Group are drawn, and at most 40 of them.
        const bool drawable = count <= steel::MaxVisibleCurves || row.Group != 0;
        if (drawable && shown < steel::MaxVisibleCurves) {
            store.CurveVisible[k] = true;
            ++shown;
        }
        store.CurveNames[k] = row.Name;
    }
    store.CurveCount = keptCount;
    // NoneKept comes after the writes: MomentScale is set and every curve is hidden, but
    // NewExtents stays unset.
    if (keptCount == 0) {
        run.Outcome = steel::CurveOutcome::NoneKept;
        return run;
    }
    for (int view = 0; view < 3; ++view) store.Views[view].NewExtents = true;
    run.Outcome = steel::CurveOutcome::Computed;
    return run;
}

}  // namespace beam_column
