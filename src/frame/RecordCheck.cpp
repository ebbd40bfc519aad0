/*
 * Checks a design record against its program's description and returns the first fault as an
 * English sentence, or an empty string when the record passes. recordFault checks the input slots
 * first, then the plain limited numbers, the selection criteria, the print margins and the list
 * positions. When the caller supplies list sizes, it finally checks the shape table position and
 * the criterion positions. valuesFault checks only the slot values and plain numbers, without
 * strips, steps or positions. Small text helpers build every message, so numbers and units are
 * formatted alike throughout.
 */
#include "frame/RecordCheck.h"

#include "controls/ScrollMath.h"
#include "frame/Criteria.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <vector>

namespace frame {

namespace {

// General format with 10 significant digits, so 2000 prints as "2000" and 0.001 as "0.001".
QString numberText(double value) { return QString::number(value, 'g', 10); }

QString withUnit(const QString& text, const QString& unit) {
    return unit.isEmpty() ? text : text + QLatin1Char(' ') + unit;
}

QString withUnit(double value, const QString& unit) { return withUnit(numberText(value), unit); }

// "greater than 0 and at most 2000 MPa"; for a length "0 or from 0.001 to 50000 mm"
QString rangeText(const HardLimits& limits, const QString& unit) {
    // The "0 or from" wording is used only when 0 is admitted, a smallest non-zero value is set,
    // and the maximum is inclusive. Otherwise each end is described by whether it is inclusive.
    // For example, an exclusive 0 and an inclusive 2000 give "greater than 0 and at most 2000
    // MPa".
    if (limits.smallestNonZero > 0 && limits.admits(0) && limits.equalMax)
        return QStringLiteral("0 or from ") + numberText(limits.smallestNonZero) + QStringLiteral(" to ") +
               withUnit(limits.max, unit);
    const QString low =
        (limits.equalMin ? QStringLiteral("at least ") : QStringLiteral("greater than ")) + numberText(limits.min);
    const QString high =
        (limits.equalMax ? QStringLiteral("at most ") : QStringLiteral("less than ")) + withUnit(limits.max, unit);
    return low + QStringLiteral(" and ") + high;
}

// "from 0 to 12000 kN m"
QString stripText(double from, double to, const QString& unit) {
    return QStringLiteral("from ") + numberText(from) + QStringLiteral(" to ") + withUnit(to, unit);
}

// An input slot with the name a message gives it and its limits, if declared.
struct NamedSlot {
    QString name;
    QString unit;
    const HardLimits* limits = nullptr;
    TScrollSlot TConfigRecord::*slot = nullptr;
};

// The declared input slots in their order, then every other input slot of the
// program, named after its control ("Omega2ScrollX" -> "Omega2X").
std::vector<NamedSlot> slotsOf(const ProgramDescription& program) {
    // Declared numbers come first, so the duplicate test below lets their name, unit and limits
    // win over an input for the same slot. Entries without a slot are plain numbers, checked by
    // plainNumbersFault.
    std::vector<NamedSlot> inputSlots;
    for (const LimitedNumber& number : program.limitedNumbers)
        if (number.slot) inputSlots.push_back({number.name, number.unit, &number.limits, number.slot});
    for (const DesignInput& input : program.inputs) {
        const bool declared =
            std::any_of(inputSlots.begin(), inputSlots.end(), [&](const NamedSlot& s) { return s.slot == input.slot; });
        if (declared) continue;
        // An undeclared input has no limits, so only finiteness, its strip and its step are
        // checked. Its name drops every "Scroll" from the control's name.
        inputSlots.push_back({QString(input.control).remove(QStringLiteral("Scroll")), QString(), nullptr, input.slot});
    }
    return inputSlots;
}

QString valueFault(const QString& name, const QString& unit, const HardLimits* limits, double value) {
    // Checked before the limits, so a NaN or infinity gets its own message instead of a range
    // message.
    if (!std::isfinite(value)) return name + QStringLiteral(" is not a finite number");
    if (limits && !limits->admits(value))
        return name + QStringLiteral(" is ") + withUnit(value, unit) + QStringLiteral(", but must be ") +
               rangeText(*limits, unit);
    return {};
}

// A strip of a control (its two ends, a value or range on it, and its step)
// as the control needs it: finite, ends in order and within the hard limits,
// what it shows within its ends, a positive step.
struct Strip {
    QString name;  // "Lx", "selection criterion 2"
    QString unit;
    double from = 0, to = 0;
    double low = 0, high = 0;  // the value, or the range's two bounds
    double step = 0;
};

QString stripFault(const Strip& s, const HardLimits* limits) {
    // Each test assumes the earlier ones passed. The order is: all numbers finite, ends in order,
    // ends within the limits, a single value on its strip, a range in order, a positive step. For
    // example, from 0 to 100 with low = high = 120 reports "X is 120 ..., outside its strip from 0
    // to 100".
    for (double number : {s.from, s.to, s.low, s.high, s.step})
        if (!std::isfinite(number))
            return QStringLiteral("the strip limits or step of ") + s.name + QStringLiteral(" are not finite numbers");
    const QString strip =
        QStringLiteral("the strip of ") + s.name + QStringLiteral(" runs ") + stripText(s.from, s.to, s.unit);
    if (!(s.from < s.to)) return strip + QStringLiteral(", but must end above its start");
    if (limits && !(limits->admits(s.from) && limits->admits(s.to)))
        return strip + QStringLiteral(", but its ends must be ") + rangeText(*limits, s.unit);
    // A single value (low equal to high) gets its own wording. A range instead reports both of its
    // bounds when they are out of order or off the strip.
    if (s.low == s.high && !(s.from <= s.low && s.low <= s.to))
        return s.name + QStringLiteral(" is ") + withUnit(s.low, s.unit) + QStringLiteral(", outside its strip ") +
               stripText(s.from, s.to, s.unit);
    if (!(s.from <= s.low && s.low <= s.high && s.high <= s.to))
        return QStringLiteral("the range of ") + s.name + QStringLiteral(", ") + stripText(s.low, s.high, s.unit) +
               QStringLiteral(", does not lie in order on its strip ") + stripText(s.from, s.to, s.unit);
    if (!(s.step > 0))
        return QStringLiteral("the step of ") + s.name + QStringLiteral(" is ") + withUnit(s.step, s.unit) +
               QStringLiteral(", but must be greater than 0");
    return {};
}

QString slotFault(const NamedSlot& named, const TScrollSlot& slot) {
    // A slot holds one value, so it is passed as both low and high of the strip. It is then tested
    // against LimitMin and LimitMax with the slot's limits.
    if (QString fault = valueFault(named.name, named.unit, named.limits, slot.Value); !fault.isEmpty()) return fault;
    return stripFault({named.name, named.unit, slot.LimitMin, slot.LimitMax, slot.Value, slot.Value, slot.Increment},
                      named.limits);
}

QString codesText(const std::vector<std::int32_t>& codes) {
    QStringList texts;
    for (std::int32_t code : codes) texts << QString::number(code);
    return texts.join(QStringLiteral(", "));
}

QString listPositionFault(const ListPosition& list, std::int32_t position) {
    // A position passes only when it equals one of the listed codes exactly.
    if (std::find(list.codes.begin(), list.codes.end(), position) != list.codes.end()) return {};
    return QStringLiteral("the ") + list.name + QStringLiteral(" is ") + QString::number(position) +
           QStringLiteral(", but must be one of ") + codesText(list.codes);
}

// The graph mode a record may hold: one of the graph's buttons, or 0 for a
// case whose graph was never shown. A program whose graph does not start
// from the record's mode only writes it.
ListPosition graphModes(const ProgramDescription& program) {
    // 0 is always allowed. Each button's mode is added once, and the codes are sorted so the
    // message lists them in ascending order. For example, buttons with modes 3, 1 and 3 give the
    // codes 0, 1, 3.
    ListPosition modes{QStringLiteral("graph mode"), &TConfigRecord::GraphMode, {0}};
    for (const GraphModeButton& button : program.graph.modeButtons)
        if (std::find(modes.codes.begin(), modes.codes.end(), button.graphMode) == modes.codes.end())
            modes.codes.push_back(button.graphMode);
    std::sort(modes.codes.begin(), modes.codes.end());
    return modes;
}

// Criteria are numbered from 1 in messages, so index 0 reads as "selection criterion 1".
QString criterionName(std::size_t index) { return QStringLiteral("selection criterion %1").arg(index + 1); }

// A criterion's strip and range against the limits of the parameter it
// names; "[none]" is reset when the record is applied, so only its order
// matters.
QString criterionFault(const ProgramDescription& program, std::size_t index, const TCriterionSlot& c) {
    const QString name = criterionName(index);
    for (double number : {c.RangeMin, c.RangeMax, c.RangeLow, c.RangeHigh, c.RangeInc})
        if (!std::isfinite(number)) return name + QStringLiteral(" holds a number that is not finite");
    if (c.ComboIndex < 0)
        return name + QStringLiteral(" names parameter %1, but a list position is never negative").arg(c.ComboIndex);
    const QStringList fixed = fixedCriteria(program);
    HardLimits limits = kColumnCriterionLimits;
    QString unit;
    // A position past the fixed criteria, or a fixed name without a matching kind, keeps
    // kColumnCriterionLimits and no unit.
    if (c.ComboIndex < fixed.size()) {
        if (const CriterionKind* kind = criterionKind(program, fixed[c.ComboIndex])) {
            limits = {kind->absMin, kind->absMax};
            unit = kind->unit;
        }
    }
    // Position 0 is "[none]". Its strip is still checked for finiteness, order and step, but
    // against no limits.
    const bool none = c.ComboIndex == 0;
    return stripFault({name, unit, c.RangeMin, c.RangeMax, c.RangeLow, c.RangeHigh, c.RangeInc},
                      none ? nullptr : &limits);
}

}  // namespace

bool HardLimits::admits(double value) const {
    // A NaN fails both comparisons.
    const bool aboveMin = equalMin ? value >= min : value > min;
    const bool belowMax = equalMax ? value <= max : value < max;
    // A value that controls::nearZero treats as zero at smallestNonZero is refused even when it
    // lies between min and max.
    return aboveMin && belowMax && !controls::nearZero(value, smallestNonZero);
}

namespace {

QString plainNumbersFault(const ProgramDescription& program, const TConfigRecord& record) {
    for (const LimitedNumber& number : program.limitedNumbers) {
        // Entries without a plain number field are slots, which are checked through slotsOf
        // instead.
        if (!number.number) continue;
        if (QString fault = valueFault(number.name, number.unit, &number.limits, record.*number.number);
            !fault.isEmpty())
            return fault;
    }
    return {};
}

}  // namespace

QString valuesFault(const ProgramDescription& program, const TConfigRecord& record) {
    // Checks the same slots as recordFault, but only their values, so a strip or step outside its
    // rules does not fail here.
    for (const NamedSlot& named : slotsOf(program))
        if (QString fault = valueFault(named.name, named.unit, named.limits, (record.*named.slot).Value);
            !fault.isEmpty())
            return fault;
    return plainNumbersFault(program, record);
}

QString recordFault(const ProgramDescription& program, const TConfigRecord& record, const RecordLists& lists) {
    for (const NamedSlot& named : slotsOf(program))
        if (QString fault = slotFault(named, record.*named.slot); !fault.isEmpty()) return fault;
    if (QString fault = plainNumbersFault(program, record); !fault.isEmpty()) return fault;
    for (std::size_t i = 0; i < record.Criteria.size(); ++i)
        if (QString fault = criterionFault(program, i, record.Criteria[i]); !fault.isEmpty()) return fault;
    // The names follow the order of PrintMargins. Each margin is checked in centimetres against
    // kMarginLimits.
    static const char* const marginNames[] = {"left", "top", "right", "bottom"};
    for (std::size_t i = 0; i < record.PrintMargins.size(); ++i)
        if (QString fault = valueFault(QStringLiteral("the %1 print margin").arg(QLatin1String(marginNames[i])),
                                       QStringLiteral("cm"), &kMarginLimits, record.PrintMargins[i]);
            !fault.isEmpty())
            return fault;

    std::vector<ListPosition> positions = program.listPositions;
    // The graph mode is checked only when the graph starts from the record's mode and has at least
    // one button.
    if (program.graph.modeFromRecordOnShow && !program.graph.modeButtons.empty())
        positions.push_back(graphModes(program));
    for (const ListPosition& list : positions)
        if (QString fault = listPositionFault(list, record.*list.field); !fault.isEmpty()) return fault;

    // Without a shape-table count, neither the table position nor the criterion positions are
    // checked. They depend on the database's lists.
    if (!lists.shapeTables) return {};
    if (record.ShapeTableIndex < 0 || record.ShapeTableIndex >= *lists.shapeTables)
        return QStringLiteral("shape table position %1 lies outside the list of %2 shape tables")
            .arg(record.ShapeTableIndex)
            .arg(*lists.shapeTables);
    if (!lists.criterionItems) return {};
    // The criterion list's length depends on the table and on whether designations are metric.
    // When the callback gives no count, the positions are not checked.
    const std::optional<int> items = lists.criterionItems(record.ShapeTableIndex, record.MetricDesignations != 0);
    if (!items) return {};
    for (std::size_t i = 0; i < record.Criteria.size(); ++i)
        if (record.Criteria[i].ComboIndex >= *items)
            return criterionName(i) + QStringLiteral(" names parameter %1, but its list holds items 0 to %2")
                                          .arg(record.Criteria[i].ComboIndex)
                                          .arg(*items - 1);
    return {};
}

}  // namespace frame
