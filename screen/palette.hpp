#pragma once
// Palettes: attribute numbers to 6-bit display colours, and those to RGB.
#include <array>
#include <cstdint>

namespace zylo {

// The palette a mode starts with (entries past the mode's attributes are 0).
std::array<std::uint8_t, 16> default_palette(int mode);

// 0xRRGGBB of a 6-bit rgbRGB display colour (bits 5..0: r g b R G B, lower case dim).
std::uint32_t rgb_of_display_color(int display_color);

}  // namespace zylo
