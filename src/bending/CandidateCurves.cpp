#include "bending/CandidateCurves.h"

#include "bending/FlexuralClass.h"
#include "bending/MomentResistance.h"
#include "platform/math/FloatGuard.h"
#include "steel/ColumnCurve.h"

#include <algorithm>

namespace bending {

namespace {

// One run's results, kept apart from the store until the run is complete.
struct Scratch {
    std::vector<steel::Curve> mrx;
    std::vector<steel::Curve> mry;
    std::vector<QString> names;
    std::vector<bool> visible = std::vector<bool>(steel::MaxCurves, false);
    std::vector<bool> keepRow;
    int kept = 0;
};

// Computes and screens every row into `out`. Runs under the caller's one
// guard: the rules are called in their unguarded form, since a guard per
// point would cost more than the whole computation.
void computeRows(const CurveInput& input, const std::vector<steel::CandidateRow>& rows, int count, double scale,
                 const std::function<void()>& stepProgress, Scratch& out) {
    out.mrx.clear();
    out.mry.clear();
    out.names.clear();
    out.visible.assign(steel::MaxCurves, false);
    out.keepRow.assign(static_cast<size_t>(count), true);
    out.kept = 0;
    const std::string code = input.ShapeCode.toStdString();
    const double omega2 = CalcOmega2(input.DesignKappa);
    int shown = 0;
    for (int row = 0; row < count; ++row) {
        if (stepProgress) stepProgress();
        const steel::CandidateRow& candidate = rows[static_cast<size_t>(row)];
        const steel::Section& s = candidate.Properties;
        const double Lmax = steel::kMaxSlendernessRatio * s.ry;  // L / ry reaches the limit
        const int sectionClass = unguarded::SectionClass(classificationInput(code, s, input.DesignFy));
        if (sectionClass == 4) {
            out.keepRow[static_cast<size_t>(row)] = false;
            continue;
        }
        MomentResistanceInput rule;
        rule.FlexuralClass = sectionClass;
        rule.section = s;
        rule.L = 0;
        rule.omega2 = omega2;
        rule.Fy = input.DesignFy;
        rule.scale = scale;
        rule.ModulusE = input.ModulusE;
        rule.ModulusG = input.ModulusG;
        rule.Phi = input.Phi;
        const MomentResistance supported = unguarded::CalcMomentResistance(rule);

        steel::Curve mrx{};
        steel::Curve mry{};
        mrx[0] = {0, input.Phi * supported.Mp};
        mry[0] = {0, supported.Mry};
        bool xFails = false;
        bool yFails = false;
        for (int j = 1; j < steel::CurvePointCount; ++j) {
            rule.L = j * Lmax * 0.04;
            const LateralTorsional lt = unguarded::CalcMu(rule, supported.Mp);
            mrx[static_cast<size_t>(j)] = {rule.L, lt.Mrx};
            mry[static_cast<size_t>(j)] = {rule.L, supported.Mry};
            // The windows are in kN m; the curves of an N m table are not.
            if (rule.L <= input.LyWindowLow) {
                if (lt.Mrx / scale <= input.MfxWindowLow) xFails = true;
                if (supported.Mry / scale <= input.MfyWindowLow) yFails = true;
            }
        }
        if (xFails || yFails) {
            out.keepRow[static_cast<size_t>(row)] = false;
            continue;
        }
        // Above 40 rows only the table's marked sections are drawn.
        const bool flaggable = count <= steel::MaxVisibleCurves || candidate.Group != 0;
        if (flaggable && shown < steel::MaxVisibleCurves) {
            out.visible[static_cast<size_t>(out.kept)] = true;
            ++shown;
        }
        out.mrx.push_back(mrx);
        out.mry.push_back(mry);
        out.names.push_back(candidate.Name);
        ++out.kept;
    }
}

}  // namespace

double bendingMomentScale(const QString& shapeCode) {
    return shapeCode == QLatin1String("M") || shapeCode == QLatin1String("SLB") ? 1000.0 : 1.0;
}

steel::CurveRun computeBendingCurves(const CurveInput& input, const std::vector<steel::CandidateRow>& rows,
                                     steel::CurveStore& store, const std::function<void()>& stepProgress) {
    steel::CurveRun run;
    if (rows.empty()) {
        store.CurveCount = 0;
        run.Outcome = steel::CurveOutcome::NoneKept;
        return run;
    }
    const int count = static_cast<int>(std::min<size_t>(rows.size(), steel::MaxCurves));
    const double scale = bendingMomentScale(input.ShapeCode);
    // Kept between runs: fresh buffers of this size would be taken from and
    // given back to the system on every run, which costs more than the curves.
    thread_local Scratch result;
    try {
        fpmath::guarded([&] { computeRows(input, rows, count, scale, stepProgress, result); });
    } catch (const fpmath::ArithmeticError&) {
        run.Outcome = steel::CurveOutcome::Corrupted;
        run.KeepRow.assign(static_cast<size_t>(count), true);
        return run;
    }

    if (store.Views.size() < BendingViewCount) store.Views.resize(BendingViewCount);
    store.MomentScale = scale;
    store.CurveVisible = result.visible;
    for (int i = 0; i < result.kept; ++i) {
        const auto slot = static_cast<size_t>(i);
        store.Views[MrxView].Points[slot] = result.mrx[slot];
        store.Views[MryView].Points[slot] = result.mry[slot];
        store.CurveNames[slot] = result.names[slot];
    }
    store.CurveCount = result.kept;
    run.KeepRow = result.keepRow;
    if (result.kept == 0) {
        run.Outcome = steel::CurveOutcome::NoneKept;
    } else {
        run.Outcome = steel::CurveOutcome::Computed;
        store.Views[MrxView].NewExtents = true;
        store.Views[MryView].NewExtents = true;
    }
    return run;
}

}  // namespace bending
