// SPDX-License-Identifier: MIT
#include "plot2d/plot_screen.hpp"

#include "plot2d/frames.hpp"
#include "screen/draw.hpp"

namespace zylo {

namespace {

bool is_ega(const PlotParts& plot) { return plot.display.kind == DisplayKind::ega; }

// The CGA modes are entered again, which clears them and restores their palette.
void enter_cga_mode_again(const PlotParts& plot) {
  if (!is_ega(plot)) set_screen_mode(plot.screen, plot.display.screen_mode);
}

bool saved_in_this_mode(const PixelBuffer& band, const Screen& screen) {
  return !band.empty() && band.mode == screen.info.mode;
}

// Drawing over the old graph with nothing to draw over starts a fresh frame,
// so the curve still has its axes and labels.
bool put_old_picture_back(const PlotParts& plot) {
  return plot.over_old_graph && restore_saved_picture(plot);
}

void prepare_rectangular_screen(const PlotParts& plot) {
  Screen& screen = plot.screen;
  enter_cga_mode_again(plot);
  if (is_ega(plot)) set_color(screen, 8);
  clear_screen(screen);
  if (put_old_picture_back(plot)) return;
  draw_rectangular_frame(plot);
}

void prepare_polar_screen(const PlotParts& plot) {
  Screen& screen = plot.screen;
  enter_cga_mode_again(plot);
  clear_screen(screen);
  if (put_old_picture_back(plot)) return;
  if (is_ega(plot)) set_color(screen, 8, 0);
  draw_polar_frame(plot);
}

}  // namespace

int advance_curve_color(PlotSettings& s, const DisplayMode& display) {
  const CurveColorRule& rule = display.curve_colors;
  const float next = s.curve_color + 1;
  switch (rule.step) {
    case ColorStep::ring: s.curve_color = next == rule.last + 1 ? rule.first : next; break;
    case ColorStep::wrap_above: s.curve_color = next > rule.last ? rule.first : next; break;
    case ColorStep::fixed: s.curve_color = rule.first; break;
  }
  s.curve_color = visible_color(s.curve_color, mode_info(display.screen_mode));
  return static_cast<int>(s.curve_color);
}

bool restore_saved_picture(const PlotParts& plot) {
  const SavedPicture& picture = plot.saved_picture;
  if (!saved_in_this_mode(picture.top, plot.screen) || !saved_in_this_mode(picture.bottom, plot.screen))
    return false;
  restore_region(plot.screen, 0, 0, picture.top);
  restore_region(plot.screen, 0, picture.bottom_row, picture.bottom);
  return true;
}

void prepare_plot_screen(const PlotParts& plot) {
  if (is_ega(plot)) set_color(plot.screen, std::nullopt, 0);
  if (plot.settings.coord_kind == CoordKind::polar)
    prepare_polar_screen(plot);
  else
    prepare_rectangular_screen(plot);
}

}  // namespace zylo
