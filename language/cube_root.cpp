#include "language/cube_root.hpp"

#include <cmath>
#include <cstdint>

namespace zylo {

namespace {

// 128-bit integers are a GCC and Clang extension, on every target we build for.
__extension__ typedef unsigned __int128 u128;

constexpr int kFractionBits = 52;
constexpr std::uint64_t kOne = std::uint64_t{1} << kFractionBits;  // 1.0 in units of 2^-52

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

// The root of an argument in [1, 8), as R·2^-52 with R in [2^52, 2^53]: the
// library's root, then moved to the neighbour while the true root lies
// beyond the midpoint (2R ± 1)·2^-53 between them. A cube is never a
// midpoint's (an odd number cubed against an even one), so there are no ties.
std::uint64_t root_units(double scaled) {
  const auto x_units = static_cast<std::uint64_t>(std::ldexp(scaled, kFractionBits));
  auto r = static_cast<std::uint64_t>(std::ldexp(std::cbrt(scaled), kFractionBits));
  while (compare_with_cube(x_units, 2 * r + 1) > 0) ++r;
  while (r > kOne && compare_with_cube(x_units, 2 * r - 1) < 0) --r;
  return r;
}

}  // namespace

double cube_root(double x) {
  if (x == 0 || !std::isfinite(x)) return std::cbrt(x);
  // |x| = f·2^e with f in [1, 2); taking 3k out of e leaves [1, 8), whose
  // root is in [1, 2) and scales back by 2^k exactly (no root is subnormal).
  int exponent = 0;
  const double fraction = 2 * std::frexp(std::fabs(x), &exponent);
  const int e = exponent - 1;
  const int k = e >= 0 ? e / 3 : -((-e + 2) / 3);
  const double scaled = std::ldexp(fraction, e - 3 * k);
  const double root = std::ldexp(static_cast<double>(root_units(scaled)), k - kFractionBits);
  return std::signbit(x) ? -root : root;
}

}  // namespace zylo
