/*
 * Turns the Sections tab's criteria into filter expressions for the shape table. A name in the
 * program's criteria list is a design quantity. For it, MakeQuery stores the bounds in the
 * DesignState window its CriterionKind points to, raises that window's flag when the bounds move,
 * and lets the kind's minimum function name a column and a least value. Any other name is a column
 * kept between two bounds. criteriaFilter joins the terms behind the filter mark. Window flags
 * stay raised until clearWindowChanges lowers them, and anyWindowChanged reads them in between.
 */
#include "frame/Criteria.h"

#include "frame/DesignState.h"
#include "platform/db/FilterExpression.h"
#include "platform/db/NameSearch.h"
#include "platform/text/NumberFormat.h"

namespace frame {

namespace {

// Shared by the joins and by withoutFilterMark, which removes the mark together with this
// separator.
const QString kAnd = QStringLiteral(" AND ");

// Replaces the locale's decimal separator with '.', so with ',' as separator "952,381" becomes
// "952.381"; with '.' the text is left as it is.
QString withPoint(QString text) {
    const QChar separator = text::decimalSeparator();
    if (separator != QLatin1Char('.')) text.replace(separator, QLatin1Char('.'));
    return text;
}

QString minimumTerm(const QString& column, double value) {
    return QStringLiteral("(") + column + QStringLiteral(" >= ") + designBoundText(value) + QStringLiteral(")");
}

}  // namespace

QStringList fixedCriteria(const ProgramDescription& program) {
    QStringList names{kNoCriterion};
    for (const CriterionKind& kind : program.criteria) names << kind.name;
    return names;
}

// Linear search by exact name, first match wins; the pointer refers into program.criteria and
// stays valid only while that list is not changed.
const CriterionKind* criterionKind(const ProgramDescription& program, const QString& name) {
    for (const CriterionKind& kind : program.criteria)
        if (kind.name == name) return &kind;
    return nullptr;
}

bool isFixedCriterion(const ProgramDescription& program, const QString& name) {
    return name == kNoCriterion || criterionKind(program, name);
}

CriterionKind axialLoadCriterion(bool DesignState::*changed) {
    return {QStringLiteral("Cf"),
            QStringLiteral("kN"),
            0,
            12000,
            200,
            0,
            50000,
            &DesignState::CfWindow,
            changed,
            75000,
            [](const DesignState& s, double low, QString& column, double& value) {
                column = QStringLiteral("Area");
                // kN times 1000 gives N, and N over MPa (N/mm²) gives mm²: a lower bound of 300 kN
                // at Phi 0.9 and Fy 350 asks for 300000 / 315 = 952.38 mm² of area.
                value = low * 1000 / (s.Phi * s.DesignFy);
            }};
}

std::vector<CriterionKind> momentCriteria() {
    // Both moment criteria share everything but the name, the window, its flag and the function
    // that picks the modulus column from the ColumnMap.
    const auto moment = [](const QString& name, CriteriaWindow DesignState::*window, bool DesignState::*changed,
                           QString (*modulusColumn)(const ColumnMap&)) {
        return CriterionKind{name,
                             QStringLiteral("kN m"),
                             0,
                             12000,
                             200,
                             0,
                             20000,
                             window,
                             changed,
                             75000,
                             [modulusColumn](const DesignState& s, double low, QString& column, double& value) {
                                 column = modulusColumn(s.ColumnMap);
                                 // kN m times 10^6 gives N mm, so the bound becomes mm³: 200 kN m
                                 // at Phi 0.9 and Fy 350 needs 200000000 / 315 = 634921 mm³.
                                 value = low * 1000000 / (s.Phi * s.DesignFy);
                             }};
    };
    return {
        moment(QStringLiteral("Mfx"), &DesignState::MfxWindow, &DesignState::MfxWindowChanged, strongAxisModulusColumn),
        moment(QStringLiteral("Mfy"), &DesignState::MfyWindow, &DesignState::MfyWindowChanged, weakAxisModulusColumn)};
}

ScrollRange fixedScrollRange(const ProgramDescription& program, const QString& name) {
    if (const CriterionKind* kind = criterionKind(program, name))
        return {kind->rangeMin, kind->rangeMax, kind->inc, kind->absMin, kind->absMax};
    return {0, 100, 1, 0, 0};
}

QString fixedUnitStr(const ProgramDescription& program, const QString& name) {
    const CriterionKind* kind = criterionKind(program, name);
    return kind ? kind->unit : QString();
}

QString designBoundText(double value) { return withPoint(text::formatGeneral(value, 6)); }

QString columnBoundText(double value) { return withPoint(text::formatGeneral(value, 15)); }

QString MakeQuery(DesignState& state, const ProgramDescription& program, const QString& name, double low, double high) {
    if (name.isEmpty() || name == kNoCriterion) return QString();
    if (const CriterionKind* kind = criterionKind(program, name)) {
        CriteriaWindow& window = state.*kind->window;
        // Compared before the assignment below, so the flag rises only for a real move and
        // otherwise keeps whatever it held.
        if ((window.Low != low || window.High != high) && kind->changed) state.*kind->changed = true;
        window = {low, high};
        QString column;
        double value = 0;
        if (kind->minimum) kind->minimum(state, window.Low, column, value);
        return minimumTerm(column, value);
    }
    // A column term keeps both bounds, inclusive, at 15 digits: name "d" with 200 and 400 gives
    // ((d >= 200) AND (d <= 400)).
    return QStringLiteral("((") + name + QStringLiteral(" >= ") + columnBoundText(low) + QStringLiteral(") AND (") +
           name + QStringLiteral(" <= ") + columnBoundText(high) + QStringLiteral("))");
}

// E.g. terms {"", "(Area >= 952.381)"} with the group asked give (Filter = 1) AND (Area >=
// 952.381) AND (Group = 1); the empty term is dropped.
QString criteriaFilter(const QStringList& terms, bool withGroup, bool withFilterColumn) {
    QStringList parts;
    if (withFilterColumn) parts << kFilterMark;
    for (const QString& term : terms)
        if (!term.isEmpty()) parts << term;
    if (withGroup) parts << kGroupTerm;
    // A table without the column and without criteria is filtered by nothing.
    return parts.join(kAnd);
}

void resetUnusedWindows(DesignState& state, const ProgramDescription& program, const QStringList& criterionNames) {
    for (const CriterionKind& kind : program.criteria) {
        if (criterionNames.contains(kind.name)) continue;
        // The flag is raised even when the window already held this full range.
        state.*kind.window = {0, kind.unusedHigh};
        if (kind.changed) state.*kind.changed = true;
    }
}

bool anyWindowChanged(const DesignState& state, const ProgramDescription& program) {
    for (const CriterionKind& kind : program.criteria)
        if (kind.changed && state.*kind.changed) return true;
    return false;
}

void clearWindowChanges(DesignState& state, const ProgramDescription& program) {
    for (const CriterionKind& kind : program.criteria)
        if (kind.changed) state.*kind.changed = false;
}

QString nameSearchFilter(const QString& nameField, const QString& typed, bool withFilterColumn) {
    const QString byName = db::nameStartFilter(nameField, typed);
    // An empty name filter leaves the mark alone, since withFilterMark returns the mark for empty
    // text.
    return withFilterColumn ? withFilterMark(byName) : byName;
}

QString indexRowFilter(const QString& title) { return QStringLiteral("Name = ") + db::quoteFilterText(title); }

QString formatRowFilter(const QString& column) { return QStringLiteral("Name = ") + db::quoteFilterText(column); }

QString withoutFilterMark(const QString& expression) {
    if (expression == kFilterMark) return QString();
    QString rest = expression;
    // Every "mark AND " is removed, not only a leading one; an expression without the mark comes
    // back unchanged.
    rest.remove(kFilterMark + kAnd);
    return rest;
}

QString withFilterMark(const QString& expression) {
    return expression.isEmpty() ? kFilterMark : kFilterMark + kAnd + expression;
}

}  // namespace frame
