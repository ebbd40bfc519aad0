/*
 * Maps raised fault bits to one message and throws it as an ArithmeticError, so the first matching
 * bit decides the message.
 */
#include "platform/math/FloatGuard.h"

namespace fpmath::detail {

const char* faultMessage(unsigned faults) {
    if (faults & divisionFault) return "Floating point division by zero";
    if (faults & invalidFault) return "Invalid floating point operation";
    if (faults & overflowFault) return "Floating point overflow";
    return nullptr;
}

void throwFault(unsigned faults) { throw ArithmeticError(faultMessage(faults)); }

}  // namespace fpmath::detail
