// SPDX-License-Identifier: MIT
#pragma once
// The print rendition of a picture: on white paper instead of a black screen.
// The background becomes white, and every display colour that is hard to see
// on white is replaced by a darker one of the same hue (white itself becomes
// black). PNG and SVG pictures both take their colours from here.
#include <array>
#include <cstdint>

#include "screen/screen.hpp"

namespace zylo {

enum class Rendition { screen, print };

// The background of every print picture.
constexpr std::uint32_t kPrintBackground = 0xFFFFFF;

// 0xRRGGBB of a 6-bit display colour (rgbRGB) printed on white.
std::uint32_t print_colour_of_display_color(int display_color);

// The 16 attribute colours of the screen's picture (0xRRGGBB): as the display
// shows them, or in the print rendition (attribute 0, the background, white).
std::array<std::uint32_t, 16> picture_colours(const Screen& s, Rendition rendition);

}  // namespace zylo
