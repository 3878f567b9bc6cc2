// SPDX-License-Identifier: MIT
#pragma once
// The pixels of an ellipse as the display draws them, for the drawing code
// and for anything that must follow the same pixels (the SVG pictures).
#include <algorithm>
#include <cmath>

namespace zylo {

// Nearest pixel, halves away from zero as std::lround rounds them; clamped
// first, as a value beyond long has none. Written out rather than lround,
// which is a library call and the hottest code of drawing a curve.
inline long round_to_pixel(double v) {
  const double clamped = std::clamp(v, -1e9, 1e9);
  const double whole = std::trunc(clamped);
  const double rest = clamped - whole;  // exact: whole is within a factor 2 of clamped, or 0
  return static_cast<long>(whole) + (rest >= 0.5 ? 1 : 0) - (rest <= -0.5 ? 1 : 0);
}

// Calls visit(x, y) for every pixel of the ellipse with centre (cx, cy) and
// radii rx, ry (finite, not both below half a pixel) on a screen of
// `width` by `height`. Each quadrant is walked once along x and once along y
// so steep and flat parts both stay connected; only offsets that can land on
// the screen are visited. Pixels may come more than once.
template <typename Visit>
void for_each_circle_pixel(double cx, double cy, double rx, double ry, double width, double height, Visit visit) {
  auto visit4 = [&](double ox, double oy) {
    visit(round_to_pixel(cx + ox), round_to_pixel(cy + oy));
    visit(round_to_pixel(cx - ox), round_to_pixel(cy + oy));
    visit(round_to_pixel(cx + ox), round_to_pixel(cy - oy));
    visit(round_to_pixel(cx - ox), round_to_pixel(cy - oy));
  };
  // Offsets beyond the screen on either side cannot show.
  const double max_x = std::min(rx, std::max(std::fabs(cx), std::fabs(width - cx)) + 1);
  const double max_y = std::min(ry, std::max(std::fabs(cy), std::fabs(height - cy)) + 1);
  for (long ix = 0; ix <= static_cast<long>(max_x); ++ix) {
    const double f = rx > 0 ? ix / rx : 0;
    if (f > 1) break;
    visit4(ix, ry * std::sqrt(1 - f * f));
  }
  for (long iy = 0; iy <= static_cast<long>(max_y); ++iy) {
    const double f = ry > 0 ? iy / ry : 0;
    if (f > 1) break;
    visit4(rx * std::sqrt(1 - f * f), iy);
  }
}

}  // namespace zylo
