// SPDX-License-Identifier: MIT
// The mode table and the default palettes.
#include "screen/modes.hpp"

namespace zylo {

namespace {

// mode, width, height, columns, cell height, highest attribute, graphics
constexpr ModeInfo kModes[] = {
    {0, 640, 350, 80, 14, 15, false},
    {1, 320, 200, 40, 8, 3, true},
    {2, 640, 200, 80, 8, 1, true},
    {9, 640, 350, 80, 14, 15, true},
};

// Default display colours (6-bit rgbRGB) of each mode's attributes.
constexpr std::array<std::uint8_t, 16> kEgaDefault = {0,  1,  2,  3,  4,  5,  20, 7,
                                                      56, 57, 58, 59, 60, 61, 62, 63};
// "cga lo": black, light cyan, light magenta, white (the bright second CGA palette).
constexpr std::array<std::uint8_t, 16> kCgaLoDefault = {0, 59, 61, 63};
// "cga hi": black and white.
constexpr std::array<std::uint8_t, 16> kCgaHiDefault = {0, 63};

}  // namespace

const ModeInfo& mode_info(int mode) {
  for (const ModeInfo& info : kModes)
    if (info.mode == mode) return info;
  return kModes[0];
}

std::array<std::uint8_t, 16> default_palette(int mode) {
  switch (mode) {
    case 1: return kCgaLoDefault;
    case 2: return kCgaHiDefault;
    default: return kEgaDefault;
  }
}

std::uint32_t rgb_of_display_color(int display_color) {
  // rgbRGB: bits 0-2 are the bright blue, green, red; bits 3-5 the dim ones.
  const int c = display_color & 63;
  auto level = [c](int bright_bit, int dim_bit) {
    return ((c >> bright_bit) & 1) * 0xAA + ((c >> dim_bit) & 1) * 0x55;
  };
  const std::uint32_t r = level(2, 5), g = level(1, 4), b = level(0, 3);
  return (r << 16) | (g << 8) | b;
}

}  // namespace zylo
