// SPDX-License-Identifier: MIT
#include "plot3d/plot_run.hpp"

#include <string>

#include "plot2d/caption.hpp"
#include "plot2d/plot_screen.hpp"
#include "plot3d/parametric_surface.hpp"
#include "plot3d/space_curve.hpp"
#include "plot3d/surface_xy.hpp"
#include "plot3d/view_box.hpp"
#include "screen/draw.hpp"

namespace zylo {

namespace {

// Runs one three-dimensional graph from start to finish. The settings' coord_kind picks the
// rectangular or the parametric path; both lay down the old picture or a fresh box, draw the
// surface and the curve if asked for, and end in the shared finish. The state passed in lends its
// row and horizon tables to the surface code, while each caption is built once for the record and
// again for the screen. The colour choice stands apart: it changes two settings and draws nothing.
DisplayKind display(const PlotParts& plot) { return plot.display.kind; }

// With last_column 639 this gives 3 * 640 / 4 = 480, the column of corners P3 and P4.
double band_right(const PlotParts& plot) { return 3 * (plot.geometry.last_column + 1) / 4; }

// The bands do not overlap: the top one ends at row 174 and the bottom one starts at 175. The
// split row is stored with the pixels.
void save_3d_picture(const PlotParts& plot) {
  const double right = band_right(plot);
  save_region(plot.screen, 0, 0, right, kBottomBandRow - 1, plot.saved_picture.top);
  save_region(plot.screen, 0, kBottomBandRow, right, plot.geometry.last_row, plot.saved_picture.bottom);
  plot.saved_picture.bottom_row = kBottomBandRow;
}

std::string surface_caption(const PlotSettings& s, Graph3d graph) {
  if (graph == Graph3d::rectangular) return "z = " + s.f_of_x;
  return "x = " + s.f_of_uv + "; y = " + s.g_of_uv + "; z = " + s.h_of_uv;
}

std::string curve_caption(const PlotSettings& s) {
  return "x = " + s.f_of_t + "; y = " + s.g_of_t + "; z = " + s.h_of_t;
}

// Draws one surface or space curve as a plot of its own, for the print's legend.
template <typename Draw>
void draw_recorded(const PlotParts& plot, const std::string& caption, Draw draw) {
  begin_recorded_plot(plot.screen.record, caption);
  draw();
  end_recorded_plot(plot.screen.record);
}

void plot_3d_rectangular(const PlotParts& plot, Plot3dState& state) {
  const PlotSettings& s = plot.settings;
  // Must come first, as restoring a picture would overwrite lines already drawn.
  draw_old_picture_or_view_box(plot);
  if (s.draw_surface)
    draw_recorded(plot, surface_caption(s, Graph3d::rectangular), [&] { plot_surface_xy(plot, state); });
  if (s.draw_curve)
    draw_recorded(plot, curve_caption(s), [&] { plot_space_curve(plot, Graph3d::rectangular); });
  finish_3d_plot(plot, Graph3d::rectangular);
}

void plot_3d_parametric(const PlotParts& plot, Plot3dState& state) {
  const PlotSettings& s = plot.settings;
  draw_old_picture_or_view_box(plot);
  // Only the rows are passed on: without hidden-line removal there is no horizon to keep. The
  // curve follows, so it lies over the surface.
  if (s.draw_surface)
    draw_recorded(plot, surface_caption(s, Graph3d::parametric), [&] { plot_parametric_surface(plot, state.rows); });
  if (s.draw_curve)
    draw_recorded(plot, curve_caption(s), [&] { plot_space_curve(plot, Graph3d::parametric); });
  finish_3d_plot(plot, Graph3d::parametric);
}

}  // namespace

void run_3d_plot(const PlotParts& plot, Plot3dState& state) {
  if (plot.settings.coord_kind == CoordKind::parametric)
    plot_3d_parametric(plot, state);
  else
    plot_3d_rectangular(plot, state);
}

void choose_parametric_colors(PlotSettings& s, const DisplayMode& display) {
  const bool cga_hi = display.kind == DisplayKind::cga_hi, cga_lo = display.kind == DisplayKind::cga_lo;
  if (cga_hi || cga_lo) {
    s.curve_color = 1;
    s.second_color = 1;
  }
  if (display.kind == DisplayKind::ega && s.curve_color < kFirstEgaCurveColor) {
    s.curve_color = kFirstEgaCurveColor;
    s.second_color = kLastEgaCurveColor;
  }
  // Each call moves on by one colour, so a repeated plot differs from the last; past
  // kLastEgaSurfaceColor it starts again. In "cga lo" the reset to 1 above makes this 2, different
  // from the curve's 1.
  s.curve_color = s.curve_color + 1;
  if (s.curve_color == kLastEgaSurfaceColor + 1) s.curve_color = kFirstEgaCurveColor;
  if (cga_hi) s.curve_color = 1;
  if (cga_lo && s.curve_color > 2) s.curve_color = 1;
  if (cga_lo && s.second_color > 2) s.second_color = 1;
  const ModeInfo& mode = mode_info(display.screen_mode);
  s.curve_color = visible_color(s.curve_color, mode);
  s.second_color = visible_color(s.second_color, mode);
}

void draw_old_picture_or_view_box(const PlotParts& plot) {
  // Nothing saved in this mode: a fresh box, so the graph still has its limits.
  if (plot.over_old_graph && restore_saved_picture(plot)) return;
  draw_view_box(plot.screen, plot.settings, plot.geometry);
}

void finish_3d_plot(const PlotParts& plot, Graph3d graph) {
  Screen& screen = plot.screen;
  const PlotSettings& s = plot.settings;
  redraw_front_edges(screen, plot.geometry);
  if (display(plot) == DisplayKind::ega) set_color(screen, 8);
  // After the front edges and before the captions, so a later graph drawn over this picture gets a
  // whole box without the old formulas.
  save_3d_picture(plot);
  wait_key(screen);
  if (s.draw_surface) {
    locate(screen, 23, 1);
    write_caption(screen, surface_caption(s, graph), LineEnd::end);
  }
  if (s.draw_curve) {
    locate(screen, 24, 1);
    write_caption(screen, curve_caption(s), LineEnd::keep);
  }
  note_milestone(screen, Milestone::graph_shown);
  wait_key(screen);
}

}  // namespace zylo
