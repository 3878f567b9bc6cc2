// SPDX-License-Identifier: MIT
#include "plot2d/plot_screen.hpp"

#include <array>

#include "plot2d/frames.hpp"
#include "screen/draw.hpp"

namespace zylo {

namespace {

// Display colours (0-63) of attributes 1 to 15 in "ega" plots; attribute 0
// keeps its default.
constexpr std::array<int, 16> kEgaPlotPalette = {-1, 4,  16, 1,  5,  20, 56, 7,
                                                 36, 60, 38, 54, 50, 11, 61, 63};

void set_ega_plot_screen(Screen& screen) {
  set_screen_mode(screen, 9, 1);
  set_palette(screen);
  // Starts at 1 because entry 0 of the table is -1, which is no display colour.
  for (int attribute = 1; attribute <= 15; ++attribute)
    set_palette(screen, attribute, kEgaPlotPalette[attribute]);
  set_color(screen, 8, 32);
}

bool is_ega(const PlotParts& plot) { return plot.display.kind == DisplayKind::ega; }

// "ega" is left out because nothing on this path would load the plot palette again after a mode
// change.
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

}  // namespace

void enter_plot_screen(Screen& screen, const DisplayMode& display) {
  set_screen_mode(screen, display.screen_mode);
  clear_screen(screen);
  if (display.kind == DisplayKind::ega) set_ega_plot_screen(screen);
}

void ready_plot_screen(const PlotParts& plot, PlotScreen kind) {
  Screen& screen = plot.screen;
  switch (kind) {
    case PlotScreen::curve:
      if (is_ega(plot)) set_color(screen, 8, 0);
      enter_cga_mode_again(plot);
      clear_screen(screen);
      break;
    case PlotScreen::polar_curve:
      // Leaves the first colour unset, unlike the curve case; draw_old_picture_or_frame sets it to
      // 8 when it draws a fresh polar frame.
      if (is_ega(plot)) set_color(screen, std::nullopt, 0);
      enter_cga_mode_again(plot);
      clear_screen(screen);
      break;
    case PlotScreen::view_box:
      clear_screen(screen);
      if (is_ega(plot)) set_color(screen, std::nullopt, 0);
      enter_cga_mode_again(plot);
      // An old picture goes back onto a screen cleared once more.
      if (plot.over_old_graph) clear_screen(screen);
      break;
  }
}

void leave_plot_screen(Screen& screen) { reset_text_mode(screen); }

// The stored colour is the state that carries over between plots, so each call moves it on, except
// where the rule is fixed.
int advance_curve_color(PlotSettings& s, const DisplayMode& display) {
  const CurveColorRule& rule = display.curve_colors;
  const float next = s.curve_color + 1;
  switch (rule.step) {
    // Only the exact successor of `last` wraps: 15 gives 16 and so 10, while 20 goes on to 21.
    case ColorStep::ring: s.curve_color = next == rule.last + 1 ? rule.first : next; break;
    // Wraps from anywhere above the range, so a colour left by another mode is brought back: 10
    // gives 11, which is above 2, and so 1.
    case ColorStep::wrap_above: s.curve_color = next > rule.last ? rule.first : next; break;
    case ColorStep::fixed: s.curve_color = rule.first; break;
  }
  // The adjusted colour is stored as well as returned, so the next step counts from the colour
  // really drawn.
  s.curve_color = visible_color(s.curve_color, mode_info(display.screen_mode));
  return static_cast<int>(s.curve_color);
}

bool restore_saved_picture(const PlotParts& plot) {
  const SavedPicture& picture = plot.saved_picture;
  // Both bands are checked before either is drawn, so a refusal leaves the screen untouched and
  // the caller can still draw a whole frame on it.
  if (!saved_in_this_mode(picture.top, plot.screen) || !saved_in_this_mode(picture.bottom, plot.screen))
    return false;
  restore_region(plot.screen, 0, 0, picture.top);
  restore_region(plot.screen, 0, picture.bottom_row, picture.bottom);
  return true;
}

void draw_old_picture_or_frame(const PlotParts& plot) {
  // A picture put back already holds its axes and labels, so no frame is drawn over it.
  if (put_old_picture_back(plot)) return;
  if (plot.settings.coord_kind == CoordKind::polar) {
    if (is_ega(plot)) set_color(plot.screen, 8, 0);
    draw_polar_frame(plot);
  } else {
    draw_rectangular_frame(plot);
  }
}

}  // namespace zylo
