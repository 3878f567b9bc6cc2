#include "plot3d/plot_run.hpp"

#include <string>

#include "forms/dispatch.hpp"
#include "plot2d/caption.hpp"
#include "plot2d/plot_screen.hpp"
#include "plot3d/parametric_surface.hpp"
#include "plot3d/space_curve.hpp"
#include "plot3d/surface_xy.hpp"
#include "plot3d/view_box.hpp"

namespace zylo {

namespace {

bool wanted(const std::string& answer) { return answer != "no "; }

Display3d display(const ProgramContext& ctx) { return display_of(ctx.request.display_letter); }

struct SlotText {
  const std::string PlotSettings::*text;
  int slot;
};

constexpr SlotText kRectangularSurface[] = {{&PlotSettings::f_of_x, 1}};
constexpr SlotText kParametricSurface[] = {
    {&PlotSettings::f_of_uv, 1}, {&PlotSettings::g_of_uv, 2}, {&PlotSettings::h_of_uv, 3}};
constexpr SlotText kRectangularCurve[] = {
    {&PlotSettings::f_of_t, 2}, {&PlotSettings::g_of_t, 3}, {&PlotSettings::h_of_t, 4}};
constexpr SlotText kParametricCurve[] = {
    {&PlotSettings::f_of_t, 4}, {&PlotSettings::g_of_t, 5}, {&PlotSettings::h_of_t, 6}};

// False after a text that cannot be read: the message is on the screen and
// the program ends.
template <size_t count>
bool translate_texts(ProgramContext& ctx, const SlotText (&texts)[count]) {
  for (const SlotText& entry : texts)
    if (!translate_for_plot(ctx, ctx.settings.*entry.text, entry.slot)) return false;
  return true;
}

double band_right(const ProgramContext& ctx) { return 3 * (ctx.geometry.last_column + 1) / 4; }

void save_3d_picture(ProgramContext& ctx) {
  const double right = band_right(ctx);
  save_region(ctx.screen, 0, 0, right, kBottomBandRow - 1, ctx.saved_picture.top);
  save_region(ctx.screen, 0, kBottomBandRow, right, ctx.geometry.last_row, ctx.saved_picture.bottom);
  ctx.saved_picture.bottom_row = kBottomBandRow;
}

std::string surface_caption(const PlotSettings& s, Graph3d graph) {
  if (graph == Graph3d::rectangular) return "z = " + s.f_of_x;
  return "x = " + s.f_of_uv + "; y = " + s.g_of_uv + "; z = " + s.h_of_uv;
}

std::string curve_caption(const PlotSettings& s) {
  return "x = " + s.f_of_t + "; y = " + s.g_of_t + "; z = " + s.h_of_t;
}

}  // namespace

Stage plot_3d_rectangular(ProgramContext& ctx) {
  const PlotSettings& s = ctx.settings;
  write_thinking_line(ctx.screen);
  if (wanted(s.draw_surface) && !translate_texts(ctx, kRectangularSurface)) return Stage::ended;
  if (wanted(s.draw_curve) && !translate_texts(ctx, kRectangularCurve)) return Stage::ended;
  prepare_3d_screen(ctx);
  if (wanted(s.draw_surface)) plot_surface_xy(ctx);
  if (wanted(s.draw_curve)) plot_space_curve(ctx, Graph3d::rectangular);
  return finish_3d_plot(ctx, Graph3d::rectangular);
}

Stage plot_3d_parametric(ProgramContext& ctx) {
  const PlotSettings& s = ctx.settings;
  write_thinking_line(ctx.screen);
  choose_parametric_colors(ctx.settings, display(ctx), ctx.screen.info);
  if (wanted(s.draw_surface) && !translate_texts(ctx, kParametricSurface)) return Stage::ended;
  if (wanted(s.draw_curve) && !translate_texts(ctx, kParametricCurve)) return Stage::ended;
  prepare_3d_screen(ctx);
  if (wanted(s.draw_surface)) plot_parametric_surface(ctx);
  if (wanted(s.draw_curve)) plot_space_curve(ctx, Graph3d::parametric);
  return finish_3d_plot(ctx, Graph3d::parametric);
}

void choose_parametric_colors(PlotSettings& s, Display3d display, const ModeInfo& mode) {
  const bool cga_hi = display == Display3d::cga_hi, cga_lo = display == Display3d::cga_lo;
  if (cga_hi || cga_lo) {
    s.curve_color = 1;
    s.second_color = 1;
  }
  if (display == Display3d::ega && s.curve_color < 10) {
    s.curve_color = 10;
    s.second_color = 15;
  }
  s.curve_color = s.curve_color + 1;
  if (s.curve_color == 14) s.curve_color = 10;
  if (cga_hi) s.curve_color = 1;
  if (cga_lo && s.curve_color > 2) s.curve_color = 1;
  if (cga_lo && s.second_color > 2) s.second_color = 1;
  s.curve_color = visible_color(s.curve_color, mode);
  s.second_color = visible_color(s.second_color, mode);
}

void prepare_3d_screen(ProgramContext& ctx) {
  Screen& screen = ctx.screen;
  clear_screen(screen);
  switch (display(ctx)) {
    case Display3d::ega: set_color(screen, std::nullopt, 0); break;
    case Display3d::cga_hi: set_screen_mode(screen, 2); break;
    case Display3d::cga_lo: set_screen_mode(screen, 1); break;
  }
  if (ctx.request.over_old_graph) {
    clear_screen(screen);
    // Nothing saved in this mode: a fresh box, so the graph still has its limits.
    if (restore_saved_picture(ctx)) return;
  }
  draw_view_box(screen, ctx.settings, ctx.geometry);
}

Stage finish_3d_plot(ProgramContext& ctx, Graph3d graph) {
  Screen& screen = ctx.screen;
  const PlotSettings& s = ctx.settings;
  redraw_front_edges(screen, ctx.geometry);
  if (display(ctx) == Display3d::ega) set_color(screen, 8);
  save_3d_picture(ctx);
  wait_key(screen);
  if (wanted(s.draw_surface)) {
    locate(screen, 23, 1);
    write_caption(screen, surface_caption(s, graph), LineEnd::end);
  }
  if (wanted(s.draw_curve)) {
    locate(screen, 24, 1);
    write_caption(screen, curve_caption(s), LineEnd::keep);
  }
  wait_key(screen);
  if (display(ctx) != Display3d::ega) {
    set_screen_mode(screen, 2);
    set_screen_mode(screen, 0);
  }
  return Stage::form_3d_start;
}

}  // namespace zylo
