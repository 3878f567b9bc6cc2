// SPDX-License-Identifier: MIT
#include "plot2d/curve_plotters.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "language/evaluator.hpp"
#include "plot2d/plot_screen.hpp"
#include "screen/draw.hpp"

namespace zylo {

namespace {

struct PixelPoint {
  double column = 0;
  double row = 0;
};

// The value of one evaluation and whether it was defined. point_valid is left
// as the caller had it, or 0 when this evaluation cleared it.
struct Sample {
  double value;
  bool defined;
};

Sample evaluate_sample(FunctionMachine& m, int slot) {
  const double kept = m.point_valid;
  m.point_valid = 1;
  const double value = evaluate_function(m, slot);
  const bool defined = m.point_valid == 1;
  m.point_valid = defined ? kept : 0;
  return {value, defined};
}

// Closed range checks that are false for NaN.
bool within(double v, double lo, double hi) { return v >= lo && v <= hi; }
bool between_limits(double v, double a, double b) { return within(v, std::min(a, b), std::max(a, b)); }

double bounded_pixel_step(double n) { return n >= kFinestPixelStep ? n : kFinestPixelStep; }

// Adds the step to a running sum; false when the sum no longer changes.
bool advance(double& sum, double step) {
  const double next = sum + step;
  if (next == sum) return false;
  sum = next;
  return true;
}

// Parametric screen positions are single precision. One too large for that
// stays a double, so a segment towards it still points the right way.
double single_precision(double v) {
  return std::fabs(v) <= std::numeric_limits<float>::max() ? static_cast<double>(static_cast<float>(v)) : v;
}

void segment(Screen& screen, const PixelPoint& from, const PixelPoint& to, int color) {
  draw_line(screen, from.column, from.row, to.column, to.row, color);
}

// While t has not passed t_max in the direction of the step.
bool t_in_range(double t, double dt, double t_max) {
  return (dt >= 0 && t <= t_max) || (dt < 0 && t >= t_max);
}

// Exact arithmetic takes t_count + 1 samples (t_count is at most kMostTValues
// after validation); rounding may only drop the last one.
long parametric_sample_limit(double t_count) {
  return static_cast<long>(std::floor(std::clamp(t_count, 0.0, kMostTValues))) + 1;
}

}  // namespace

void draw_rectangular_curve(const PlotParts& plot) {
  Screen& screen = plot.screen;
  FunctionMachine& m = plot.functions;
  const PlotSettings& s = plot.settings;
  const double d = plot.geometry.polar_divisor;
  const double h = plot_area(plot.geometry).height;
  const int color = advance_curve_color(plot.settings, plot.display);
  const double step = bounded_pixel_step(s.pixel_step);
  PixelPoint previous;
  for (double p = 0; p <= 640 / d; p += step) {
    m.vars.u = p;
    m.vars.x = s.x_min + (p * (s.x_max - s.x_min) / 640) * d;
    m.undefined_floor = s.y_min;
    const Sample y = evaluate_sample(m, 1);
    const double row = h - h * (y.value - s.y_min) / (s.y_max - s.y_min);
    m.vars.v = y.value;
    m.vars.y = row;
    const bool shown = y.defined && within(row, 0, h);
    if (!shown) m.point_valid = 0;
    const PixelPoint here{p, row};
    if (p > 1 && m.point_valid == 1) segment(screen, here, previous, color);
    if (shown) {
      draw_point(screen, p, row, color);
      m.point_valid = 1;
      previous = here;
    }
  }
}

void draw_polar_curve(const PlotParts& plot) {
  Screen& screen = plot.screen;
  FunctionMachine& m = plot.functions;
  const PlotSettings& s = plot.settings;
  const DisplayGeometry& g = plot.geometry;
  const PlotArea a = plot_area(g);
  const double radius = s.y_max, start = s.t_min, finish = s.t_max;
  const int color = advance_curve_color(plot.settings, plot.display);
  const double step = bounded_pixel_step(s.pixel_step);
  PixelPoint previous;
  for (double p = 0; p <= 2880; p += step) {
    const double t = p * (finish - start) / 456 + 6.283185 * start;
    m.vars.t = t;
    m.vars.u = p;
    m.undefined_floor = radius + 2;
    const Sample r = evaluate_sample(m, 1);
    m.vars.v = r.value;
    const PixelPoint here{a.width / 2 + (193 * r.value * std::cos(t)) / radius / g.polar_divisor,
                          a.centre_row - (a.centre_row - 2) * r.value * std::sin(t) / radius};
    m.vars.x = here.column;
    m.vars.y = here.row;
    const bool inside = within(here.row, 0, a.height) && within(here.column, 0, g.last_column);
    const bool shown = r.defined && r.value <= radius && inside;
    if (!shown) m.point_valid = 0;
    if (p > 1 && m.point_valid == 1) segment(screen, here, previous, color);
    if (shown) {
      m.point_valid = 1;
      previous = here;
    }
  }
}

// Segments start from the second sample on, whichever way t runs, so a graph
// with t_min above t_max is drawn as a curve too.
void draw_parametric_curve(const PlotParts& plot) {
  Screen& screen = plot.screen;
  FunctionMachine& m = plot.functions;
  const PlotSettings& s = plot.settings;
  const double h = plot_area(plot.geometry).height;
  const int color = advance_curve_color(plot.settings, plot.display);
  const double dt = (s.t_max - s.t_min) / s.t_count;
  const long limit = parametric_sample_limit(s.t_count);
  PixelPoint previous;
  bool previous_defined = false;
  double t = s.t_min;
  for (long k = 0; k < limit && t_in_range(t, dt, s.t_max); ++k) {
    m.point_valid = 1;
    m.undefined_floor = s.y_min;
    m.vars.t = t;
    m.vars.x = evaluate_function(m, 1);
    m.vars.y = evaluate_function(m, 2);
    const double x = m.vars.x, y = m.vars.y;
    const bool defined = m.point_valid == 1;
    if (!between_limits(x, s.x_min, s.x_max) || !between_limits(y, s.y_min, s.y_max)) m.point_valid = 0;
    const PixelPoint here{single_precision(plot.geometry.last_column * (x - s.x_min) / (s.x_max - s.x_min)),
                          single_precision(h - (h - 1) * (y - s.y_min) / (s.y_max - s.y_min))};
    if (k > 0 && m.point_valid == 1 && previous_defined) segment(screen, here, previous, color);
    previous = here;
    previous_defined = defined;
    if (!advance(t, dt)) break;
  }
}

}  // namespace zylo
