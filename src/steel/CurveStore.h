#pragma once
// The candidate curves of the last computation, shared by the curve
// computation that fills them and the graph that draws them. A program has
// one view per quantity it draws (the beam-column program: Cr, Mrx, Mry);
// every view holds the same curves, in the same order, over its own abscissa.
#include "steel/Section.h"

#include <QString>

#include <array>
#include <vector>

namespace steel {

constexpr int MaxCurves = 300;        // rows computed per run
constexpr int CurveSlots = 301;       // curve slots kept, as the store has always had
constexpr int CurvePointCount = 26;   // point 0 at length 0, then 25 steps
constexpr int MaxVisibleCurves = 40;  // curves flagged for drawing

struct CurvePoint {
    double x = 0;
    double y = 0;
};
using Curve = std::array<CurvePoint, CurvePointCount>;

// A rectangle of world coordinates: the full extents or the saved view of a graph view.
struct ViewLimits {
    double LoX = 0;
    double LoY = 0;
    double HiX = 100;
    double HiY = 100;
};

struct CurveView {
    std::vector<Curve> Points = std::vector<Curve>(CurveSlots);
    // Set by a computation that kept a curve; the graph fits the view to the
    // new curves once and clears it.
    bool NewExtents = false;
    ViewLimits Extents;  // full extents of the view's last fit
    ViewLimits Saved;    // the view as the user left it (zoom, pan)
};

struct CurveStore {
    explicit CurveStore(int viewCount = 0) : Views(viewCount) {}

    std::vector<CurveView> Views;
    // Curves kept by the last complete computation (0 to MaxCurves).
    int CurveCount = 0;
    std::vector<QString> CurveNames = std::vector<QString>(CurveSlots);
    std::vector<bool> CurveVisible = std::vector<bool>(MaxCurves);
    // 1000 when a family's moments are stored in N m, else 1.
    double MomentScale = 1;
};

// One row of the filtered shape table handed to a curve computation.
struct CandidateRow {
    QString Name;  // in the name column in use
    int Group = 0;
    Section Properties;
};

enum class CurveOutcome {
    Computed,   // at least one curve kept
    NoneKept,   // every row rejected
    Corrupted,  // an arithmetic fault on a row's data: the run was abandoned
};

struct CurveRun {
    CurveOutcome Outcome = CurveOutcome::Computed;
    // One entry per processed row, in table order: true = kept.
    std::vector<bool> KeepRow;
};

}  // namespace steel
