#pragma once
// The bending-member program's design record: its defaults.
#include "frame/ConfigRecord.h"

namespace bending {

frame::TConfigRecord bendingDefaults();

}  // namespace bending
