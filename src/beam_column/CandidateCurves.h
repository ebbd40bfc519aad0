#pragma once
// The candidate curves of the beam-column program: for each row of the
// filtered shape table, the factored compressive resistance Cr, the strong-
// axis moment resistance Mrx with lateral-torsional buckling and the weak-
// axis resistance Mry over length, and the screening of the row against the
// lower bounds of the criteria windows. Units: kN, kN m, mm, MPa.
#include "steel/CurveStore.h"

#include <QString>

#include <functional>
#include <vector>

namespace beam_column {

struct CurveInput {
    QString ShapeCode;       // family code: decides the classes and the moment scale
    double DesignCf = 6000;  // kN; enters only through the classifier
    double DesignKx = 1.0;
    double DesignKy = 1.0;
    double DesignLx = 10000;  // mm
    double DesignLy = 5000;
    double DesignFy = 350;  // MPa
    double DesignOmega2X = 1.75;
    double ModulusE = 200000;
    double ModulusG = 77000;
    double Phi = 0.9;
    bool ClassHTable = false;  // the table's name contains "Class H"

    // Lower bounds of the criteria windows; 0 for a criterion not in use.
    double CfWindowLow = 0;   // kN
    double MfxWindowLow = 0;  // kN m
    double MfyWindowLow = 0;  // kN m
    double LxWindowLow = 0;   // mm
    double LyWindowLow = 0;   // mm
};

// Computes and screens the curves of `rows` (the filtered table in order).
//
// Only the first steel::MaxCurves rows are computed; the rest are neither
// computed nor given a KeepRow entry, as the database filter keeps the table
// to that many anyway. No rows: NoneKept with CurveCount 0 and nothing else
// changed (the caller says "No sections have been selected.").
//
// A row is rejected when either of its classes is 4, or when on any curve a
// point up to the required length (point 0 excluded) falls to or below the
// required load. Kept rows take the curve slots 0, 1, ... in table order:
// store.Views[0] Cr, [1] Mrx, [2] Mry, moments multiplied by MomentScale (1000
// for "M" and "SLB", whose curves are kept in N m). With more than 40 rows
// only rows with a non-zero Group are drawn, and never more than 40.
//
// Computed: CurveCount, CurveNames, CurveVisible, MomentScale and the kept
// curves written, NewExtents set on the three views. NoneKept: CurveCount 0,
// no curve flagged visible. Corrupted (an arithmetic fault in any row, the
// classifier included): the store is left exactly as it was, so the curves
// of the last good run stay whole, and KeepRow is empty (no row to mark).
//
// `stepProgress` is called once per row computed. The store must have at
// least three views.
steel::CurveRun computeCandidateCurves(const CurveInput& input, const std::vector<steel::CandidateRow>& rows,
                                       steel::CurveStore& store, const std::function<void()>& stepProgress = {});

// 1000 for the families whose moments the curves keep in N m, else 1.
double momentScale(const QString& shapeCode);

}  // namespace beam_column
