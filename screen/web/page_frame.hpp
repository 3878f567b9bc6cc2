#pragma once
// What the page's canvas shows: the frame at the moment's blink phase, as the
// RGBA bytes a canvas takes. Plain C++, so it is tested without a browser.
#include <array>
#include <cstdint>
#include <vector>

#include "screen/render.hpp"

namespace zylo {

// Half periods of the two blinks of a PC text display: blinking text and the
// text cursor. The cursor blinks twice as fast.
constexpr double kTextBlinkHalfPeriodMs = 266.0;
constexpr double kCursorBlinkHalfPeriodMs = 133.0;

// The blink and cursor phases at a time on a steady clock.
RenderOptions shown_options_at(double now_ms);

// Red, green, blue and alpha bytes per pixel, rows top to bottom.
std::vector<std::uint8_t> rgba_pixels(const IndexedFrame& frame, const std::array<std::uint32_t, 16>& colours);

}  // namespace zylo
