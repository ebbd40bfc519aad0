#pragma once
// The design rules treat division by zero, invalid operations and overflow as
// errors, never as infinities or NaNs. A FloatGuard clears the floating-point
// status when it is made; check() throws the first fault raised since then.
#include <stdexcept>
#include <string>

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

// Runs `computation` under a guard and checks it at the end.
template <typename Computation>
auto guarded(Computation&& computation) {
    FloatGuard guard;
    if constexpr (std::is_void_v<decltype(computation())>) {
        computation();
        guard.check();
    } else {
        auto result = computation();
        guard.check();
        return result;
    }
}

}  // namespace fpmath
