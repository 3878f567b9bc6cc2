// SPDX-License-Identifier: MIT
// The frames of two-dimensional graphs: border, centre axes, ticks or
// coordinate circles, and labels.
#include <cmath>
#include <string>

#include "plot2d/frames.hpp"
#include "screen/draw.hpp"
#include "screen/number_format.hpp"

#include "plot2d/caption.hpp"

namespace zylo {

namespace {

constexpr const char* kLabelPicture = "###.####";

int axis_color(const DisplayGeometry& g) { return static_cast<int>(g.axis_color); }

// The six lines both frames share, in the order they are drawn.
void draw_border_and_axes(Screen& screen, const DisplayGeometry& g) {
  const PlotArea a = plot_area(g);
  const int c = axis_color(g);
  draw_line(screen, 0, a.centre_row, g.last_column, a.centre_row, c);
  draw_line(screen, 0, a.height, g.last_column, a.height, c);
  draw_line(screen, 0, 0, g.last_column, 0, c);
  draw_line(screen, a.width / 2, 0, a.width / 2, a.height, c);
  draw_line(screen, 0, 0, 0, a.height, c);
  draw_line(screen, g.last_column, 0, g.last_column, a.height, c);
}

// Rows of ticks: a vertical row steps i·dy down at fixed x from..to, a
// horizontal row steps i·dx across at fixed y from..to.
enum class TickRow { vertical, horizontal };

struct TickLine {
  TickRow row;
  double from;
  double to;
};

void draw_ticks(Screen& screen, const DisplayGeometry& g) {
  const PlotArea a = plot_area(g);
  const double last = g.last_row;
  const TickLine rows[] = {
      {TickRow::vertical, 0, 3},                                               // left edge
      {TickRow::horizontal, 0, 3},                                             // top edge
      {TickRow::vertical, (g.last_column - 3) / 2, (g.last_column + 5) / 2},  // vertical centre axis
      {TickRow::horizontal, (7 * last - 73) / 15, (7 * last - 13) / 15},      // horizontal centre axis
      {TickRow::vertical, g.last_column - 3, g.last_column},                  // right edge
      {TickRow::horizontal, 2 * (7 * last - 73) / 15, a.height},              // bottom edge
  };
  for (const TickLine& line : rows) {
    for (int i = 0; i <= 20; ++i) {
      if (line.row == TickRow::vertical)
        draw_line(screen, line.from, i * a.tick_dy, line.to, i * a.tick_dy, axis_color(g));
      else
        draw_line(screen, i * a.tick_dx, line.from, i * a.tick_dx, line.to, axis_color(g));
    }
  }
}

// A label at (row, column), the line ended. A label too long for its row runs
// on to the next rows as all text output does, so every digit of a wide limit
// is read; only what would pass the last cell of row 25 is cut, since that
// would scroll the picture.
void print_label(Screen& screen, int row, int column, const std::string& text) {
  locate(screen, row, column, false);
  write_caption(screen, text, LineEnd::end);
}

void print_limit(Screen& screen, int row, int column, double value) {
  print_label(screen, row, column, using_text(kLabelPicture, value));
}

void print_rectangular_labels(Screen& screen, const PlotSettings& s, const PlotArea& a) {
  const int c = a.text_columns;
  print_label(screen, 2, c / 2 - 1, "Y");
  print_label(screen, 11, c - 2, "X");
  print_limit(screen, 13, 2, s.x_min);
  print_limit(screen, 13, c - 10, s.x_max);
  print_limit(screen, 2, c / 2 + 2, s.y_max);
  print_limit(screen, 22, c / 2 + 2, s.y_min);
}

void draw_coordinate_circles(Screen& screen, const DisplayGeometry& g) {
  const PlotArea a = plot_area(g);
  for (int j = 1; j <= 10; ++j)
    draw_circle(screen, a.width / 2, a.centre_row, j * (g.last_row + 1) / 18.23 * g.ring_scale,
                axis_color(g), g.ring_aspect);
}

// Two lines per step of 15 degrees, each through the centre.
void draw_radial_lines(Screen& screen, const DisplayGeometry& g) {
  const PlotArea a = plot_area(g);
  const double cx = a.width / 2, cy = a.centre_row;
  for (int j = 1; j <= 5; ++j) {
    const double angle = j * 0.2618;
    const double u = 192 * std::cos(angle) / g.polar_divisor;
    const double v = (a.centre_row - 2) * std::sin(angle);
    draw_line(screen, cx + u, cy + v, cx - u, cy - v, axis_color(g));
    draw_line(screen, cx - u, cy + v, cx + u, cy - v, axis_color(g));
  }
}

}  // namespace

void draw_rectangular_frame(const PlotParts& plot) {
  draw_border_and_axes(plot.screen, plot.geometry);
  draw_ticks(plot.screen, plot.geometry);
  print_rectangular_labels(plot.screen, plot.settings, plot_area(plot.geometry));
}

void draw_polar_frame(const PlotParts& plot) {
  Screen& screen = plot.screen;
  const DisplayGeometry& g = plot.geometry;
  draw_border_and_axes(screen, g);
  if (plot.settings.draw_circles) {
    draw_coordinate_circles(screen, g);
    draw_radial_lines(screen, g);
  }
  const int c = plot_area(g).text_columns;
  print_label(screen, 2, c / 2 - 1, "Y");
  print_label(screen, 10, c - 2, "X");
  print_limit(screen, 12, static_cast<int>(66 / g.column_divisor), plot.settings.y_max);
}

}  // namespace zylo
