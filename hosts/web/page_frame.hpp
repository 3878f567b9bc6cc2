#pragma once
// What the page's canvas shows: the frame at the moment's blink phase, in the
// texels of a canvas. Plain C++, so it is tested without a browser.
#include <array>
#include <cstdint>

#include "hosts/blink.hpp"
#include "screen/render.hpp"
#include "screen/screen.hpp"

namespace zylo {

// The blink and cursor phases of the screen at a time on a steady clock. A
// screen without blinking text or a shown cursor looks the same at all times.
RenderOptions shown_options_at(const Screen& s, double now_ms);

// Canvas texels of the 16 attribute colours (0xRRGGBB): the bytes red, green,
// blue and alpha in memory order, as canvas image data holds them.
std::array<std::uint32_t, 16> canvas_texels(const std::array<std::uint32_t, 16>& colours);

}  // namespace zylo
