#include "compression/PresmoRecord.h"

namespace compression {

frame::TConfigRecord compressionDefaults() {
    frame::TConfigRecord r = frame::commonDefaults(frame::pkCompression);
    r.CfSlot = frame::loadSlot(6000);
    r.LxSlot = frame::lengthSlot(10000);
    r.LySlot = frame::lengthSlot(10000);
    r.GraphMode = 0;
    r.KLzSlot = frame::lengthSlot(10000);
    return r;
}

}  // namespace compression
