// SPDX-License-Identifier: MIT
// The print rendition's table: every colour readable on white, of its own hue.
#include "screen/print_colours.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "screen/modes.hpp"
#include "screen/render.hpp"

namespace zylo {
namespace {

double linear(int channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(std::uint32_t rgb) {
  return 0.2126 * linear((rgb >> 16) & 255) + 0.7152 * linear((rgb >> 8) & 255) + 0.0722 * linear(rgb & 255);
}

int channel(std::uint32_t rgb, int shift) { return int((rgb >> shift) & 255); }

TEST(PrintColours, EveryColourReadableOnWhiteInItsOwnHue) {
  for (int c = 0; c < 64; ++c) {
    const std::uint32_t shown = rgb_of_display_color(c), printed = print_colour_of_display_color(c);
    EXPECT_GE(1.05 / (luminance(printed) + 0.05), 4.5 - 1e-9) << "display colour " << c;
    if (shown == 0xFFFFFF) {
      EXPECT_EQ(printed, 0x000000u);
      continue;
    }
    if (1.05 / (luminance(shown) + 0.05) >= 4.5) {
      EXPECT_EQ(printed, shown) << "a dark colour stays: " << c;
      continue;
    }
    // Darker in every channel, and the channels keep their order (the hue).
    for (int a : {0, 8, 16}) {
      EXPECT_LT(channel(printed, a), channel(shown, a) + (channel(shown, a) == 0 ? 1 : 0)) << c;
      for (int b : {0, 8, 16}) {
        if (channel(shown, a) > channel(shown, b)) {
          EXPECT_GE(channel(printed, a), channel(printed, b)) << c;
        }
      }
    }
  }
  EXPECT_EQ(print_colour_of_display_color(62), 0x7a7a24u) << "yellow becomes olive";
}

TEST(PrintColours, TheBackgroundIsWhiteWhateverItsColour) {
  Screen s;
  set_screen_mode(s, 9, 1);
  set_color(s, std::nullopt, 1);  // a blue background
  const auto printed = picture_colours(s, Rendition::print);
  EXPECT_EQ(printed[0], kPrintBackground);
  EXPECT_EQ(printed[15], 0x000000u);
  EXPECT_EQ(picture_colours(s, Rendition::screen), frame_palette(s));
}

}  // namespace
}  // namespace zylo
