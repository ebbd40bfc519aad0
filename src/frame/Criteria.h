#pragma once
// The selection criteria of the Sections tab as filter expressions of the
// shape table. A criterion is one of the program's design quantities
// ("Cf", "Mfx" ...), turned into a minimum section property, or a column of
// the table, filtered between its two bounds. Every filter also holds "(Filter = 1)",
// which keeps out the rows the last screening rejected.
//
// Numbers are written with "." as the decimal separator whatever the
// locale, so the filter language reads them the same everywhere. Typed texts
// and table titles enter an expression only as quoted literals.
#include "frame/ColumnMap.h"
#include "frame/ProgramDescription.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace frame {

struct DesignState;

inline const QString kNoCriterion = QStringLiteral("[none]");
inline const QString kFilterMark = QStringLiteral("(Filter = 1)");
inline const QString kGroupTerm = QStringLiteral("(Group = 1)");

// More filtered rows than this make the filter narrow itself to "Group" 1.
inline constexpr int kMaxFilteredRows = 300;

// The first items of every criterion list: "[none]" and the program's design quantities.
QStringList fixedCriteria(const ProgramDescription& program);
// The design quantity of that name; nullptr for "[none]" and columns.
const CriterionKind* criterionKind(const ProgramDescription& program, const QString& name);
bool isFixedCriterion(const ProgramDescription& program, const QString& name);

// The "Cf" criterion: the area that carries the window's lower bound at
// phi Fy; `changed` is the flag a move of its window raises (none: nullptr).
CriterionKind axialLoadCriterion(bool DesignState::*changed);
// The "Mfx" and "Mfy" criteria of a program that designs for bending: the
// elastic section modulus about the axis that carries the window's lower
// bound at phi Fy.
std::vector<CriterionKind> momentCriteria();

struct ScrollRange {
    double RangeMin = 0;
    double RangeMax = 0;
    double Inc = 0;
    double AbsMin = 0;
    double AbsMax = 0;
};

// Initial strip, step and hard limits of "[none]" and the design quantities.
ScrollRange fixedScrollRange(const ProgramDescription& program, const QString& name);
// Their unit: empty for "[none]".
QString fixedUnitStr(const ProgramDescription& program, const QString& name);

// General format with 6 significant digits (design-quantity bounds).
QString designBoundText(double value);
// 15 significant digits (column bounds).
QString columnBoundText(double value);

// One criterion's term, empty or in parentheses. A design quantity also moves
// its criteria window in `state` to (low, high), raising the window's change
// flag when the pair differs; its term uses only the lower bound.
QString MakeQuery(DesignState& state, const ProgramDescription& program, const QString& name, double low, double high);

// The non-empty terms joined with " AND ", the group term appended when asked,
// all behind "(Filter = 1)" unless the table has no "Filter" column.
QString criteriaFilter(const QStringList& terms, bool withGroup, bool withFilterColumn = true);

// The windows of the design quantities that none of the criteria shows go
// back to their full range and raise their flag, if they have one.
void resetUnusedWindows(DesignState& state, const ProgramDescription& program, const QStringList& criterionNames);
// Whether a window flag is raised, and lowering them all.
bool anyWindowChanged(const DesignState& state, const ProgramDescription& program);
void clearWindowChanges(DesignState& state, const ProgramDescription& program);

// The name search: "(Filter = 1) AND " and the rows whose name begins with
// the typed text, letter case ignored (db::nameStartFilter). A table without
// a "Filter" column has no mark in its filters.
QString nameSearchFilter(const QString& nameField, const QString& typed, bool withFilterColumn = true);

// The row of the index table with the given title.
QString indexRowFilter(const QString& title);
// The row of a format table describing the given column.
QString formatRowFilter(const QString& column);

// A filter with its leading "(Filter = 1)" taken out (empty for the mark
// alone), and put back in.
QString withoutFilterMark(const QString& expression);
QString withFilterMark(const QString& expression);

}  // namespace frame
