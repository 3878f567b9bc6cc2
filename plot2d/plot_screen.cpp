#include "plot2d/plot_screen.hpp"

#include "plot2d/frames.hpp"

namespace zylo {

namespace {

bool is_ega(const PlotSettings& s) { return s.display_mode == "ega"; }

// The CGA modes are entered again, which clears them and restores their palette.
void enter_cga_mode_again(Screen& screen, const PlotSettings& s) {
  if (s.display_mode == "cga hi") set_screen_mode(screen, 2);
  if (s.display_mode == "cga lo") set_screen_mode(screen, 1);
}

bool saved_in_this_mode(const PixelBuffer& band, const Screen& screen) {
  return !band.empty() && band.mode == screen.info.mode;
}

// Drawing over the old graph with nothing to draw over starts a fresh frame,
// so the curve still has its axes and labels.
bool put_old_picture_back(const PlotParts& plot) {
  return plot.request.over_old_graph && restore_saved_picture(plot);
}

void prepare_rectangular_screen(const PlotParts& plot) {
  Screen& screen = plot.screen;
  const PlotSettings& s = plot.settings;
  enter_cga_mode_again(screen, s);
  if (is_ega(s)) set_color(screen, 8);
  clear_screen(screen);
  if (put_old_picture_back(plot)) return;
  draw_rectangular_frame(plot);
}

void prepare_polar_screen(const PlotParts& plot) {
  Screen& screen = plot.screen;
  const PlotSettings& s = plot.settings;
  enter_cga_mode_again(screen, s);
  clear_screen(screen);
  if (put_old_picture_back(plot)) return;
  if (is_ega(s)) set_color(screen, 8, 0);
  draw_polar_frame(plot);
}

}  // namespace

int advance_curve_color(PlotSettings& s) {
  s.curve_color = s.curve_color + 1;
  if (s.curve_color == 16) s.curve_color = 10;
  if (s.display_mode == "cga hi") s.curve_color = 1;
  if (s.display_mode == "cga lo" && s.curve_color > 2) s.curve_color = 1;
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
  if (is_ega(plot.settings)) set_color(plot.screen, std::nullopt, 0);
  if (plot.settings.coord_kind == CoordKind::polar)
    prepare_polar_screen(plot);
  else
    prepare_rectangular_screen(plot);
}

}  // namespace zylo
