// SPDX-License-Identifier: MIT
#pragma once
// ZYLO_ASSERT(condition): an invariant the code relies on, checked where the
// build asks for it. The sanitize and fuzz presets turn the checks on
// (ZYLOMETRA_ASSERTS, which defines ZYLO_ASSERTS); in release they cost
// nothing, the condition is compiled but never evaluated.

namespace zylo {

// Writes the condition and where it stands to standard error and aborts.
[[noreturn]] void assertion_failed(const char* condition, const char* file, int line) noexcept;

}  // namespace zylo

#if defined(ZYLO_ASSERTS)
#define ZYLO_ASSERT(condition) \
  ((condition) ? static_cast<void>(0) : ::zylo::assertion_failed(#condition, __FILE__, __LINE__))
#else
#define ZYLO_ASSERT(condition) static_cast<void>(sizeof((condition) ? 1 : 0))
#endif
