// SPDX-License-Identifier: MIT
// cuberoot against a correctly rounded reference (MPFR): exact cubes, random
// doubles of every size, and arguments whose root lies next to a midpoint
// between two doubles, where a root one unit off is easiest to make. (The C
// library's cbrt differs from the reference on about half the random doubles.)
#include <gtest/gtest.h>
#include <mpfr.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <random>

#include "language/cube_root.hpp"

namespace zylo {
namespace {

// The double nearest the true cube root, from 53-bit MPFR with rounding to nearest.
class Reference {
 public:
  Reference() { mpfr_inits2(53, value_, root_, static_cast<mpfr_ptr>(nullptr)); }
  ~Reference() { mpfr_clears(value_, root_, static_cast<mpfr_ptr>(nullptr)); }
  Reference(const Reference&) = delete;
  Reference& operator=(const Reference&) = delete;
  double cube_root(double x) {
    mpfr_set_d(value_, x, MPFR_RNDN);
    mpfr_cbrt(root_, value_, MPFR_RNDN);
    return mpfr_get_d(root_, MPFR_RNDN);
  }
  // The double nearest m³, m = (lower + upper) / 2 for two neighbouring doubles.
  double cube_of_midpoint(double lower) {
    mpfr_t m;
    mpfr_init2(m, 200);
    mpfr_set_d(m, lower, MPFR_RNDN);
    mpfr_add_d(m, m, std::nextafter(lower, INFINITY), MPFR_RNDN);
    mpfr_div_2ui(m, m, 1, MPFR_RNDN);
    mpfr_pow_ui(m, m, 3, MPFR_RNDN);
    const double cube = mpfr_get_d(m, MPFR_RNDN);
    mpfr_clear(m);
    return cube;
  }

 private:
  mpfr_t value_, root_;
};

TEST(CubeRoot, ExactCubesGiveTheirRootExactly) {
  // Every whole n whose cube is exact in a double, and each also scaled by
  // powers of two (so 3.375 gives 1.5) and negated.
  for (std::int64_t n = 1; n * n * n < (std::int64_t{1} << 53); ++n) {
    const double root = static_cast<double>(n);
    for (int k : {0, -7, 30, -300, 300}) {
      const double r = std::ldexp(root, k);
      ASSERT_EQ(cube_root(r * r * r), r) << n << "·2^" << k;
      ASSERT_EQ(cube_root(-(r * r * r)), -r) << n << "·2^" << k;
    }
  }
  EXPECT_EQ(cube_root(27), 3);
  EXPECT_EQ(cube_root(3375), 15);
  EXPECT_EQ(std::floor(cube_root(3375)), 15);
  EXPECT_EQ(cube_root(64), 4);
  EXPECT_EQ(cube_root(0.125), 0.5);
}

TEST(CubeRoot, RandomDoublesOfEverySizeAreCorrectlyRounded) {
  Reference reference;
  std::mt19937_64 bits(20261220);
  for (int i = 0; i < 400000; ++i) {
    // Any finite bit pattern: every exponent, subnormals, both signs.
    const double x = std::bit_cast<double>(bits());
    if (!std::isfinite(x)) continue;
    const double expected = reference.cube_root(x);
    ASSERT_EQ(std::bit_cast<std::uint64_t>(cube_root(x)), std::bit_cast<std::uint64_t>(expected))
        << std::hexfloat << x;
  }
}

TEST(CubeRoot, RootsNextToAMidpointAreCorrectlyRounded) {
  Reference reference;
  std::mt19937_64 bits(7);
  std::uniform_real_distribution<double> mantissa(1, 2);
  for (int i = 0; i < 200000; ++i) {
    const double lower = std::ldexp(mantissa(bits), static_cast<int>(bits() % 600) - 300);
    const double x = reference.cube_of_midpoint(lower);
    if (!std::isfinite(x) || x == 0) continue;
    ASSERT_EQ(cube_root(x), reference.cube_root(x)) << std::hexfloat << x;
    ASSERT_EQ(cube_root(std::nextafter(x, INFINITY)), reference.cube_root(std::nextafter(x, INFINITY)))
        << std::hexfloat << x;
  }
}

TEST(CubeRoot, RootsWithinAHairOfAMidpointAreCorrectlyRounded) {
  // Each pair holds the two doubles around m³ for a midpoint m between two
  // doubles; one of each pair has its root within 2^-83 of m, closer than
  // any floating-point estimate of the root can settle.
  Reference reference;
  for (double x : {0x1.a0da733dc80ddp+0, 0x1.a0da733dc80dep+0, 0x1.a0da77eb30649p+0,
                   0x1.a0da77eb3064ap+0, 0x1.a0da8a0d28645p+0, 0x1.a0da8a0d28646p+0,
                   0x1.4e2b6d1f6712fp+1, 0x1.4e2b6d1f67130p+1, 0x1.4e2b71962be07p+1,
                   0x1.4e2b71962be08p+1}) {
    for (int k : {0, 3, -3, 300, -300, -1020}) {
      const double scaled = std::ldexp(x, k);
      EXPECT_EQ(cube_root(scaled), reference.cube_root(scaled)) << std::hexfloat << scaled;
      EXPECT_EQ(cube_root(-scaled), -reference.cube_root(scaled)) << std::hexfloat << scaled;
    }
  }
}

TEST(CubeRoot, EndsOfTheRange) {
  Reference reference;
  for (double x : {DBL_MAX, DBL_MIN, DBL_TRUE_MIN, 8.0, std::nextafter(8.0, 0.0), 1.0,
                   std::nextafter(1.0, 2.0), std::nextafter(1.0, 0.0)}) {
    EXPECT_EQ(cube_root(x), reference.cube_root(x)) << std::hexfloat << x;
    EXPECT_EQ(cube_root(-x), -reference.cube_root(x)) << std::hexfloat << x;
  }
  EXPECT_TRUE(std::signbit(cube_root(-0.0)));
  EXPECT_EQ(cube_root(0.0), 0.0);
  EXPECT_EQ(cube_root(INFINITY), INFINITY);
  EXPECT_EQ(cube_root(-INFINITY), -INFINITY);
  EXPECT_TRUE(std::isnan(cube_root(NAN)));
}

}  // namespace
}  // namespace zylo
