#pragma once
// The design rules treat division by zero, invalid operations and overflow as
// errors, never as infinities or NaNs. A FloatGuard clears the floating-point
// status when it is made; check() throws the first fault raised since then.
#include <cfenv>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace fpmath {

// Messages: "Floating point division by zero", "Invalid floating point
// operation", "Floating point overflow".
class ArithmeticError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class FloatGuard {
public:
    FloatGuard();
    // Throws ArithmeticError when a fault was raised since construction (or
    // the last check), and clears the status.
    void check();
    // The fault raised so far, or nullptr.
    const char* fault() const;
};

// Runs `computation` under a guard and checks it at the end. The caller's own
// pending status is restored afterwards, so guarded rules nest (the candidate
// curves run many rules under one guard) without hiding the caller's faults.
// The barrier makes the compiler finish the result before the flags are read.
template <typename Computation>
auto guarded(Computation&& computation) {
    struct KeepCallerStatus {
        std::fexcept_t saved;
        KeepCallerStatus() { std::fegetexceptflag(&saved, FE_ALL_EXCEPT); }
        ~KeepCallerStatus() { std::fesetexceptflag(&saved, FE_ALL_EXCEPT); }
    } keep;
    FloatGuard guard;
    if constexpr (std::is_void_v<decltype(computation())>) {
        computation();
        __asm__ __volatile__("" : : : "memory");
        guard.check();
    } else {
        auto result = computation();
        __asm__ __volatile__("" : : "m"(result) : "memory");
        guard.check();
        return result;
    }
}

}  // namespace fpmath
