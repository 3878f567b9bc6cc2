// SPDX-License-Identifier: MIT
#pragma once
// The two blinks of a PC text display, as every host shows them: the text
// cursor turns every 8 frames at 60 Hz, blinking text every 16.

namespace zylo {

inline constexpr int kCursorBlinkHalfPeriodMs = 133;
inline constexpr int kTextBlinkHalfPeriodMs = 2 * kCursorBlinkHalfPeriodMs;

}  // namespace zylo
