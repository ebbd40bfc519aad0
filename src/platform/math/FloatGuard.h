#pragma once
// The design rules treat division by zero, invalid operations and overflow as
// errors, never as infinities or NaNs. A FloatGuard clears the fault flags
// when it is made; check() throws the first fault raised since then.
//
// The guard runs around every rule call, and the curves call rules tens of
// thousands of times, so it must cost little beside a few nanoseconds of
// arithmetic. On x86-64 doubles live in SSE registers alone, and their status
// is the SSE control/status register: the guard reads and writes its three
// fault bits directly, and writes only when a bit has to change. Elsewhere it
// uses the <cfenv> flags. Underflow, inexact and denormal flags are no
// faults and are left to whatever sets them.
#include <cfenv>
#include <stdexcept>
#include <type_traits>

#if defined(__x86_64__) && defined(__SSE2_MATH__) && !defined(FPMATH_PORTABLE_STATUS)
#include <xmmintrin.h>
#define FPMATH_SSE_STATUS 1
#endif

namespace fpmath {

// Messages: "Floating point division by zero", "Invalid floating point
// operation", "Floating point overflow".
class ArithmeticError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace detail {

#ifdef FPMATH_SSE_STATUS
// Invalid operation (bit 0), division by zero (bit 2), overflow (bit 3).
inline constexpr unsigned invalidFault = 0x01;
inline constexpr unsigned divisionFault = 0x04;
inline constexpr unsigned overflowFault = 0x08;
inline constexpr unsigned allFaults = invalidFault | divisionFault | overflowFault;

inline unsigned raisedFaults() { return _mm_getcsr() & allFaults; }

// Sets the fault bits to exactly `faults`, writing the register only when
// that changes it.
inline void setFaults(unsigned faults) {
    const unsigned status = _mm_getcsr();
    const unsigned wanted = (status & ~allFaults) | faults;
    if (wanted != status) _mm_setcsr(wanted);
}
#else
inline constexpr unsigned invalidFault = FE_INVALID;
inline constexpr unsigned divisionFault = FE_DIVBYZERO;
inline constexpr unsigned overflowFault = FE_OVERFLOW;
inline constexpr unsigned allFaults = invalidFault | divisionFault | overflowFault;

inline unsigned raisedFaults() { return static_cast<unsigned>(std::fetestexcept(allFaults)); }

inline void setFaults(unsigned faults) {
    const unsigned raised = raisedFaults();
    if (raised == faults) return;
    std::feclearexcept(static_cast<int>(raised & ~faults));
    if (faults & ~raised) std::feraiseexcept(static_cast<int>(faults & ~raised));
}
#endif

// The message of the first of `faults` in the order division by zero,
// invalid operation, overflow; nullptr for none.
const char* faultMessage(unsigned faults);

// Throws ArithmeticError with faultMessage(faults).
[[noreturn]] void throwFault(unsigned faults);

}  // namespace detail

class FloatGuard {
public:
    FloatGuard() { detail::setFaults(0); }
    // Throws ArithmeticError when a fault was raised since construction (or
    // the last check), and clears the fault flags.
    void check() {
        const unsigned faults = detail::raisedFaults();
        if (faults) {
            detail::setFaults(0);
            detail::throwFault(faults);
        }
    }
    // The fault raised so far, or nullptr.
    const char* fault() const { return detail::faultMessage(detail::raisedFaults()); }
};

// Runs `computation` under a guard and checks it at the end. The caller's own
// pending faults are restored afterwards, also when the computation throws,
// so guarded rules nest (the candidate curves run many rules under one guard)
// without hiding the caller's faults or leaving their own behind. The
// barriers keep the computation between the two readings of the status: the
// result is finished before the flags are read.
#ifdef FPMATH_GUARD_OFF
// Only for measuring what the guard costs: the rules built without it.
template <typename Computation>
auto guarded(Computation&& computation) {
    return computation();
}
#else
template <typename Computation>
auto guarded(Computation&& computation) {
    const unsigned pending = detail::raisedFaults();
    if (pending) detail::setFaults(0);
    __asm__ __volatile__("" : : : "memory");
    if constexpr (std::is_void_v<decltype(computation())>) {
        try {
            computation();
        } catch (...) {
            detail::setFaults(pending);
            throw;
        }
        __asm__ __volatile__("" : : : "memory");
        const unsigned raised = detail::raisedFaults();
        if (raised != pending) detail::setFaults(pending);
        if (raised) detail::throwFault(raised);
    } else {
        auto result = [&] {
            try {
                return computation();
            } catch (...) {
                detail::setFaults(pending);
                throw;
            }
        }();
        __asm__ __volatile__("" : : "m"(result) : "memory");
        const unsigned raised = detail::raisedFaults();
        if (raised != pending) detail::setFaults(pending);
        if (raised) detail::throwFault(raised);
        return result;
    }
}
#endif

}  // namespace fpmath
