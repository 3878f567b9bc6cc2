// SPDX-License-Identifier: MIT
// Drawing on the graphics framebuffer. Every public call clips in floating
// point before anything is converted to integers; the inner helpers below are
// only ever called with coordinates their caller has clipped.
#include "screen/draw.hpp"

#include <algorithm>
#include <cmath>

#include "base/zylo_assert.hpp"
#include "screen/circle_pixels.hpp"

namespace zylo {

namespace {

// Lines are clipped to the screen widened by this margin before rounding, so the
// pixels of any line that starts and ends within it are exactly those of the
// unclipped Bresenham line.
constexpr double kClipMargin = 4096;

int masked(const Screen& s, int color) { return color & s.info.highest_attribute; }


// Caller guarantees 0 <= x < width and 0 <= y < height.
void plot_clipped(Screen& s, int x, int y, int color) {
  ZYLO_ASSERT(x >= 0 && y >= 0 && x < s.info.width_px && y < s.info.height_px);
  s.framebuffer[static_cast<size_t>(y) * s.info.width_px + x] = static_cast<std::uint8_t>(color);
  ++s.pixels_drawn;
}

void plot_if_visible(Screen& s, long x, long y, int color) {
  if (x >= 0 && y >= 0 && x < s.info.width_px && y < s.info.height_px)
    plot_clipped(s, static_cast<int>(x), static_cast<int>(y), color);
}

long round_px(double v) { return round_to_pixel(v); }

enum Outcode { kInside = 0, kLeft = 1, kRight = 2, kTop = 4, kBottom = 8 };

struct ClipBox {
  double lo_x, lo_y, hi_x, hi_y;
};

int outcode(double x, double y, const ClipBox& box) {
  int code = kInside;
  if (x < box.lo_x) code |= kLeft;
  else if (x > box.hi_x) code |= kRight;
  if (y < box.lo_y) code |= kTop;
  else if (y > box.hi_y) code |= kBottom;
  return code;
}

// Where the segment reaches `bound` along one axis, as a fraction from a to b.
// Halving keeps differences of coordinates near the double limit finite.
double fraction_to(double a, double b, double bound) { return (bound / 2 - a / 2) / (b / 2 - a / 2); }

double interpolate(double a, double b, double t) { return a * (1 - t) + b * t; }

// Cohen-Sutherland against `box`; false when nothing is left. The coordinate
// that meets a boundary is set to the boundary exactly, so horizontal and
// vertical lines stay exact however far off their ends lie.
bool clip_segment(double& x1, double& y1, double& x2, double& y2, const ClipBox& box) {
  if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2))
    return false;
  int code1 = outcode(x1, y1, box), code2 = outcode(x2, y2, box);
  for (int round = 0; round < 8; ++round) {
    if ((code1 | code2) == kInside) return true;
    if (code1 & code2) return false;
    const bool first = code1 != kInside;
    const int code = first ? code1 : code2;
    double x = 0, y = 0;
    if (code & (kTop | kBottom)) {
      y = (code & kTop) ? box.lo_y : box.hi_y;
      x = interpolate(x1, x2, fraction_to(y1, y2, y));
    } else {
      x = (code & kLeft) ? box.lo_x : box.hi_x;
      y = interpolate(y1, y2, fraction_to(x1, x2, x));
    }
    if (!std::isfinite(x) || !std::isfinite(y)) return false;
    if (first) { x1 = x; y1 = y; code1 = outcode(x1, y1, box); }
    else { x2 = x; y2 = y; code2 = outcode(x2, y2, box); }
  }
  return (code1 | code2) == kInside;
}

// Bresenham including both end points; pixels off the screen are skipped.
// The caller has clipped the end points to within kClipMargin of the screen.
void bresenham(Screen& s, long x1, long y1, long x2, long y2, int color) {
  ZYLO_ASSERT(std::labs(x1) <= s.info.width_px + 2 * kClipMargin && std::labs(y1) <= s.info.height_px + 2 * kClipMargin);
  ZYLO_ASSERT(std::labs(x2) <= s.info.width_px + 2 * kClipMargin && std::labs(y2) <= s.info.height_px + 2 * kClipMargin);
  const long dx = std::labs(x2 - x1), dy = -std::labs(y2 - y1);
  const long step_x = x1 < x2 ? 1 : -1, step_y = y1 < y2 ? 1 : -1;
  long error = dx + dy;
  for (;;) {
    plot_if_visible(s, x1, y1, color);
    if (x1 == x2 && y1 == y2) return;
    const long twice = 2 * error;
    if (twice >= dy) { error += dy; x1 += step_x; }
    if (twice <= dx) { error += dx; y1 += step_y; }
  }
}

}  // namespace

void draw_point(Screen& s, double x, double y, int color) {
  if (s.framebuffer.empty() || !std::isfinite(x) || !std::isfinite(y)) return;
  if (x < -0.5 || y < -0.5 || x >= s.info.width_px - 0.5 || y >= s.info.height_px - 0.5) return;
  plot_if_visible(s, round_px(x), round_px(y), masked(s, color));
  record_point(s.record, x, y, masked(s, color));
  ++s.revision;
}

void draw_line(Screen& s, double x1, double y1, double x2, double y2, int color) {
  if (s.framebuffer.empty()) return;
  const ClipBox box{-kClipMargin, -kClipMargin, s.info.width_px + kClipMargin, s.info.height_px + kClipMargin};
  if (!clip_segment(x1, y1, x2, y2, box)) return;
  const long from_x = round_px(x1), from_y = round_px(y1), to_x = round_px(x2), to_y = round_px(y2);
  bresenham(s, from_x, from_y, to_x, to_y, masked(s, color));
  record_line(s.record, x1, y1, x2, y2, masked(s, color), s.info.width_px, s.info.height_px);
  ++s.revision;
}

// The ellipse with horizontal radius `radius` and vertical radius radius*aspect
// (its pixels: screen/circle_pixels.hpp).
void draw_circle(Screen& s, double cx, double cy, double radius, int color, double aspect) {
  if (s.framebuffer.empty()) return;
  const double rx = std::fabs(radius), ry = std::fabs(radius * aspect);
  if (!std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(rx) || !std::isfinite(ry)) return;
  const double w = s.info.width_px, h = s.info.height_px;
  if (cx + rx < -0.5 || cx - rx > w || cy + ry < -0.5 || cy - ry > h) return;
  const int c = masked(s, color);
  const long px = round_px(cx), py = round_px(cy);
  if (rx < 0.5 && ry < 0.5) {
    plot_if_visible(s, px, py, c);
    record_point(s.record, cx, cy, c);
    ++s.revision;
    return;
  }
  record_circle(s.record, cx, cy, rx, ry, c);
  for_each_circle_pixel(cx, cy, rx, ry, w, h, [&](long x, long y) { plot_if_visible(s, x, y, c); });
  ++s.revision;
}

float visible_color(float color, const ModeInfo& mode) {
  // Colour settings are whole numbers that step by one; a value that is not,
  // or too large to step by one in single precision, is left alone.
  constexpr float kLargestExactStep = 16777216.0f;
  if (!(std::fabs(color) < kLargestExactStep) || color != std::floor(color)) return color;
  while ((static_cast<int>(color) & mode.highest_attribute) == 0) color += 1;
  return color;
}

void save_region(Screen& s, double x1, double y1, double x2, double y2, PixelBuffer& buffer) {
  buffer = PixelBuffer{};
  buffer.mode = s.info.mode;
  if (s.framebuffer.empty()) return;
  for (double* v : {&x1, &y1, &x2, &y2})
    if (!std::isfinite(*v)) return;
  long left = round_px(std::min(x1, x2)), right = round_px(std::max(x1, x2));
  long top = round_px(std::min(y1, y2)), bottom = round_px(std::max(y1, y2));
  left = std::max(left, 0L);
  top = std::max(top, 0L);
  right = std::min(right, static_cast<long>(s.info.width_px - 1));
  bottom = std::min(bottom, static_cast<long>(s.info.height_px - 1));
  if (left > right || top > bottom) return;
  buffer.width = static_cast<int>(right - left + 1);
  buffer.height = static_cast<int>(bottom - top + 1);
  buffer.pixels.resize(static_cast<size_t>(buffer.width) * buffer.height);
  buffer.record = record_of_area(s.record, RecordRect{int(left), int(top), buffer.width, buffer.height});
  for (int row = 0; row < buffer.height; ++row) {
    const std::uint8_t* from = &s.framebuffer[static_cast<size_t>(top + row) * s.info.width_px + left];
    std::copy(from, from + buffer.width, &buffer.pixels[static_cast<size_t>(row) * buffer.width]);
  }
}

void restore_region(Screen& s, double x, double y, const PixelBuffer& buffer) {
  if (s.framebuffer.empty() || buffer.empty() || !std::isfinite(x) || !std::isfinite(y)) return;
  if (buffer.pixels.size() != static_cast<size_t>(buffer.width) * buffer.height) return;
  const long left = round_px(x), top = round_px(y);
  const auto mask = static_cast<std::uint8_t>(s.info.highest_attribute);
  // The buffer's columns and rows that land on the screen, clipped once.
  const long first_col = std::max(0L, -left), last_col = std::min<long>(buffer.width, s.info.width_px - left);
  const long first_row = std::max(0L, -top), last_row = std::min<long>(buffer.height, s.info.height_px - top);
  for (long row = first_row; row < last_row; ++row) {
    const std::uint8_t* from = &buffer.pixels[static_cast<size_t>(row) * buffer.width];
    std::uint8_t* to_row = &s.framebuffer[static_cast<size_t>(top + row) * s.info.width_px];
    // A picture from another mode comes back with its colours reduced to this mode's.
    for (long col = first_col; col < last_col; ++col) to_row[left + col] = from[col] & mask;
  }
  restore_record(s.record, buffer.record, int(left), int(top), buffer.width, buffer.height, mask);
  ++s.revision;
}

}  // namespace zylo
