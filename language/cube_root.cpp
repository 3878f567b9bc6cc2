#include "language/cube_root.hpp"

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

// The root of an argument X·2^-52 in [1, 8), as R·2^-52 with R in
// [2^52, 2^53]: the library's root, then moved to the neighbour while the
// true root lies beyond the midpoint (2R ± 1)·2^-53 between them. A cube is
// never a midpoint's (an odd number cubed against an even one), so there are
// no ties.
std::uint64_t root_units(std::uint64_t x_units, double scaled) {
  const double first = std::cbrt(scaled);  // in [1, 2]
  std::uint64_t r = first >= 2 ? 2 * kOne : kOne | (bits_of(first) & kFractionMask);
  while (compare_with_cube(x_units, 2 * r + 1) > 0) ++r;
  while (r > kOne && compare_with_cube(x_units, 2 * r - 1) < 0) --r;
  return r;
}

int floor_third(int e) { return e >= 0 ? e / 3 : -((-e + 2) / 3); }

}  // namespace

double cube_root(double x) {
  if (x == 0 || !std::isfinite(x)) return std::cbrt(x);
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
  const std::uint64_t r = root_units(mantissa << rest, scaled);
  const int root_exponent = r == 2 * kOne ? k + 1 : k;
  const std::uint64_t root_fraction = r == 2 * kOne ? 0 : r - kOne;
  return double_of((bits & kSignBit) |
                               (static_cast<std::uint64_t>(kExponentBias + root_exponent) << kFractionBits) |
                               root_fraction);
}

}  // namespace zylo
