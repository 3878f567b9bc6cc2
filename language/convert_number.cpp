// SPDX-License-Identifier: MIT
#include "language/convert_number.hpp"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace zylo {
namespace {

constexpr int kMaxMantissaDigits = 18;
constexpr int kMaxScale = 306;
constexpr int kExponentCap = 100000;  // far beyond any usable scale; keeps E from overflowing

bool is_decimal_digit(char c) { return c >= '0' && c <= '9'; }

// The value of c as a digit of `base`, or -1.
int digit_value(char c, int base) {
  int d = -1;
  if (c >= '0' && c <= '9') d = c - '0';
  else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
  else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
  return d < base ? d : -1;
}

int base_of_letter(char c) {
  switch (c) {
    case 'H': case 'h': return 16;
    case 'O': case 'o': case 'Q': case 'q': return 8;
    case 'B': case 'b': return 2;
    default: return 0;
  }
}

// "&" words: digits after the base letter as a 16-bit pattern, read as signed.
double convert_based(std::string_view word) {
  std::size_t i = 1;
  int base = i < word.size() ? base_of_letter(word[i]) : 0;
  if (base == 0) base = 8;  // that character is the first octal digit
  else ++i;
  std::uint32_t value = 0;
  bool any_digit = false;
  for (; i < word.size(); ++i) {
    const int d = digit_value(word[i], base);
    if (d < 0) break;
    value = value * static_cast<std::uint32_t>(base) + static_cast<std::uint32_t>(d);
    if (value > 0xFFFF) return 0;
    any_digit = true;
  }
  if (!any_digit) return 0;
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(value));
}

// The "digits e scale" text of convert_decimal as the nearest double; false
// when it overflows or underflows to zero.
bool read_scaled_digits(const char* first, const char* last, double& value) {
#if defined(__cpp_lib_to_chars)
  return std::from_chars(first, last, value).ec == std::errc{};
#else
  // A C++ library whose from_chars reads integers only (the web build's):
  // strtod rounds correctly too, and the text is all digits and one 'e'.
  const std::string text(first, last);
  errno = 0;
  const double read = std::strtod(text.c_str(), nullptr);
  if (errno == ERANGE && (read == 0 || std::isinf(read))) return false;
  value = read;
  return true;
#endif
}

// Decimal words, read into "digits e scale" and rounded once by from_chars.
double convert_decimal(std::string_view word) {
  std::size_t i = 0;
  bool negative = false;
  if (i < word.size() && (word[i] == '+' || word[i] == '-')) negative = word[i++] == '-';

  char digits[kMaxMantissaDigits + 1 + 8];
  int digit_count = 0;
  int fraction_digits = 0;
  bool all_zero = true;
  auto take_digits = [&](bool fraction) {
    for (; i < word.size() && is_decimal_digit(word[i]); ++i) {
      if (digit_count < kMaxMantissaDigits) digits[digit_count] = word[i];
      ++digit_count;
      if (fraction) ++fraction_digits;
      if (word[i] != '0') all_zero = false;
    }
  };
  take_digits(false);
  if (i < word.size() && word[i] == '.') {
    ++i;
    take_digits(true);
  }
  if (digit_count == 0 || digit_count > kMaxMantissaDigits) return 0;

  int exponent = 0;
  if (i < word.size() && (word[i] == 'e' || word[i] == 'E' || word[i] == 'd' || word[i] == 'D')) {
    ++i;
    bool exponent_negative = false;
    if (i < word.size() && (word[i] == '+' || word[i] == '-')) exponent_negative = word[i++] == '-';
    if (i >= word.size() || !is_decimal_digit(word[i])) return 0;
    for (; i < word.size() && is_decimal_digit(word[i]); ++i)
      exponent = std::min(exponent * 10 + (word[i] - '0'), kExponentCap);
    if (exponent_negative) exponent = -exponent;
  }
  const int scale = exponent - fraction_digits;
  if (scale < -kMaxScale || scale > kMaxScale) return 0;
  if (all_zero) return 0;  // no negative zero

  char* out = digits + digit_count;
  *out++ = 'e';
  out = std::to_chars(out, digits + sizeof digits, scale).ptr;
  double value = 0;
  if (!read_scaled_digits(digits, out, value) || !std::isfinite(value)) return 0;
  return negative ? -value : value;
}

}  // namespace

double convert_number(std::string_view word) {
  if (!word.empty() && word[0] == '&') return convert_based(word);
  return convert_decimal(word);
}

}  // namespace zylo
