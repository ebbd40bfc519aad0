#include "compression/CandidateCurves.h"

#include "compression/CompressiveResistance.h"
#include "compression/TorsionalBuckling.h"
#include "platform/math/FloatGuard.h"

#include <algorithm>
#include <array>
#include <optional>

namespace compression {

namespace {

// Euler stress about the axis of symmetry that turns the curve into one of
// pure torsional buckling when the design length of that axis is 0.
constexpr double kPureTorsionFa = 100000;

bool hasTorsionalCurve(const std::string& shapeType) {
    return shapeType == "SY" || shapeType == "SX" || shapeType == "AS";
}

struct RowCurves {
    std::array<steel::Curve, kCurveViewCount> views;
    bool failed = false;
};

// The three curves of one row and their screening. Faults propagate.
RowCurves rowCurves(const CurveInput& in, const steel::Section& s, double n, std::optional<double> fixedFa) {
    return fpmath::guarded([&] {
        RowCurves row;
        const double Lx = steel::kMaxSlendernessRatio * s.rx;
        const double Ly = steel::kMaxSlendernessRatio * s.ry;
        const double cx = steel::slendernessFactor(in.Fy, in.E) / s.rx;
        const double cy = steel::slendernessFactor(in.Fy, in.E) / s.ry;
        const bool torsional = hasTorsionalCurve(in.ShapeType);
        const bool zFollowsY = in.ShapeType == "SY" || in.ShapeType == "AS";
        const double squash = steel::compressiveResistance(in.Phi, s.A, in.Fy, 0, n);

        TorsionalInput torsion;
        torsion.ShapeCode = in.ShapeCode;
        torsion.ShapeType = in.ShapeType;
        torsion.section = s;
        torsion.Fy = in.Fy;
        torsion.E = in.E;
        torsion.G = in.G;
        torsion.fixedFa = fixedFa;

        bool xFails = false;
        bool yFails = false;
        bool zFails = false;
        for (int j = 0; j < steel::CurvePointCount; ++j) {
            const double KLx = j * Lx * 0.04;
            const double KLy = j * Ly * 0.04;
            const double KLz = zFollowsY ? KLy : KLx;
            double lambdaX = 0;
            double lambdaY = 0;
            double lambdaE = 0;
            if (j > 0) {
                lambdaX = KLx * cx;
                lambdaY = KLy * cy;
                if (torsional) {
                    torsion.KLx = KLx;
                    torsion.KLy = KLy;
                    torsion.KLz = KLz;
                    lambdaE = torsionalTerm(torsion).lambdaE;
                }
            }
            // At point 0 every lambda is 0 and each ordinate is the squash
            // load, as is every point of a curve without a torsional term.
            const double CrX = j > 0 ? steel::compressiveResistance(in.Phi, s.A, in.Fy, lambdaX, n) : squash;
            const double CrY = j > 0 ? steel::compressiveResistance(in.Phi, s.A, in.Fy, lambdaY, n) : squash;
            const double CrZ =
                j > 0 && torsional ? steel::compressiveResistance(in.Phi, s.A, in.Fy, lambdaE, n) : squash;
            row.views[kViewX][j] = {KLx, CrX};
            row.views[kViewY][j] = {KLy, CrY};
            row.views[kViewZ][j] = {KLz, CrZ};

            // A curve fails when it reaches the required load before the
            // required length; the torsional curve has no length bound.
            if (KLx <= in.KLxLow && CrX <= in.CfLow) xFails = true;
            if (KLy <= in.KLyLow && CrY <= in.CfLow) yFails = true;
            if (torsional && CrZ <= in.CfLow) zFails = true;
        }
        row.failed = xFails || yFails || zFails;
        return row;
    });
}

}  // namespace

ClassInput classInputFor(const std::string& shapeCode, const steel::Section& section, double Cf, double Fy) {
    ClassInput in;
    in.ShapeCode = shapeCode;
    in.A = section.A;
    in.BT = section.bt;
    in.HW = section.hw;
    in.Depth = section.d;
    in.t = section.t;
    in.DesignCf = Cf;
    in.DesignFy = Fy;
    return in;
}

steel::CurveRun computeCompressionCurves(const CurveInput& input, const std::vector<steel::CandidateRow>& rows,
                                         steel::CurveStore& store, const std::function<void()>& stepProgress) {
    steel::CurveRun run;
    if (store.Views.size() < static_cast<std::size_t>(kCurveViewCount)) store.Views.resize(kCurveViewCount);
    if (rows.empty()) {
        store.CurveCount = 0;
        run.Outcome = steel::CurveOutcome::NoneKept;
        return run;
    }

    const int count = std::min(static_cast<int>(rows.size()), steel::MaxCurves);
    run.KeepRow.assign(count, true);

    // The kept curves are gathered first and go into the store only when the
    // run completes, so an abandoned run leaves the store as it was.
    std::vector<RowCurves> kept;
    kept.reserve(static_cast<std::size_t>(count));
    std::vector<QString> names;
    std::vector<bool> visible(steel::MaxCurves, false);
    int shown = 0;

    // Outside single angles, a design length of 0 on the axis of symmetry
    // makes every torsional curve one of pure torsional buckling.
    std::optional<double> fixedFa;
    if (input.ShapeCode != "L") {
        const double symmetryAxisKL = input.ShapeType == "SY" ? input.KLy : input.KLx;
        if (symmetryAxisKL == 0) fixedFa = kPureTorsionFa;
    }
    const double n = curveExponent(input.ClassHTable);

    try {
        for (int i = 0; i < count; ++i) {
            if (stepProgress) stepProgress();
            const steel::CandidateRow& candidate = rows[static_cast<std::size_t>(i)];
            const steel::Section& s = candidate.Properties;

            const ClassInput classInput = classInputFor(input.ShapeCode, s, input.Cf, input.Fy);
            if (classifySection(classInput).sectionClass == 4 || s.rx == 0 || s.ry == 0) {
                run.KeepRow[static_cast<std::size_t>(i)] = false;
                continue;
            }

            RowCurves curves = rowCurves(input, s, n, fixedFa);
            if (curves.failed) {
                run.KeepRow[static_cast<std::size_t>(i)] = false;
                continue;
            }
            const int k = static_cast<int>(kept.size());
            // With more than 40 rows only the rows of the reduced set are drawn.
            const bool drawable = count <= steel::MaxVisibleCurves || candidate.Group != 0;
            if (drawable && shown < steel::MaxVisibleCurves) {
                visible[static_cast<std::size_t>(k)] = true;
                ++shown;
            }
            kept.push_back(std::move(curves));
            names.push_back(candidate.Name);
        }
    } catch (const fpmath::ArithmeticError&) {
        run.Outcome = steel::CurveOutcome::Corrupted;
        run.KeepRow.assign(count, true);
        return run;
    }

    const int k = static_cast<int>(kept.size());
    for (int view = 0; view < kCurveViewCount; ++view) {
        steel::CurveView& target = store.Views[static_cast<std::size_t>(view)];
        for (int c = 0; c < k; ++c)
            target.Points[static_cast<std::size_t>(c)] = kept[static_cast<std::size_t>(c)].views[view];
        if (k > 0) target.NewExtents = true;
    }
    for (int c = 0; c < k; ++c) store.CurveNames[static_cast<std::size_t>(c)] = names[static_cast<std::size_t>(c)];
    store.CurveVisible = visible;
    store.CurveCount = k;
    run.Outcome = k > 0 ? steel::CurveOutcome::Computed : steel::CurveOutcome::NoneKept;
    return run;
}

}  // namespace compression
