#include "hosts/web/page_frame.hpp"

#include <algorithm>
#include <cmath>

namespace zylo {

namespace {

// Whether a blink with this half period is in its visible half at now_ms.
bool in_visible_half(double now_ms, double half_period_ms) {
  if (!(now_ms >= 0)) return true;
  return std::fmod(now_ms, 2 * half_period_ms) < half_period_ms;
}

bool has_blinking_text(const Screen& s) {
  if (s.info.graphics) return false;
  return std::any_of(s.cells.begin(), s.cells.end(), [](const TextCell& cell) { return cell.fg >= 16; });
}

// Bytes in memory order of a little-endian 32-bit texel (wasm is little-endian).
std::uint32_t texel_of(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return 0xFF000000u | (std::uint32_t{blue} << 16) | (std::uint32_t{green} << 8) | red;
}

}  // namespace

RenderOptions shown_options_at(const Screen& s, double now_ms) {
  RenderOptions options;
  options.blink_visible = !has_blinking_text(s) || in_visible_half(now_ms, kTextBlinkHalfPeriodMs);
  options.show_cursor =
      !s.info.graphics && s.cursor_visible && in_visible_half(now_ms, kCursorBlinkHalfPeriodMs);
  return options;
}

std::array<std::uint32_t, 16> canvas_texels(const std::array<std::uint32_t, 16>& colours) {
  std::array<std::uint32_t, 16> texels{};
  for (size_t i = 0; i < colours.size(); ++i)
    texels[i] = texel_of(static_cast<std::uint8_t>(colours[i] >> 16), static_cast<std::uint8_t>(colours[i] >> 8),
                         static_cast<std::uint8_t>(colours[i]));
  return texels;
}

}  // namespace zylo
