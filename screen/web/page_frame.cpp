/*
 * Turns a clock time into blink phases and a frame of colour indices into canvas bytes.
 * PageHost::present takes the phases first, renders with them, then converts the result.
 */
#include "screen/web/page_frame.hpp"

#include <cmath>

namespace zylo {

namespace {

// Whether a blink with this half period is in its visible half at now_ms.
bool in_visible_half(double now_ms, double half_period_ms) {
  // Written as a negation so that NaN, like a negative time, counts as visible.
  if (!(now_ms >= 0)) return true;
  // With a half period of 266, 300 ms is hidden and 532 ms wraps to 0, visible again.
  return std::fmod(now_ms, 2 * half_period_ms) < half_period_ms;
}

}  // namespace

RenderOptions shown_options_at(double now_ms) {
  RenderOptions options;
  options.blink_visible = in_visible_half(now_ms, kTextBlinkHalfPeriodMs);
  options.show_cursor = in_visible_half(now_ms, kCursorBlinkHalfPeriodMs);
  return options;
}

std::vector<std::uint8_t> rgba_pixels(const IndexedFrame& frame, const std::array<std::uint32_t, 16>& colours) {
  std::vector<std::uint8_t> rgba(frame.pixels.size() * 4);
  std::uint8_t* out = rgba.data();
  for (std::uint8_t attribute : frame.pixels) {
    const std::uint32_t rgb = colours[attribute & 15];
    *out++ = static_cast<std::uint8_t>(rgb >> 16);
    *out++ = static_cast<std::uint8_t>(rgb >> 8);
    *out++ = static_cast<std::uint8_t>(rgb);
    *out++ = 0xFF;
  }
  return rgba;
}

}  // namespace zylo
