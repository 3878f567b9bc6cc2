// SPDX-License-Identifier: MIT
#pragma once
// The outline of the view box, its six limit labels, and the front edges that
// are drawn again once a graph is finished.
#include "plot2d/plot_settings.hpp"
#include "plot2d/display_geometry.hpp"
#include "plot3d/projection.hpp"
#include "screen/screen.hpp"

namespace zylo {

// Corners P1..P8 of the box; P8 (x_min, y_min, z_min) is the hidden back corner.
enum class BoxCorner { p1 = 1, p2, p3, p4, p5, p6, p7, p8 };

// Screen position of a corner; depends on the display only, never on the limits.
ScreenPoint box_corner(const ViewConstants& view, BoxCorner corner);

struct BoxEdge {
  BoxCorner from;
  BoxCorner to;
};

// Edges 1..12 in drawing order; 10 to 12 meet in the hidden corner.
extern const BoxEdge kBoxEdges[12];
constexpr int kFrontEdges = 9;

// The twelve edges in axis_color, then the labels.
void draw_view_box(Screen& screen, const PlotSettings& settings, const DisplayGeometry& geometry);

// "Z =", "Y =" and "X =" with the limits, near the hidden edges.
void draw_box_labels(Screen& screen, const PlotSettings& settings, const DisplayGeometry& geometry);

// Edges 1 to 9 again, so no graph covers them.
void redraw_front_edges(Screen& screen, const DisplayGeometry& geometry);

}  // namespace zylo
