#pragma once
// The check a record from a file passes before any of it is applied: every
// number of the program's inputs and of the selection criteria within the
// hard limits of its input, every strip in order with a positive step, the
// print margins within the report set-up's, and every list position within
// its list. A record that fails is refused whole.
#include "frame/ConfigRecord.h"
#include "frame/ProgramDescription.h"

#include <QString>

#include <functional>
#include <optional>

namespace frame {

// The lengths of the lists a record points into, as far as the open window
// knows them; a list not known is not checked.
struct RecordLists {
    // The shape tables the Sections tab lists.
    std::optional<int> shapeTables{};
    // The items of a criterion list ("[none]", the design quantities and the
    // table's columns) for the table at `tablePosition` of that list, with
    // metric or imperial names first; nothing when the table cannot be read.
    std::function<std::optional<int>(int tablePosition, bool metricNames)> criterionItems{};
};

// Why `program` cannot apply `record`, worded for the engineer ("Fy is -50
// MPa, but must be greater than 0 and at most 2000 MPa"); empty when it can.
// The first fault in the order of the declarations is named.
QString recordFault(const ProgramDescription& program, const TConfigRecord& record, const RecordLists& lists = {});

// The same for the values alone: each input's value and each plain number
// within its limits. An old record's working variables come from its own
// values, while its strips are repaired.
QString valuesFault(const ProgramDescription& program, const TConfigRecord& record);

}  // namespace frame
