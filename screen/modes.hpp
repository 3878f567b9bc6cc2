// SPDX-License-Identifier: MIT
#pragma once
// The mode table and the palettes: attribute numbers to 6-bit display
// colours, and those to RGB.
#include <array>
#include <cstdint>

namespace zylo {

// One row of the mode table.
struct ModeInfo {
  int mode;               // 0 text, 1 "cga lo", 2 "cga hi", 9 "ega"
  int width_px;           // pixel size of the picture (text mode: its rendered size)
  int height_px;
  int columns;            // text grid: columns by 25 rows
  int cell_height_px;     // glyph cell: 8 wide, 14 or 8 high
  int highest_attribute;  // drawing colours are ANDed with this
  bool graphics;
};
constexpr int kTextRows = 25;

// The mode table; unknown modes fall back to mode 0.
const ModeInfo& mode_info(int mode);

// The palette a mode starts with (entries past the mode's attributes are 0).
std::array<std::uint8_t, 16> default_palette(int mode);

// 0xRRGGBB of a 6-bit rgbRGB display colour (bits 5..0: r g b R G B, lower case dim).
std::uint32_t rgb_of_display_color(int display_color);

}  // namespace zylo
