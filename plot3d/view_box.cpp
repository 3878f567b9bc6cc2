// SPDX-License-Identifier: MIT
#include "plot3d/view_box.hpp"
#include "screen/draw.hpp"

namespace zylo {

namespace {

// Corner positions in quarters of W across and thirds of H down.
struct CornerPlace {
  int quarters_of_width;
  int thirds_of_height;
};

// Indexed by BoxCorner, which starts at 1. The places agree with project_point at the limits: P4
// has xn = 0, yn = 1, zn = 0, so its column is W/4 + W/2 = 3W/4 and its row 2H/3. A change to the
// projection must be made here too.
constexpr CornerPlace kCornerPlaces[9] = {
    {0, 0},                      // unused
    {0, 1}, {1, 0}, {3, 0}, {3, 2},  // P1..P4
    {2, 3}, {2, 1}, {0, 3}, {1, 2},  // P5..P8
};

struct BoxLabel {
  int row;
  int column_80;  // column on an 80-column screen; divided by column_divisor
  const char* text;
  // Names the setting rather than holding its value, so the table stays constant and the current
  // limit is read when printing.
  double PlotSettings::*value;
};

constexpr BoxLabel kBoxLabels[] = {
    {2, 22, "Z =", &PlotSettings::z_max},
    {14, 22, "Z =", &PlotSettings::z_min},
    {15, 22, "Y =", &PlotSettings::y_min},
    {15, 54, "Y =", &PlotSettings::y_max},
    {17, 20, "X =", &PlotSettings::x_min},
    {22, 6, "X =", &PlotSettings::x_max},
};

// Draws the first count entries of kBoxEdges; count is not checked and must not exceed 12.
void draw_edges(Screen& screen, const DisplayGeometry& geometry, int count) {
  const ViewConstants view = view_constants(geometry);
  const int color = static_cast<int>(geometry.axis_color);
  for (int edge = 0; edge < count; ++edge) {
    const ScreenPoint from = box_corner(view, kBoxEdges[edge].from);
    const ScreenPoint to = box_corner(view, kBoxEdges[edge].to);
    draw_line(screen, from.column, from.row, to.column, to.row, color);
  }
}

}  // namespace

// The order matters: redraw_front_edges takes the first kFrontEdges entries, so the three edges at
// p8 must stay last.
const BoxEdge kBoxEdges[12] = {
    {BoxCorner::p1, BoxCorner::p2}, {BoxCorner::p2, BoxCorner::p3}, {BoxCorner::p3, BoxCorner::p4},
    {BoxCorner::p4, BoxCorner::p5}, {BoxCorner::p5, BoxCorner::p6}, {BoxCorner::p6, BoxCorner::p3},
    {BoxCorner::p6, BoxCorner::p1}, {BoxCorner::p5, BoxCorner::p7}, {BoxCorner::p7, BoxCorner::p1},
    {BoxCorner::p8, BoxCorner::p2}, {BoxCorner::p8, BoxCorner::p4}, {BoxCorner::p8, BoxCorner::p7},
};

ScreenPoint box_corner(const ViewConstants& view, BoxCorner corner) {
  const CornerPlace place = kCornerPlaces[static_cast<int>(corner)];
  return {to_single(view.width * place.quarters_of_width / 4),
          to_single(view.height * place.thirds_of_height / 3)};
}

void draw_view_box(Screen& screen, const PlotSettings& settings, const DisplayGeometry& geometry) {
  draw_edges(screen, geometry, 12);
  draw_box_labels(screen, settings, geometry);
}

void draw_box_labels(Screen& screen, const PlotSettings& settings, const DisplayGeometry& geometry) {
  for (const BoxLabel& label : kBoxLabels) {
    // A column_divisor of 2 turns column 22 into 11 and 54 into 27; a fraction would be cut off.
    const int column = static_cast<int>(label.column_80 / geometry.column_divisor);
    locate(screen, label.row, column);
    print_text(screen, label.text);
    print_number(screen, settings.*label.value);
    print_text(screen, "", LineEnd::end);
  }
}

void redraw_front_edges(Screen& screen, const DisplayGeometry& geometry) {
  // The three edges at the hidden corner are left out, so graph lines that cross them stay on top.
  draw_edges(screen, geometry, kFrontEdges);
}

}  // namespace zylo
