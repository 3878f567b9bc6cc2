// SPDX-License-Identifier: MIT
// The print rendition's table: every colour readable on white, of its own hue.
#include "screen/print_colours.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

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

// On a grey print every curve is darker than every frame line, whatever
// colours the picture has, and frames keep their hue.
TEST(PrintColours, CurvesAreDarkerThanEveryFrameLine) {
  double darkest_frame = 1, lightest_curve = 0;
  for (int c = 0; c < 64; ++c) {
    darkest_frame = std::min(darkest_frame, luminance(print_line_colour(c, LineRole::frame)));
    lightest_curve = std::max(lightest_curve, luminance(print_line_colour(c, LineRole::curve)));
  }
  EXPECT_NEAR(darkest_frame, kPrintFrameLuminance, 0.01);
  EXPECT_LE(lightest_curve, kPrintCurveLuminance + 1e-9);
  EXPECT_EQ(print_line_colour(63, LineRole::curve), 0x000000u) << "white curves print black";
  const std::uint32_t red_frame = print_line_colour(60, LineRole::frame);
  EXPECT_GT(channel(red_frame, 16), channel(red_frame, 8)) << "a light red frame stays red";
}

// The attributes a picture's plots are drawn in each have a style of their
// own: "ega" 10 to 15 (2-D curves, a surface's two sides, a space curve),
// the CGA modes 1 to 3.
TEST(PrintColours, EachCurveAttributeOfAModeHasItsOwnLineStyle) {
  for (const auto& attributes : {std::vector<int>{10, 11, 12, 13, 14, 15}, std::vector<int>{1, 2, 3}})
    for (size_t i = 0; i < attributes.size(); ++i)
      for (size_t j = i + 1; j < attributes.size(); ++j)
        EXPECT_STRNE(print_line_style(attributes[i]).name, print_line_style(attributes[j]).name)
            << attributes[i] << " and " << attributes[j];
  EXPECT_STREQ(print_line_style(11).name, "solid") << "the first curve after start-up";
  EXPECT_STREQ(print_line_style(1).name, "solid");
}

}  // namespace
}  // namespace zylo
