#include "plot2d/display_geometry.hpp"

namespace zylo {

namespace {

struct GeometryRow {
  std::string_view display_mode;
  DisplayGeometry geometry;
};

// last_column, last_row, column_divisor, polar_divisor, axis_color, ring_scale, ring_aspect
constexpr GeometryRow kGeometries[] = {
    {"ega", {639, 349, 1, 1, 8, 1, 0.82f}},
    {"cga lo", {319, 199, 2, 2, 3, 0.88, 0.91f}},
    {"cga hi", {639, 199, 1, 1, 1, 1.75, 0.46f}},
};

}  // namespace

void select_display_geometry(DisplayGeometry& geometry, std::string_view display_mode) {
  geometry = kGeometries[0].geometry;
  for (const GeometryRow& row : kGeometries)
    if (row.display_mode == display_mode) geometry = row.geometry;
}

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
