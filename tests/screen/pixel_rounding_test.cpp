// SPDX-License-Identifier: MIT
// The nearest pixel of a coordinate: halves away from zero, as std::lround,
// which the drawing code no longer calls for it.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "screen/circle_pixels.hpp"

namespace zylo {
namespace {

TEST(RoundToPixel, AgreesWithLroundAtHalvesAndTheirNeighbours) {
  const double cases[] = {0.0, -0.0, 0.5, -0.5, 1.5, -1.5, 2.5, -2.5, 639.5, -639.5, 1e9 - 0.5,
                          std::nextafter(0.5, 0.0), std::nextafter(-0.5, 0.0), std::nextafter(0.5, 1.0),
                          std::nextafter(-0.5, -1.0), std::nextafter(349.5, 0.0), std::nextafter(349.5, 400.0),
                          4503599627370495.5 / 4503599627370496.0, 1e-300, -1e-300};
  for (const double v : cases) EXPECT_EQ(round_to_pixel(v), std::lround(v)) << v;
}

TEST(RoundToPixel, AgreesWithLroundOverTheScreenAndFarOffIt) {
  std::mt19937_64 random(20261221);
  std::uniform_real_distribution<double> near(-2000.0, 2000.0), far(-1e9, 1e9);
  for (int i = 0; i < 100000; ++i) {
    const double v = i % 2 ? near(random) : far(random);
    ASSERT_EQ(round_to_pixel(v), std::lround(v)) << v;
    const double half = std::floor(v) + 0.5;  // exactly a half
    ASSERT_EQ(round_to_pixel(half), std::lround(half)) << half;
  }
}

TEST(RoundToPixel, HeldToTheClampBeyondIt) {
  EXPECT_EQ(round_to_pixel(1e300), 1000000000L);
  EXPECT_EQ(round_to_pixel(-1e300), -1000000000L);
  EXPECT_EQ(round_to_pixel(INFINITY), 1000000000L);
}

}  // namespace
}  // namespace zylo
