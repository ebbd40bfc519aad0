#pragma once
// The compression-member program's design record: its defaults.
#include "frame/ConfigRecord.h"

namespace compression {

frame::TConfigRecord compressionDefaults();

}  // namespace compression
