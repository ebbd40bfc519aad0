#include "frame/RecordLimits.h"

#include "frame/ProgramDescription.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace frame {

namespace {

QString numberText(double value) { return QString::number(value, 'g', 10); }

QString withUnit(double value, const QString& unit) {
    return unit.isEmpty() ? numberText(value) : numberText(value) + QLatin1Char(' ') + unit;
}

// "greater than 0 and at most 2000 MPa"
QString rangeText(const HardLimits& limits, const QString& unit) {
    const QString low =
        (limits.equalMin ? QStringLiteral("at least ") : QStringLiteral("greater than ")) + numberText(limits.min);
    const QString high =
        (limits.equalMax ? QStringLiteral("at most ") : QStringLiteral("less than ")) + withUnit(limits.max, unit);
    return low + QStringLiteral(" and ") + high;
}

// An input slot with the name a message gives it and its limits, if declared.
struct NamedSlot {
    QString name;
    QString unit;
    const HardLimits* limits = nullptr;
    TScrollSlot TConfigRecord::*slot = nullptr;
};

// The declared inputSlots in their order, then every other input slot of the
// program, named after its control ("Omega2ScrollX" -> "Omega2X").
std::vector<NamedSlot> slotsOf(const ProgramDescription& program) {
    std::vector<NamedSlot> inputSlots;
    for (const LimitedNumber& number : program.limitedNumbers)
        if (number.slot) inputSlots.push_back({number.name, number.unit, &number.limits, number.slot});
    for (const DesignInput& input : program.inputs) {
        const bool declared =
            std::any_of(inputSlots.begin(), inputSlots.end(), [&](const NamedSlot& s) { return s.slot == input.slot; });
        if (declared) continue;
        inputSlots.push_back({QString(input.control).remove(QStringLiteral("Scroll")), QString(), nullptr, input.slot});
    }
    return inputSlots;
}

QString valueFault(const QString& name, const QString& unit, const HardLimits* limits, double value) {
    if (!std::isfinite(value)) return name + QStringLiteral(" is not a finite number");
    if (limits && !limits->admits(value))
        return name + QStringLiteral(" is ") + withUnit(value, unit) + QStringLiteral(", but must be ") +
               rangeText(*limits, unit);
    return {};
}

bool finite(const TScrollSlot& s) {
    return std::isfinite(s.LimitMin) && std::isfinite(s.LimitMax) && std::isfinite(s.Value) &&
           std::isfinite(s.Increment);
}

bool finite(const TCriterionSlot& c) {
    return std::isfinite(c.RangeMin) && std::isfinite(c.RangeMax) && std::isfinite(c.RangeLow) &&
           std::isfinite(c.RangeHigh) && std::isfinite(c.RangeInc);
}

}  // namespace

bool HardLimits::admits(double value) const {
    // A NaN fails both comparisons.
    const bool aboveMin = equalMin ? value >= min : value > min;
    const bool belowMax = equalMax ? value <= max : value < max;
    return aboveMin && belowMax;
}

QString recordFault(const ProgramDescription& program, const TConfigRecord& record, std::optional<int> shapeTables) {
    for (const NamedSlot& named : slotsOf(program)) {
        const TScrollSlot& slot = record.*named.slot;
        if (QString fault = valueFault(named.name, named.unit, named.limits, slot.Value); !fault.isEmpty())
            return fault;
        if (!finite(slot))
            return QStringLiteral("the strip limits or step of ") + named.name +
                   QStringLiteral(" are not finite numbers");
    }
    for (const LimitedNumber& number : program.limitedNumbers) {
        if (!number.number) continue;
        if (QString fault = valueFault(number.name, number.unit, &number.limits, record.*number.number);
            !fault.isEmpty())
            return fault;
    }
    for (std::size_t i = 0; i < record.Criteria.size(); ++i)
        if (!finite(record.Criteria[i]))
            return QStringLiteral("selection criterion %1 holds a number that is not finite").arg(i + 1);
    if (shapeTables && (record.ShapeTableIndex < 0 || record.ShapeTableIndex >= *shapeTables))
        return QStringLiteral("shape table position %1 lies outside the list of %2 shape tables")
            .arg(record.ShapeTableIndex)
            .arg(*shapeTables);
    return {};
}

}  // namespace frame
