// SPDX-License-Identifier: MIT
#include "plot3d/projection.hpp"

#include <cmath>
#include <limits>

namespace zylo {

// Turns world points into screen positions: each coordinate becomes a fraction of its own limits,
// and the fractions add up linearly to a column and a row, narrowed to single precision last.
ViewConstants view_constants(const DisplayGeometry& geometry) {
  return {geometry.last_column + 1, geometry.last_row - 1};
}

float to_single(double value) {
  constexpr double kLargest = std::numeric_limits<float>::max();
  if (std::isnan(value)) return std::numeric_limits<float>::quiet_NaN();
  if (value > kLargest) return std::numeric_limits<float>::infinity();
  if (value < -kLargest) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(value);
}

ScreenPoint project_point(const PlotSettings& settings, const ViewConstants& view, double x,
                          double y, double z) {
  // Equal limits divide by zero; the infinity or NaN passes through to_single, and draw_line drops
  // such a line.
  const double xn = (x - settings.x_min) / (settings.x_max - settings.x_min);
  const double yn = (y - settings.y_min) / (settings.y_max - settings.y_min);
  const double zn = (z - settings.z_min) / (settings.z_max - settings.z_min);
  const double w = view.width, h = view.height;
  // At all three minima this gives (W/4, 2H/3), corner P8; raising xn to 1 moves it to (0, H),
  // corner P7.
  const double column = w / 4 + (w / 2) * yn - (w / 4) * xn;
  const double row = 2 * h / 3 + (h / 3) * xn - (2 * h / 3) * zn;
  return {to_single(column), to_single(row)};
}

}  // namespace zylo
