// SPDX-License-Identifier: MIT
#include "forms/typed_number.hpp"

#include <cmath>
#include <cstdio>
#include <vector>

#include "forms/field_editor.hpp"

namespace zylo {

namespace {

// A decimal value: the digits without sign or point, and the power of ten
// of the first digit (12.5 is "125" and 1).
struct DecimalDigits {
  std::string digits;
  int exponent = 0;
};

// `text` as written by printf's %e or to_chars' scientific form: d.ddde±XX.
DecimalDigits digits_of_scientific(const std::string& text) {
  const size_t e_at = text.find('e');
  DecimalDigits d;
  for (size_t i = 0; i < e_at; ++i)
    if (text[i] != '.') d.digits += text[i];
  d.exponent = std::stoi(text.substr(e_at + 1));
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

// The digits written out without an exponent: 125e-3 as ".125", 125e4 as "1250000".
std::string plain_text(const DecimalDigits& d) {
  const int count = static_cast<int>(d.digits.size());
  if (d.exponent < 0) return "." + std::string(static_cast<size_t>(-d.exponent - 1), '0') + d.digits;
  if (d.exponent >= count - 1) return d.digits + std::string(static_cast<size_t>(d.exponent - count + 1), '0');
  return d.digits.substr(0, static_cast<size_t>(d.exponent) + 1) + "." +
         d.digits.substr(static_cast<size_t>(d.exponent) + 1);
}

// Every text of the digits: plain, and with an exponent for each place of
// the point ("1.25e2", ".125e3", "12.5e1", "125e0"; 125 itself is plain). Lower-case e only:
// the capital is no typing key.
void add_texts_of(const DecimalDigits& d, const std::string& sign, std::vector<std::string>& texts) {
  texts.push_back(sign + plain_text(d));
  const size_t count = d.digits.size();
  auto add_with_point_at = [&](size_t point) {
    const int scale = d.exponent + 1 - static_cast<int>(point);
    if (scale == 0) return;  // that is the plain text
    std::string mantissa = d.digits.substr(0, point);
    if (point < count) mantissa += "." + d.digits.substr(point);
    texts.push_back(sign + mantissa + "e" + std::to_string(scale));
  };
  add_with_point_at(1);  // the usual scientific form first: it wins a tie
  for (size_t point = 0; point <= count; ++point)
    if (point != 1) add_with_point_at(point);
}

// Candidate texts for a magnitude, from every rounding of it to 17 digits
// down to 1; the shortest exact one comes out of them.
std::vector<std::string> candidate_texts(double value) {
  std::vector<std::string> texts;
  if (value == 0 || !std::isfinite(value)) {
    texts.push_back("0");
    return texts;
  }
  const std::string sign = value < 0 ? "-" : "";
  for (int places = 1; places <= 17; ++places) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.*e", places - 1, std::fabs(value));
    add_texts_of(digits_of_scientific(buffer), sign, texts);
  }
  return texts;
}

// The best text for a field width: the plain text when it reads back exactly
// and fits (it reads best), else the shortest exact one, else the nearest.
template <typename Number>
std::string best_text(Number value, size_t width, const std::vector<std::string>& texts) {
  auto read = [](const std::string& text) { return static_cast<Number>(read_number_field(text)); };
  auto exact = [&](const std::string& text) {
    const Number back = read(text);
    return back == value && std::signbit(back) == std::signbit(value);
  };
  // The plain text of the fewest digits that read back exactly, when it fits.
  for (const std::string& text : texts)
    if (text.find('e') == std::string::npos && exact(text)) {
      if (text.size() <= width) return text;
      break;
    }
  std::string best;
  double best_rank = INFINITY;
  for (const std::string& text : texts) {
    if (text.size() > width) continue;
    const double rank = exact(text) ? -1.0 : std::fabs(static_cast<double>(read(text)) - static_cast<double>(value));
    if (best.empty() || rank < best_rank || (rank == best_rank && text.size() < best.size())) {
      best = text;
      best_rank = rank;
    }
  }
  return best.empty() ? "0" : best;
}

}  // namespace

std::string typed_number_text(double value, size_t width) { return best_text(value, width, candidate_texts(value)); }

std::string typed_number_text(float value, size_t width) {
  // Beyond the largest float a field in single precision holds infinity.
  if (std::isinf(value)) return best_text(value, width, {value < 0 ? "-1e39" : "1e39"});
  return best_text(value, width, candidate_texts(value));
}

}  // namespace zylo
