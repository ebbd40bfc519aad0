#include "platform/math/FloatGuard.h"

#include <cfenv>

namespace fpmath {

FloatGuard::FloatGuard() { std::feclearexcept(FE_ALL_EXCEPT); }

const char* FloatGuard::fault() const {
    if (std::fetestexcept(FE_DIVBYZERO)) return "Floating point division by zero";
    if (std::fetestexcept(FE_INVALID)) return "Invalid floating point operation";
    if (std::fetestexcept(FE_OVERFLOW)) return "Floating point overflow";
    return nullptr;
}

void FloatGuard::check() {
    const char* message = fault();
    std::feclearexcept(FE_ALL_EXCEPT);
    if (message) throw ArithmeticError(message);
}

}  // namespace fpmath
