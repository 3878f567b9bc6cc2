// SPDX-License-Identifier: MIT
// The print table: each display colour as it is printed on white.
#include "screen/print_colours.hpp"

#include <algorithm>
#include <cmath>

#include "screen/modes.hpp"
#include "screen/render.hpp"

namespace zylo {

namespace {

// Thin lines on paper need the contrast asked of body text: 4.5 to 1 against
// white, a relative luminance of at most 1.05 / 4.5 - 0.05.
constexpr double kMostLuminance = 1.05 / 4.5 - 0.05;
constexpr int kDisplayColours = 64;

double linear_of(int channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

int channel_of(double linear) {
  const double c = linear <= 0.0031308 ? linear * 12.92 : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
  return std::clamp(static_cast<int>(std::floor(c * 255)), 0, 255);  // down: never lighter than asked
}

std::uint32_t rgb_of_linear(double r, double g, double b) {
  return static_cast<std::uint32_t>((channel_of(r) << 16) | (channel_of(g) << 8) | channel_of(b));
}

// Scaling the linear light of all three channels alike keeps the hue.
std::uint32_t printable(std::uint32_t rgb, double most_luminance = kMostLuminance) {
  if (rgb == 0xFFFFFF) return 0x000000;
  const double luminance = luminance_of_colour(rgb);
  if (luminance <= most_luminance) return rgb;
  const double scale = most_luminance / luminance;
  const int r = channel_of(linear_of((rgb >> 16) & 255) * scale);
  const int g = channel_of(linear_of((rgb >> 8) & 255) * scale);
  const int b = channel_of(linear_of(rgb & 255) * scale);
  return static_cast<std::uint32_t>((r << 16) | (g << 8) | b);
}

// A frame line: its hue at kPrintFrameLuminance, a darker colour mixed with
// white, a lighter one scaled down (linear light, so the hue stays).
std::uint32_t frame_printable(std::uint32_t rgb) {
  const double r = linear_of((rgb >> 16) & 255), g = linear_of((rgb >> 8) & 255), b = linear_of(rgb & 255);
  const double luminance = luminance_of_colour(rgb);
  if (luminance > kPrintFrameLuminance) {
    const double scale = kPrintFrameLuminance / luminance;
    return rgb_of_linear(r * scale, g * scale, b * scale);
  }
  const double white = (kPrintFrameLuminance - luminance) / (1 - luminance);
  auto mixed = [&](double c) { return c + white * (1 - c); };
  return rgb_of_linear(mixed(r), mixed(g), mixed(b));
}

// The line styles, one row per attribute. The first 2-D curve in "ega" is
// drawn in 11, the next ones in 12, 13, ...; a surface's top in 11 and its
// under side in 10; the CGA modes draw in 1, 2 and 3.
constexpr double kDash = 2.4, kGap = 1.2, kDot = 0, kLong = 4.8;
constexpr PrintLineStyle kSolid{"solid", {}, 0};
constexpr PrintLineStyle kDashed{"dashed", {kDash, kGap}, 2};
constexpr PrintLineStyle kDotted{"dotted", {kDot, kGap}, 2};
constexpr PrintLineStyle kDashDot{"dash-dot", {kDash, kGap, kDot, kGap}, 4};
constexpr PrintLineStyle kLongDash{"long dash", {kLong, kGap}, 2};
constexpr PrintLineStyle kDashDotDot{"dash-dot-dot", {kDash, kGap, kDot, kGap, kDot, kGap}, 6};
constexpr PrintLineStyle kLongDashDot{"long dash-dot", {kLong, kGap, kDot, kGap}, 4};
constexpr PrintLineStyle kLineStyles[16] = {
    kSolid,   kSolid,    kDashed,   kDotted,   kDashDot, kLongDash,   kDashDotDot, kLongDashDot,
    kDashed,  kDashDot,  kDotted,   kSolid,    kDashed,  kDashDot,    kLongDash,   kDashDotDot,
};

// The table itself, one entry per display colour, made once.
std::array<std::uint32_t, kDisplayColours> make_print_table() {
  std::array<std::uint32_t, kDisplayColours> table{};
  for (int c = 0; c < kDisplayColours; ++c) table[c] = printable(rgb_of_display_color(c));
  return table;
}

}  // namespace

std::uint32_t print_colour_of_display_color(int display_color) {
  static const std::array<std::uint32_t, kDisplayColours> table = make_print_table();
  return table[display_color & (kDisplayColours - 1)];
}

double luminance_of_colour(std::uint32_t rgb) {
  return 0.2126 * linear_of((rgb >> 16) & 255) + 0.7152 * linear_of((rgb >> 8) & 255) + 0.0722 * linear_of(rgb & 255);
}

const PrintLineStyle& print_line_style(int attribute) { return kLineStyles[attribute & 15]; }

std::uint32_t print_line_colour(int display_color, LineRole role) {
  const std::uint32_t shown = rgb_of_display_color(display_color & (kDisplayColours - 1));
  return role == LineRole::curve ? printable(shown, kPrintCurveLuminance) : frame_printable(shown);
}

std::array<std::uint32_t, 16> picture_colours(const Screen& s, Rendition rendition) {
  if (rendition == Rendition::screen) return frame_palette(s);
  std::array<std::uint32_t, 16> colours{};
  const auto& palette = s.info.graphics ? s.palette : default_palette(0);
  for (int i = 0; i < 16; ++i) colours[i] = print_colour_of_display_color(palette[i]);
  colours[0] = kPrintBackground;
  return colours;
}

}  // namespace zylo
