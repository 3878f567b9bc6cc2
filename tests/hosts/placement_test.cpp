// SPDX-License-Identifier: MIT
#include "hosts/placement.hpp"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "hosts/sharp_scale.hpp"

namespace zylo {
namespace {

struct PlacementCase {
  int window_width, window_height, native_width, native_height;
  PicturePlacement expected;
};

TEST(Placement, LargestCentred4By3WithWholePixelPrescale) {
  const std::vector<PlacementCase> cases = {
      {640, 480, 640, 350, {{0, 0, 640, 480}, 1, 1}},
      {1280, 960, 640, 350, {{0, 0, 1280, 960}, 2, 2}},
      {1920, 1080, 640, 350, {{240, 0, 1440, 1080}, 2, 3}},  // pillar-boxed
      {1000, 1000, 640, 200, {{0, 125, 1000, 750}, 1, 3}},   // letter-boxed
      {1280, 960, 320, 200, {{0, 0, 1280, 960}, 4, 4}},
      {3840, 2160, 640, 200, {{480, 0, 2880, 2160}, 4, 10}},
      {641, 481, 640, 350, {{0, 0, 641, 481}, 1, 1}},         // 641 * 3 / 4 rounds to 481
      {301, 200, 640, 350, {{17, 0, 267, 200}, 1, 1}},       // smaller than native: no prescale below 1
      {5, 3, 640, 350, {{0, 0, 4, 3}, 1, 1}},
      {0, 480, 640, 350, {{0, 0, 0, 0}, 1, 1}},              // minimised
      {640, -1, 640, 350, {{0, 0, 0, 0}, 1, 1}},
  };
  for (const PlacementCase& c : cases) {
    const PicturePlacement got = place_picture(c.window_width, c.window_height, c.native_width, c.native_height);
    EXPECT_EQ(got, c.expected) << c.window_width << "x" << c.window_height << " for " << c.native_width << "x"
                               << c.native_height << ": got " << got.target.x << "," << got.target.y << " "
                               << got.target.width << "x" << got.target.height << " prescale " << got.prescale_x
                               << "," << got.prescale_y;
  }
}

TEST(Placement, PictureAlwaysInsideTheWindowAndFourByThree) {
  for (int width = 1; width < 900; width += 37)
    for (int height = 1; height < 900; height += 41) {
      const PixelRect r = place_picture(width, height, 640, 350).target;
      ASSERT_GE(r.x, 0);
      ASSERT_GE(r.y, 0);
      ASSERT_LE(r.x + r.width, width);
      ASSERT_LE(r.y + r.height, height);
      ASSERT_TRUE(r.width == width || r.height == height) << width << "x" << height;
      ASSERT_LE(std::abs(r.width * 3 - r.height * 4), 4) << width << "x" << height;
    }
}

// The largest 4:3 size within 85% of each side of the usable area, centred
// in it, never below 640 by 480.
TEST(Placement, InitialWindowIsLargeAndCentred) {
  struct Row { PixelRect usable, window; };
  const Row rows[] = {
      {{0, 0, 1280, 1024}, {96, 104, 1088, 816}},    // a projector: once only 640 by 480
      {{0, 27, 1280, 997}, {96, 117, 1088, 816}},    // the same under a top panel
      {{0, 0, 1920, 1080}, {348, 81, 1224, 918}},    // the height decides
      {{0, 0, 3840, 2160}, {696, 162, 2448, 1836}},
      {{1920, 0, 1024, 768}, {1998, 58, 868, 651}},  // a second monitor to the right
      {{0, 0, 800, 400}, {80, 0, 640, 480}},         // never below 640 by 480
      {{0, 0, 0, 0}, {0, 0, 640, 480}},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(initial_window_rect(row.usable), row.window) << row.usable.width << "x" << row.usable.height;
    EXPECT_EQ(row.window.width * 3, row.window.height * 4);
  }
}

TEST(Placement, WindowSizeIsHeldToTheDesktopAndAFixedBound) {
  struct ClampCase {
    int width, height, desktop_width, desktop_height;
    PixelRect expected;
  };
  const std::vector<ClampCase> cases = {
      {1280, 960, 1920, 1080, {0, 0, 1280, 960}},      // fits: kept
      {32767, 32767, 1280, 1024, {0, 0, 1280, 1024}},  // a window manager's or xdotool's huge size
      {2000, 500, 1920, 1080, {0, 0, 1920, 500}},      // each side on its own
      {32767, 32767, 0, 0, {0, 0, kLargestWindowSide, kLargestWindowSide}},        // desktop unknown
      {20000, 9000, 15360, 8640, {0, 0, kLargestWindowSide, kLargestWindowSide}},  // a desktop past the bound
      {0, -5, 1920, 1080, {0, 0, 1, 1}},
      // A desktop smaller than the smallest opening size keeps that size.
      {kSmallestWindowWidth, kSmallestWindowHeight, 600, 400, {0, 0, kSmallestWindowWidth, kSmallestWindowHeight}},
      {32767, 32767, 600, 400, {0, 0, kSmallestWindowWidth, kSmallestWindowHeight}},
  };
  for (const ClampCase& c : cases)
    EXPECT_EQ(clamp_window_size(c.width, c.height, c.desktop_width, c.desktop_height), c.expected)
        << c.width << "x" << c.height << " on " << c.desktop_width << "x" << c.desktop_height;
}

TEST(SharpScale, EqualSizesCopyExactly) {
  for (const ScaleTap& tap : scale_taps(350, 2, 700)) EXPECT_EQ(tap.weight, 0);
  const std::vector<ScaleTap> taps = scale_taps(4, 1, 4);
  EXPECT_EQ(taps, (std::vector<ScaleTap>{{0, 0, 0}, {1, 1, 0}, {2, 2, 0}, {3, 3, 0}}));
}

TEST(SharpScale, OnlyPixelEdgesAreSmoothed) {
  // 350 rows on 960 host rows through a prescale of 2: each edge between two
  // display rows mixes at most two host rows; every other host row is a copy.
  const std::vector<ScaleTap> taps = scale_taps(350, 2, 960);
  ASSERT_EQ(taps.size(), 960u);
  std::vector<int> mixed_at_edge(350, 0);
  for (size_t i = 0; i < taps.size(); ++i) {
    const ScaleTap& tap = taps[i];
    ASSERT_GE(tap.first, 0);
    ASSERT_LT(tap.second, 350);
    if (i > 0) {
      ASSERT_GE(tap.first, taps[i - 1].first) << "in order";
    }
    if (tap.weight == 0) {
      ASSERT_EQ(tap.second, tap.first);
    } else {
      ASSERT_EQ(tap.second, tap.first + 1);
      ++mixed_at_edge[tap.first];
    }
  }
  for (int edge = 0; edge < 350; ++edge) ASSERT_LE(mixed_at_edge[edge], 2) << edge;
  EXPECT_EQ(taps.front().first, 0);
  EXPECT_EQ(taps.back().first, 349);
}

IndexedFrame frame_of(int width, int height, std::vector<std::uint8_t> pixels) {
  return IndexedFrame{width, height, std::move(pixels)};
}

std::array<std::uint32_t, 16> grey_texels() {
  std::array<std::uint32_t, 16> texels{};
  for (int i = 0; i < 16; ++i) texels[i] = 0xFF000000u | (i * 0x111111u);
  return texels;
}

TEST(SharpScale, DrawsReplicatedPixelsAndMixesTheRemainder) {
  // Two display pixels, 0 and 15, on three host pixels: the middle one is their mix.
  const IndexedFrame frame = frame_of(2, 1, {0, 15});
  const SharpScaler scaler = make_sharp_scaler(PicturePlacement{{1, 0, 3, 1}, 1, 1}, 2, 1);
  std::vector<std::uint32_t> canvas(5, 0xDEADBEEF);
  draw_scaled(scaler, frame, grey_texels(), PixelRect{0, 0, 5, 1}, TexelCanvas{canvas.data(), 5, 1, 5});
  EXPECT_EQ(canvas[0], 0xDEADBEEF);  // outside the picture: untouched
  EXPECT_EQ(canvas[1], 0xFF000000u);
  EXPECT_EQ(canvas[3], 0xFFFFFFFFu);
  EXPECT_EQ(canvas[4], 0xDEADBEEF);
  const std::uint32_t middle = canvas[2];
  EXPECT_EQ(middle >> 24, 0xFFu);  // the alpha byte stays whole
  EXPECT_GT(middle & 0xFF, 0x60u);
  EXPECT_LT(middle & 0xFF, 0xA0u);
  EXPECT_EQ((middle >> 8) & 0xFF, middle & 0xFF);
}

TEST(SharpScale, RegionDrawsOnlyInsideItAndTheCanvas) {
  const IndexedFrame frame = frame_of(2, 2, {1, 2, 3, 4});
  const SharpScaler scaler = make_sharp_scaler(PicturePlacement{{0, 0, 4, 4}, 2, 2}, 2, 2);
  std::vector<std::uint32_t> canvas(4 * 3, 0);  // shorter than the picture
  draw_scaled(scaler, frame, grey_texels(), PixelRect{2, 1, 10, 10}, TexelCanvas{canvas.data(), 4, 3, 4});
  const std::vector<std::uint32_t> expected = {
      0, 0, 0, 0,
      0, 0, 0xFF222222u, 0xFF222222u,
      0, 0, 0xFF444444u, 0xFF444444u,
  };
  EXPECT_EQ(canvas, expected);
}

TEST(SharpScale, HostAreaOfAChangedPixel) {
  const SharpScaler scaler = make_sharp_scaler(place_picture(1280, 960, 640, 350), 640, 350);
  // The cursor's two rows at the bottom of row 19, column 28.
  const PixelRect changed{27 * 8, 18 * 14 + 12, 8, 2};
  const PixelRect host = host_area_of(scaler, changed);
  EXPECT_GE(host.width, 16);
  EXPECT_LE(host.width, 18);
  EXPECT_GE(host.height, 5);
  EXPECT_LE(host.height, 7);
  EXPECT_LE(host.x, 27 * 16);
  // Every host pixel outside the area reads no changed pixel.
  for (int i = 0; i < static_cast<int>(scaler.columns.size()); ++i) {
    const ScaleTap& tap = scaler.columns[i];
    const bool inside = i >= host.x && i < host.x + host.width;
    const bool reads = (tap.first >= changed.x && tap.first < changed.x + changed.width) ||
                       (tap.weight > 0 && tap.second >= changed.x && tap.second < changed.x + changed.width);
    ASSERT_EQ(inside, reads) << i;
  }
  EXPECT_EQ(host_area_of(scaler, PixelRect{700, 0, 10, 10}).width, 0);
}

TEST(SharpScale, ChangedAreaIsTheBoundingBox) {
  const IndexedFrame before = frame_of(4, 3, std::vector<std::uint8_t>(12, 0));
  IndexedFrame after = before;
  EXPECT_FALSE(changed_area(before, after));
  after.pixels[1 * 4 + 2] = 5;
  after.pixels[2 * 4 + 1] = 7;
  EXPECT_EQ(changed_area(before, after), (PixelRect{1, 1, 2, 2}));
  after.pixels[0] = 1;
  EXPECT_EQ(changed_area(before, after), (PixelRect{0, 0, 3, 3}));
  const IndexedFrame other_size = frame_of(2, 2, std::vector<std::uint8_t>(4, 0));
  EXPECT_EQ(changed_area(before, other_size), (PixelRect{0, 0, 2, 2}));
}

}  // namespace
}  // namespace zylo
