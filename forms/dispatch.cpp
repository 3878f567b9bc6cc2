// SPDX-License-Identifier: MIT
#include "forms/dispatch.hpp"

#include <array>
#include <string>

#include "plot2d/display_modes.hpp"

namespace zylo {

namespace {

// Display colours (0-63) of attributes 1 to 15 in "ega" plots; attribute 0
// keeps its default.
constexpr std::array<int, 16> kEgaPlotPalette = {-1, 4,  16, 1,  5,  20, 56, 7,
                                                 36, 60, 38, 54, 50, 11, 61, 63};

void set_ega_plot_screen(Screen& screen) {
  set_screen_mode(screen, 9, 1);
  set_palette(screen);
  for (int attribute = 1; attribute <= 15; ++attribute)
    set_palette(screen, attribute, kEgaPlotPalette[attribute]);
  set_color(screen, 8, 32);
}

}  // namespace

void step_curve_colors(PlotSettings& s) {
  if (s.color_mode == ColorMode::new_color)
    s.second_color = kEgaSecondColorSum - s.second_color;
  else
    s.curve_color = s.curve_color - 1;
}

Stage back_after_function_error(ProgramContext& ctx, int entry, Stage form) {
  wait_key(ctx.screen);
  ctx.form.entry = entry;
  return form;
}

std::optional<Stage> dispatch_opening_steps(ProgramContext& ctx) {
  PlotSettings& s = ctx.settings;
  ctx.form.last_key = Key::none;
  ctx.form.entry = 1;
  if (s.quit) {
    set_screen_mode(ctx.screen, 0);
    clear_screen(ctx.screen);
    return Stage::ended;
  }
  if (s.return_to_menu) {
    s.return_to_menu = false;
    return Stage::opening;
  }
  return std::nullopt;
}

void dispatch_closing_steps(ProgramContext& ctx, const DisplayMode& display) {
  PlotSettings& s = ctx.settings;
  Screen& screen = ctx.screen;
  set_screen_mode(screen, display.screen_mode);
  ctx.request.over_old_graph = s.graph_mode == GraphMode::over_old;
  clear_screen(screen);
  ctx.geometry = display.geometry;
  if (display.screen_mode == 9) set_ega_plot_screen(screen);
}

}  // namespace zylo
