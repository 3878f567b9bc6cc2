// SPDX-License-Identifier: MIT
#include "forms/dispatch.hpp"

#include "plot2d/display_modes.hpp"
#include "plot2d/plot_screen.hpp"

namespace zylo {

// Subtracting from a fixed sum swaps between two colours: doing it twice gives the first one back.
void step_curve_colors(PlotSettings& s) {
  if (s.color_mode == ColorMode::new_color)
    s.second_color = kEgaSecondColorSum - s.second_color;
  else
    s.curve_color = s.curve_color - 1;
}

Stage back_after_function_error(ProgramContext& ctx, int entry, Stage form) {
  wait_key(ctx.screen);
  leave_plot_screen(ctx.screen);
  ctx.form.entry = entry;
  return form;
}

std::optional<Stage> dispatch_opening_steps(ProgramContext& ctx) {
  PlotSettings& s = ctx.settings;
  ctx.form.last_key = Key::none;
  ctx.form.entry = 1;
  // Quit is tested first, so it wins when both answers are yes.
  if (s.quit) {
    set_screen_mode(ctx.screen, 0);
    clear_screen(ctx.screen);
    return Stage::ended;
  }
  if (s.return_to_menu) {
    // Set back before leaving; a yes left standing would send a later ESC to the menu again
    // instead of plotting.
    s.return_to_menu = false;
    return Stage::opening;
  }
  return std::nullopt;
}

void dispatch_closing_steps(ProgramContext& ctx, const DisplayMode& display) {
  ctx.request.over_old_graph = ctx.settings.graph_mode == GraphMode::over_old;
  enter_plot_screen(ctx.screen, display);
}

}  // namespace zylo
