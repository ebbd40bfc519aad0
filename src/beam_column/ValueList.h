#pragma once
// The read-only list of design values an input tab shows until its
// value-entry controls are in place.
#include <QString>

#include <initializer_list>

namespace beam_column {

struct ListedValue {
    const char* name;
    double value;
    const char* unit;  // "" for a factor
};

// "<what> of the open case (entry is not available in this version):", a
// blank line, then one "name = value unit" line per value.
QString valueListText(const char* what, std::initializer_list<ListedValue> values);

}  // namespace beam_column
