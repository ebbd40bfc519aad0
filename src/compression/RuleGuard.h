#pragma once
// Runs one design rule under a floating-point guard. Faults raised inside the
// rule become fpmath::ArithmeticError; the caller's own pending status is kept,
// so a rule may be called from inside another guarded computation (the
// candidate curves run many rules under one guard) without hiding the
// caller's faults.
#include "platform/math/FloatGuard.h"

#include <cfenv>
#include <utility>

namespace compression {

template <typename Rule>
auto guardedRule(Rule&& rule) {
    struct KeepCallerStatus {
        std::fexcept_t saved;
        KeepCallerStatus() { std::fegetexceptflag(&saved, FE_ALL_EXCEPT); }
        ~KeepCallerStatus() { std::fesetexceptflag(&saved, FE_ALL_EXCEPT); }
    } keep;
    return fpmath::guarded(std::forward<Rule>(rule));
}

}  // namespace compression
