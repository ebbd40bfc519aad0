#pragma once
// The candidate curves of the bending program: for each filtered row (up to
// 300) the strong-axis resistance Mrx over 25 lengths up to 200 ry and the
// weak-axis resistance Mry, screened against the lower bounds of the Mfx,
// Mfy and Ly windows. No widgets: the caller shows the texts below, steps
// its progress bar through the callback, writes the "Filter" marks from
// KeepRow and asks the graph to redraw.
#include "steel/CurveStore.h"

#include <QString>

#include <functional>
#include <vector>

namespace bending {

inline constexpr const char* CurvesStatusText = "Computing bending curves:";
inline constexpr const char* NoSectionsMessage = "No sections have been selected.";
inline constexpr const char* NoCurvesMessage = "No curves fall inside the specified ranges of Mf and L.";
inline constexpr const char* CorruptedTableMessage = "Shape table is corrupted.";

// The two views of the bending store.
inline constexpr int MrxView = 0;  // strong axis: (L, Mrx)
inline constexpr int MryView = 1;  // weak axis: (L, Mry)
inline constexpr int BendingViewCount = 2;

// What the curves read of the design state. A window whose criterion is not
// in use has the lower bound 0.
struct CurveInput {
    QString ShapeCode;  // family of the whole table
    double DesignKappa = 0;
    double DesignFy = 0;  // MPa
    double ModulusE = 200000.0;
    double ModulusG = 77000.0;
    double Phi = 0.9;
    double MfxWindowLow = 0;  // kN m
    double MfyWindowLow = 0;  // kN m
    double LyWindowLow = 0;   // mm
};

// 1000 for the families whose moments are stored and drawn in N m ("M",
// "SLB"), else 1.
double bendingMomentScale(const QString& shapeCode);

// Fills `store` (which must hold BendingViewCount views) from the first 300
// rows. stepProgress runs once per processed row.
//  - No rows: NoneKept, CurveCount 0, nothing else touched.
//  - Every row rejected: NoneKept, CurveCount 0, KeepRow all false.
//  - Kept curves: Computed, CurveCount, names, flags, both views' NewExtents.
//  - An arithmetic fault on any row, its classification included:
//    Corrupted, and the store is left exactly as it was (curves, names,
//    flags, scale, count), so the graph never pairs old names with new
//    points; KeepRow is all true, so no row loses its "Filter" mark.
steel::CurveRun computeBendingCurves(const CurveInput& input, const std::vector<steel::CandidateRow>& rows,
                                     steel::CurveStore& store, const std::function<void()>& stepProgress = {});

}  // namespace bending
