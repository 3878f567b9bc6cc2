// SPDX-License-Identifier: MIT
#include "language/cube_root.hpp"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace zylo {

namespace {

// 128-bit integers are a GCC and Clang extension, on every target we build for.
__extension__ typedef unsigned __int128 u128;

// The bits of a double and back (std::bit_cast is missing from the web build's library).
std::uint64_t bits_of(double value) {
  std::uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

double double_of(std::uint64_t bits) {
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

constexpr int kFractionBits = 52;
constexpr int kExponentBias = 1023;
constexpr std::uint64_t kOne = std::uint64_t{1} << kFractionBits;  // 1.0 in units of 2^-52
constexpr std::uint64_t kFractionMask = kOne - 1;
constexpr std::uint64_t kSignBit = std::uint64_t{1} << 63;

// The sign of X·2^107 − A³, exactly: on [1, 8) scaled to units of 2^-52, X
// stands for the argument and A/2^53 for a candidate root, so this is the
// sign of argument − (candidate)³. X < 2^55 and A < 2^55, so A² fits in 128
// bits and A³ is kept as 2^64·high + low.
int compare_with_cube(std::uint64_t x_units, std::uint64_t a) {
  const u128 square = static_cast<u128>(a) * a;
  const u128 low_product = static_cast<u128>(static_cast<std::uint64_t>(square)) * a;
  const u128 cube_high = (square >> 64) * a + (low_product >> 64);
  const std::uint64_t cube_low = static_cast<std::uint64_t>(low_product);
  const u128 x_high = static_cast<u128>(x_units) << 43;  // X·2^107 = (X·2^43)·2^64 + 0
  if (x_high != cube_high) return x_high > cube_high ? 1 : -1;
  return cube_low == 0 ? 0 : -1;
}

// The cheap decision, taken on all but about one argument in 2^19. The
// argument s = X·2^-52 is in [1, 8) and r = R·2^-52 = cbrt(s) in [1, 2],
// a few units off at times (the estimate is). The doubles near r
// are (R + k)·2^-52 with midpoints r + (2k ± 1)·h between them, h = 2^-53.
// For the true root t = r + δ,
//   d = s − r³ = δ·(3r² + 3rδ + δ²),  so  δ·2^52 = u·(1 + ρ),
//   u = d·2^52 / (3r²),  |ρ| ≤ 2|δ|/r.
// The rough check |s − r³| < 2^-40 (in doubles, off by under 2^-49) makes
// |d| < 2^-39.9, so D = X·2^104 − R³ = d·2^156 is below 2^117 in size and
// exact from 128-bit arithmetic that wraps. u is taken as
// ⌊D / 2^50⌋ · r · 2^-54 / (3s), using 1/r² = (r/s) / (1 − d/s): relative
// errors |d/s| < 2^-39, |ρ| < 2^-40 and five roundings, absolute 2^-55 from
// the floor, with |u| < 2^11, put the computed u within 2^-26 of δ·2^52.
// So when u lies within 1/2 − 2^-20 of a whole k, t lies strictly between
// the midpoints around (R + k)·2^-52, which is then the nearest double. At
// the ends of [1, 2] the outer midpoints are farther than assumed, which
// only narrows what is accepted (and 1 ≤ t < 2). The division by s does not
// wait for the root. Returns the root's units, or 0 when the exact
// comparison must decide.
std::uint64_t quick_root_units(std::uint64_t x_units, double scaled, double first) {
  const double units_per_step = 0x1p-54 / (3 * scaled);
  if (!(first >= 1 && first <= 2 && std::fabs(scaled - first * first * first) < 0x1p-40)) return 0;
  // 1.0 has the bits 1023·2^52 and 2.0 1024·2^52, so this is R on all of [1, 2].
  const std::uint64_t r = bits_of(first) - (std::uint64_t{kExponentBias - 1} << kFractionBits);
  const u128 cube_low = static_cast<u128>(r) * r * r;  // R³ mod 2^128
  const u128 difference = (static_cast<u128>(x_units) << 104) - cube_low;
  __extension__ typedef __int128 i128;
  const auto steps = static_cast<std::int64_t>(static_cast<i128>(difference) >> 50);
  const double units_off = static_cast<double>(steps) * (first * units_per_step);
  constexpr double kRoundingShift = 0x1.8p52;  // adding and taking it away rounds to a whole number
  const double whole = (units_off + kRoundingShift) - kRoundingShift;
  if (!(std::fabs(units_off - whole) <= 0.5 - 0x1p-20)) return 0;
  const auto root = static_cast<std::int64_t>(r) + static_cast<std::int64_t>(whole);
  if (root < static_cast<std::int64_t>(kOne) || root > static_cast<std::int64_t>(2 * kOne)) return 0;
  return static_cast<std::uint64_t>(root);
}

// The root of an argument X·2^-52 in [1, 8), as R·2^-52 with R in
// [2^52, 2^53]: the estimate, then moved to the neighbour while the
// true root lies beyond the midpoint (2R ± 1)·2^-53 between them. A cube is
// never a midpoint's (an odd number cubed against an even one), so there are
// no ties. first is the estimate of the root, near [1, 2].
std::uint64_t root_units(std::uint64_t x_units, double scaled, double first) {
  if (const std::uint64_t quick = quick_root_units(x_units, scaled, first)) return quick;
  std::uint64_t r = first < 1 ? kOne : first >= 2 ? 2 * kOne : kOne | (bits_of(first) & kFractionMask);
  while (compare_with_cube(x_units, 2 * r + 1) > 0) ++r;
  while (r > kOne && compare_with_cube(x_units, 2 * r - 1) < 0) --r;
  return r;
}

int floor_third(int e) { return e >= 0 ? e / 3 : -((-e + 2) / 3); }

// The first estimate of the root, from a table: [1, 2) is cut into 256
// pieces by the leading fraction bits, and each piece holds the root of its
// centre c and 1/c. For m in the piece, t = m/c − 1 is below 2^-9 in size
// and cbrt(m) = cbrt(c)·(1 + t/3 − t²/9 + 5t³/81 − 10t⁴/243 + …), the rest
// under 2^-50; one more factor takes in the 2^0, 2^1 or 2^2 of the scaling.
// The estimate only has to pass the rough check of quick_root_units; the
// exact residual does the rest. Plain products and sums: fma is no single
// instruction on the baseline x86-64 we build for.
constexpr int kSeedBits = 8;
constexpr int kSeeds = 1 << kSeedBits;

// Newton's steps from above, in doubles, at compile time: close to a unit
// in the last place, which is all a seed needs.
constexpr double seed_root(double value) {
  double r = 2;
  for (int i = 0; i < 12; ++i) r -= (r * r * r - value) / (3 * r * r);
  return r;
}

struct RootSeed {
  double inverse_centre;
  double root_of_centre;
};

constexpr std::array<RootSeed, kSeeds> make_seeds() {
  std::array<RootSeed, kSeeds> seeds{};
  for (int i = 0; i < kSeeds; ++i) {
    const double centre = 1 + (i + 0.5) / kSeeds;
    seeds[static_cast<std::size_t>(i)] = {1 / centre, seed_root(centre)};
  }
  return seeds;
}

constexpr std::array<RootSeed, kSeeds> kRootSeeds = make_seeds();
constexpr std::array<double, 3> kRootOfScale = {1, seed_root(2), seed_root(4)};

// The estimate of the root of m·2^rest, m in [1, 2), near [1, 2].
double estimate_root(std::uint64_t fraction, int rest) {
  const RootSeed& seed = kRootSeeds[fraction >> (kFractionBits - kSeedBits)];
  const double m = double_of((std::uint64_t{kExponentBias} << kFractionBits) | fraction);
  const double scale = seed.root_of_centre * kRootOfScale[static_cast<std::size_t>(rest)];
  const double t = m * seed.inverse_centre - 1;
  const double t2 = t * t;
  const double low = 1 + t * (1.0 / 3);
  const double high = -1.0 / 9 + t * (5.0 / 81);
  return scale * (low + t2 * (high + t2 * (-10.0 / 243)));
}

}  // namespace

double cube_root(double x) {
  if (x == 0 || !std::isfinite(x)) return x;  // ±0, ±inf and NaN are their own roots
  // |x| = M·2^(e-52) with M in [2^52, 2^53); taking 3k out of e leaves
  // [1, 8), whose root is in [1, 2] and scales back by 2^k exactly (no cube
  // root of a double is subnormal).
  const auto bits = bits_of(x);
  std::uint64_t mantissa = bits & kFractionMask;
  int e = static_cast<int>((bits >> kFractionBits) & 0x7FF) - kExponentBias;
  if (e == -kExponentBias) {  // subnormal: bring the leading bit up to bit 52
    const int shift = std::countl_zero(mantissa) - (63 - kFractionBits);
    mantissa <<= shift;
    e = 1 - kExponentBias - shift;
  } else {
    mantissa |= kOne;
  }
  const int k = floor_third(e);
  const int rest = e - 3 * k;  // 0, 1 or 2
  const auto scaled_exponent = static_cast<std::uint64_t>(kExponentBias + rest) << kFractionBits;
  const double scaled = double_of(scaled_exponent | (mantissa & kFractionMask));
  const double first = estimate_root(mantissa & kFractionMask, rest);
  const std::uint64_t r = root_units(mantissa << rest, scaled, first);
  const int root_exponent = r == 2 * kOne ? k + 1 : k;
  const std::uint64_t root_fraction = r == 2 * kOne ? 0 : r - kOne;
  return double_of((bits & kSignBit) |
                               (static_cast<std::uint64_t>(kExponentBias + root_exponent) << kFractionBits) |
                               root_fraction);
}

}  // namespace zylo
