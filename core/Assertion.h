// TAM_ASSERT(condition, what): the run-time check of an invariant that the code states in words, a
// pre- or postcondition of a function or what a structure always holds. Where the condition is false
// the program prints the condition, the file and line and `what` (which invariant broke, in a few
// words) to the error output and stops (abort), so that the fault shows where it arose rather than
// as a wrong result later.
//
// The switch is TAM_ASSERTIONS: the build sets it to 1 for Debug and for the sanitized build, where
// the tests run (cmake/Toolchain.cmake). Without it (Release, the benchmarks) the macro compiles to
// nothing and its condition is never evaluated, so a condition has no side effects and costs no more
// than the work it guards (no quadratic check in a hot loop).
//
// Only for what the program itself guarantees. What outside input can break, a damaged file or a
// user's value, is refused with a message instead.
#pragma once

#if TAM_ASSERTIONS

namespace AssertionDetail
{
[[noreturn, gnu::cold]] void Fail(const char* lpszCondition, const char* lpszFile, int nLine,
                                  const char* lpszWhat) noexcept;
} // namespace AssertionDetail

#define TAM_ASSERT(condition, what)                                                                          \
    ((condition) ? static_cast<void>(0) : AssertionDetail::Fail(#condition, __FILE__, __LINE__, what))

#else

// Unevaluated, so that what the condition names counts as used without the check.
#define TAM_ASSERT(condition, what) static_cast<void>(sizeof(!(condition)))

#endif
