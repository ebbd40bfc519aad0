#pragma once
// The candidate curves of the compression program: for every row of the
// filtered shape table, the factored resistance Cr over effective length for
// buckling about x, about y and for torsional (or flexural-torsional)
// buckling, with the screening of the rows against the lower bounds of the
// criteria windows.
#include "compression/SectionClass.h"
#include "steel/CurveStore.h"
#include "steel/Section.h"

#include <functional>
#include <string>
#include <vector>

namespace compression {

// Texts the frame shows around a computation.
inline constexpr const char* kCurvesProgressText = "Computing compression curves:";
inline constexpr const char* kNoSectionsText = "No sections have been selected.";
inline constexpr const char* kNoCurvesText = "No curves fall inside the specified ranges of Cf and KL.";
inline constexpr const char* kCorruptedTableText = "Shape table is corrupted.";

// The views of the curve store, each over its own effective length.
inline constexpr int kViewX = 0;  // Cr against KLx
inline constexpr int kViewY = 1;  // Cr against KLy
inline constexpr int kViewZ = 2;  // torsional Cr against KLz
inline constexpr int kCurveViewCount = 3;

struct CurveInput {
    double Cf = 0;   // design Cf, kN: read by the classifier only
    double KLx = 0;  // design effective lengths, mm: only whether they are 0
    double KLy = 0;
    double Fy = 0;  // MPa
    double E = 200000;
    double G = 77000;
    double Phi = 0.9;
    std::string ShapeCode;  // family code of the table
    std::string ShapeType;  // "DS", "SX", "SY" or "AS"
    bool ClassHTable = false;
    // Lower bounds of the criteria windows (0 for a criterion not in use).
    double CfLow = 0;   // kN
    double KLxLow = 0;  // mm
    double KLyLow = 0;
};

// Fills `store` (three views, x, y and z) from `rows`, the filtered table's
// rows in table order, of which the first steel::MaxCurves are processed.
// `stepProgress` is called once per processed row.
//
// Computed: at least one curve kept; CurveCount, CurveNames, CurveVisible and
// the points of the kept curves are rewritten and every view's NewExtents is
// set. NoneKept: no row passed (or `rows` is empty); CurveCount is 0. KeepRow
// tells which processed rows passed.
// Corrupted: an arithmetic fault on a row's data (the classifier included)
// abandoned the run; the store is left exactly as it was and KeepRow marks
// every processed row as kept, so no row loses its place in the table.
steel::CurveRun computeCompressionCurves(const CurveInput& input, const std::vector<steel::CandidateRow>& rows,
                                         steel::CurveStore& store, const std::function<void()>& stepProgress = {});

// What the classifier reads of a section under the design Cf and Fy.
ClassInput classInputFor(const std::string& shapeCode, const steel::Section& section, double Cf, double Fy);

}  // namespace compression
