#include "frame/Criteria.h"

#include "frame/DesignState.h"
#include "platform/db/FilterExpression.h"
#include "platform/text/NumberFormat.h"

namespace frame {

namespace {

const QString kAnd = QStringLiteral(" AND ");

QString withPoint(QString text) {
    const QChar separator = text::decimalSeparator();
    if (separator != QLatin1Char('.')) text.replace(separator, QLatin1Char('.'));
    return text;
}

// A design quantity's window and change flag (none for Cf and Lx).
struct WindowOf {
    CriteriaWindow* window = nullptr;
    bool* changed = nullptr;
};

WindowOf windowOf(DesignState& state, const QString& name) {
    if (name == QStringLiteral("Cf")) return {&state.CfWindow, nullptr};
    if (name == QStringLiteral("Mfx")) return {&state.MfxWindow, &state.MfxWindowChanged};
    if (name == QStringLiteral("Mfy")) return {&state.MfyWindow, &state.MfyWindowChanged};
    if (name == QStringLiteral("Lx")) return {&state.LxWindow, nullptr};
    if (name == QStringLiteral("Ly")) return {&state.LyWindow, &state.LyWindowChanged};
    return {};
}

QString minimumTerm(const QString& column, double value) {
    return QStringLiteral("(") + column + QStringLiteral(" >= ") + designBoundText(value) + QStringLiteral(")");
}

}  // namespace

const QStringList& fixedCriteria() {
    static const QStringList names{kNoCriterion,         QStringLiteral("Cf"), QStringLiteral("Mfx"),
                                   QStringLiteral("Mfy"), QStringLiteral("Lx"), QStringLiteral("Ly")};
    return names;
}

bool isFixedCriterion(const QString& name) { return fixedCriteria().contains(name); }

ScrollRange fixedScrollRange(const QString& name) {
    if (name == QStringLiteral("Cf")) return {0, 12000, 200, 0, 50000};
    if (name == QStringLiteral("Mfx") || name == QStringLiteral("Mfy")) return {0, 12000, 200, 0, 20000};
    if (name == QStringLiteral("Lx") || name == QStringLiteral("Ly")) return {0, 25000, 500, 0, 50000};
    return {0, 100, 1, 0, 0};
}

QString fixedUnitStr(const QString& name) {
    if (name == QStringLiteral("Cf")) return QStringLiteral("kN");
    if (name == QStringLiteral("Mfx") || name == QStringLiteral("Mfy")) return QStringLiteral("kN m");
    if (name == QStringLiteral("Lx") || name == QStringLiteral("Ly")) return QStringLiteral("mm");
    return QString();
}

QString designBoundText(double value) { return withPoint(text::formatGeneral(value, 6)); }

QString columnBoundText(double value) { return withPoint(text::formatGeneral(value, 15)); }

QString MakeQuery(DesignState& state, const QString& name, double low, double high) {
    if (name.isEmpty() || name == kNoCriterion) return QString();
    if (const WindowOf w = windowOf(state, name); w.window) {
        if (w.window->Low != low || w.window->High != high) {
            if (w.changed) *w.changed = true;
        }
        *w.window = {low, high};
        const double strength = state.Phi * state.DesignFy;
        if (name == QStringLiteral("Cf"))
            return minimumTerm(QStringLiteral("Area"), state.CfWindow.Low * 1000 / strength);
        if (name == QStringLiteral("Mfx"))
            return minimumTerm(strongAxisModulusColumn(state.ColumnMap), state.MfxWindow.Low * 1000000 / strength);
        if (name == QStringLiteral("Mfy"))
            return minimumTerm(weakAxisModulusColumn(state.ColumnMap), state.MfyWindow.Low * 1000000 / strength);
        // A radius of gyration that keeps KL/r within 200.
        if (name == QStringLiteral("Lx"))
            return minimumTerm(state.ColumnMap[cmRx], state.DesignKx * state.LxWindow.Low * 0.005);
        return minimumTerm(state.ColumnMap[cmRy], state.DesignKy * state.LyWindow.Low * 0.005);
    }
    return QStringLiteral("((") + name + QStringLiteral(" >= ") + columnBoundText(low) + QStringLiteral(") AND (") +
           name + QStringLiteral(" <= ") + columnBoundText(high) + QStringLiteral("))");
}

QString criteriaFilter(const QStringList& terms, bool withGroup) {
    QStringList parts;
    for (const QString& term : terms)
        if (!term.isEmpty()) parts << term;
    if (withGroup) parts << kGroupTerm;
    return parts.isEmpty() ? kFilterMark : kFilterMark + kAnd + parts.join(kAnd);
}

void resetUnusedWindows(DesignState& state, const QStringList& criterionNames) {
    const auto reset = [&](const QString& name, double high) {
        if (criterionNames.contains(name)) return;
        const WindowOf w = windowOf(state, name);
        *w.window = {0, high};
        if (w.changed) *w.changed = true;
    };
    reset(QStringLiteral("Cf"), 75000);
    reset(QStringLiteral("Mfx"), 75000);
    reset(QStringLiteral("Mfy"), 75000);
    reset(QStringLiteral("Lx"), 25000);
    reset(QStringLiteral("Ly"), 25000);
}

QString nameSearchText(const QString& typed, const QString& shapeCode) {
    QString s = typed.toUpper();
    const bool keepsCapitalX = shapeCode == QStringLiteral("PIPE") || shapeCode == QStringLiteral("C") ||
                               shapeCode == QStringLiteral("MC");
    if (!keepsCapitalX) {
        const qsizetype x = s.indexOf(QLatin1Char('X'));
        if (x >= 0) s[x] = QLatin1Char('x');
    }
    return s;
}

QString nameSearchFilter(const QString& nameField, const QString& searchText) {
    return kFilterMark + kAnd + QStringLiteral("(") + db::quoteFilterText(nameField) + QStringLiteral(" = ") +
           db::quoteFilterPrefix(searchText) + QStringLiteral(")");
}

QString indexRowFilter(const QString& title) { return QStringLiteral("Name = ") + db::quoteFilterText(title); }

QString formatRowFilter(const QString& column) { return QStringLiteral("Name = ") + db::quoteFilterText(column); }

QString withoutFilterMark(const QString& expression) {
    if (expression == kFilterMark) return QString();
    QString rest = expression;
    rest.remove(kFilterMark + kAnd);
    return rest;
}

QString withFilterMark(const QString& expression) {
    return expression.isEmpty() ? kFilterMark : kFilterMark + kAnd + expression;
}

}  // namespace frame
