// SPDX-License-Identifier: MIT
#include "plot2d/display_geometry.hpp"

namespace zylo {

// Derives the plot area from the last column and row alone: last_row 349 gives centre_row (2443 -
// 43) / 15 = 160 and height 320.
PlotArea plot_area(const DisplayGeometry& g) {
  const double centre_row = (7 * g.last_row - 43) / 15;
  return {
      .width = g.last_column + 1,
      .centre_row = centre_row,
      .height = 2 * centre_row,
      .tick_dx = (g.last_column + 1) / 20,
      .tick_dy = (7 * g.last_row - 43) / 150,
      .text_columns = static_cast<int>(80 / g.column_divisor),
  };
}

}  // namespace zylo
