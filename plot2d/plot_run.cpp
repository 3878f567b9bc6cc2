// SPDX-License-Identifier: MIT
#include "plot2d/plot_run.hpp"

#include "plot2d/caption.hpp"
#include "plot2d/curve_plotters.hpp"
#include "plot2d/finish_plot.hpp"
#include "plot2d/plot_screen.hpp"

namespace zylo {

namespace {

// Takes one 2-D plot from the readied screen to the closing key, choosing the curve's plotter from
// a table by kind of graph. The old picture or frame goes down first, so the curve is drawn over
// it.
struct CurvePlotter {
  CoordKind kind;
  void (*draw)(const PlotParts& plot);
};

constexpr CurvePlotter kCurvePlotters[] = {
    {CoordKind::parametric, draw_parametric_curve},
    {CoordKind::polar, draw_polar_curve},
    {CoordKind::rectangular, draw_rectangular_curve},
};

}  // namespace

void run_2d_plot(const PlotParts& plot) {
  const CoordKind kind = plot.settings.coord_kind;
  draw_old_picture_or_frame(plot);
  // The recording brackets the curve alone: the frame is drawn before it begins, and the caption
  // is written after it ends.
  begin_recorded_plot(plot.screen.record, plot_caption(plot.settings, kind));
  for (const CurvePlotter& plotter : kCurvePlotters)
    if (plotter.kind == kind) plotter.draw(plot);
  end_recorded_plot(plot.screen.record);
  finish_plot(plot, kind);
}

}  // namespace zylo
