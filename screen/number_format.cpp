// SPDX-License-Identifier: MIT
#include "screen/number_format.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace zylo {

namespace {

constexpr int kDoubleDigits = 16;
constexpr int kSingleDigits = 7;

// The significant digits of |value| rounded to `places`, trailing zeros
// dropped, and the decimal exponent of the first digit.
void decimal_digits(double magnitude, int places, std::string& digits, int& exponent) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*e", places - 1, magnitude);
  const std::string text = buffer;  // d.ddde+XX, or de+XX for one place
  const size_t e_at = text.find('e');
  digits = text.substr(0, 1) + (e_at > 1 ? text.substr(2, e_at - 2) : "");
  exponent = std::stoi(text.substr(e_at + 1));
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
}

// The fewest places, up to `most`, whose digits read back as `magnitude`;
// `most` when none do. So 8.3 keeps the two digits it was typed with.
int shortest_places(double magnitude, int most) {
  char buffer[64];
  for (int places = 1; places < most; ++places) {
    std::snprintf(buffer, sizeof buffer, "%.*e", places - 1, magnitude);
    if (std::strtod(buffer, nullptr) == magnitude) return places;
  }
  return most;
}

std::string exponent_form(const std::string& digits, int exponent) {
  std::string text = digits.substr(0, 1);
  if (digits.size() > 1) text += "." + digits.substr(1);
  char tail[16];
  std::snprintf(tail, sizeof tail, "E%c%03d", exponent < 0 ? '-' : '+', std::abs(exponent));
  return text + tail;
}

// Plain form when the digits fit in the places, leading zeros after the point counted.
bool fits_plain(const std::string& digits, int exponent, int places) {
  if (exponent >= 0) return exponent < places;
  return (-exponent - 1) + static_cast<int>(digits.size()) <= places;
}

std::string plain_form(const std::string& digits, int exponent) {
  if (exponent < 0) return "." + std::string(-exponent - 1, '0') + digits;
  const size_t whole = static_cast<size_t>(exponent) + 1;
  if (digits.size() <= whole) return digits + std::string(whole - digits.size(), '0');
  return digits.substr(0, whole) + "." + digits.substr(whole);
}

// A minus sign or a space, the digits, one trailing space.
std::string number_text_in(double value, int places) {
  if (std::isnan(value)) return " NaN ";
  const std::string sign = std::signbit(value) && value != 0 ? "-" : " ";
  if (std::isinf(value)) return sign + "Inf ";
  if (value == 0) return " 0 ";
  std::string digits;
  int exponent = 0;
  const double magnitude = std::fabs(value);
  decimal_digits(magnitude, shortest_places(magnitude, places), digits, exponent);
  const std::string body =
      fits_plain(digits, exponent, places) ? plain_form(digits, exponent) : exponent_form(digits, exponent);
  return sign + body + " ";
}

}  // namespace

std::string number_text(double value) { return number_text_in(value, kDoubleDigits); }

// Single-precision values show the digits they really hold: 0.3f is " .3 ".
std::string number_text(float value) { return number_text_in(value, kSingleDigits); }

// A picture of '#' places with an optional point, e.g. "###.####": the value
// rounded to the decimals, right-aligned, the minus sign taking a digit place,
// a zero before the point when there is room. Too wide: "%" and the whole text.
std::string using_text(std::string_view picture, double value) {
  const size_t point = picture.find('.');
  const int decimals = point == std::string_view::npos ? 0 : static_cast<int>(picture.size() - point - 1);
  const size_t width = picture.size();
  if (!std::isfinite(value)) return "%" + number_text(value).substr(1);
  char buffer[400];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  std::string text = buffer;
  if (text.size() > 1 && text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos)
    text.erase(0, 1);  // -0.0000 is shown without its sign
  if (text.size() > width) {
    // Without room for the zero before the point, it goes.
    const std::string without_zero = text.rfind("0.", 0) == 0 ? text.substr(1)
                                   : text.rfind("-0.", 0) == 0 ? "-" + text.substr(2)
                                                               : text;
    if (without_zero.size() > width) return "%" + text;
    text = without_zero;
  }
  return std::string(width - text.size(), ' ') + text;
}

}  // namespace zylo
