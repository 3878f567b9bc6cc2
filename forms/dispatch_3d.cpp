// SPDX-License-Identifier: MIT
// ESC on the three-dimensional form: the checks and clamps in their order,
// then the plot.

#include "forms/dispatch.hpp"
#include "forms/dispatch_3d.hpp"
#include "forms/form_3d_layout.hpp"
#include "forms/function_texts.hpp"
#include "plot2d/plot_screen.hpp"
#include "plot3d/plot_run.hpp"

namespace zylo {

namespace {

bool parametric(const PlotSettings& s) { return s.coord_kind == CoordKind::parametric; }
bool curve_wanted(const PlotSettings& s) { return s.draw_curve; }
bool parametric_surface_wanted(const PlotSettings& s) { return parametric(s) && s.draw_surface; }
bool always(const PlotSettings&) { return true; }

// One row of the checks: a refusal that selects the entry of a setting, or a silent clamp.
struct Check3d {
  bool (*applies)(const PlotSettings& s);
  bool (*fails)(const PlotSettings& s);  // nullptr for a clamp
  SettingRef selects;
  void (*clamp)(PlotSettings& s);  // nullptr for a refusal
};

using P = PlotSettings;

// Anything but a parametric graph is drawn as z = f(x,y), whose grid needs
// every maximum above its minimum ("not greater" also refuses NaN).
bool rectangular(const PlotSettings& s) { return !parametric(s); }

constexpr Check3d kChecks3d[] = {
    {rectangular, [](const P& s) { return !(s.x_max > s.x_min); }, &P::x_min, nullptr},
    {rectangular, [](const P& s) { return !(s.y_max > s.y_min); }, &P::y_min, nullptr},
    {rectangular, [](const P& s) { return !(s.z_max > s.z_min); }, &P::z_min, nullptr},
    {always, [](const P& s) { return s.x_max == s.x_min; }, &P::x_min, nullptr},
    {always, [](const P& s) { return s.y_max == s.y_min; }, &P::y_min, nullptr},
    {always, [](const P& s) { return s.z_max == s.z_min; }, &P::z_min, nullptr},
    {curve_wanted, [](const P& s) { return s.t_max == s.t_min; }, &P::t_min, nullptr},
    {curve_wanted, [](const P& s) { return s.t_count < 1; }, &P::t_count, nullptr},
    {curve_wanted, nullptr, {}, [](P& s) { if (s.t_count > kMostTValues) s.t_count = kMostTValues; }},
    {always, nullptr, {}, [](P& s) { if (s.u_lines > kMostMeshLines) s.u_lines = kMostMeshLines; }},
    {always, [](const P& s) { return s.u_lines < 1; }, &P::u_lines, nullptr},
    {parametric_surface_wanted, [](const P& s) { return s.u_max == s.u_min; }, &P::u_min, nullptr},
    {parametric_surface_wanted, [](const P& s) { return s.v_max == s.v_min; }, &P::v_min, nullptr},
    {parametric_surface_wanted, nullptr, {}, [](P& s) { if (s.v_lines > kMostMeshLines) s.v_lines = kMostMeshLines; }},
    {parametric_surface_wanted, [](const P& s) { return s.v_lines < 1; }, &P::v_lines, nullptr},
};

// Runs the checks in order; the entry of the first refusal, or 0. The clamps
// before it have been applied.
int first_failing_entry(PlotSettings& s) {
  for (const Check3d& check : kChecks3d) {
    if (!check.applies(s)) continue;
    if (check.clamp) check.clamp(s);
    else if (check.fails(s)) return entry_of_setting(kNumbering3d, s.coord_kind, check.selects);
  }
  return 0;
}

bool nothing_to_draw(const PlotSettings& s) { return !s.draw_curve && !s.draw_surface; }

constexpr TextSlot kRectangularSurface[] = {{&PlotSettings::f_of_x, 1}};
constexpr TextSlot kParametricSurface[] = {
    {&PlotSettings::f_of_uv, 1}, {&PlotSettings::g_of_uv, 2}, {&PlotSettings::h_of_uv, 3}};
constexpr TextSlot kRectangularCurve[] = {
    {&PlotSettings::f_of_t, 2}, {&PlotSettings::g_of_t, 3}, {&PlotSettings::h_of_t, 4}};
constexpr TextSlot kParametricCurve[] = {
    {&PlotSettings::f_of_t, 4}, {&PlotSettings::g_of_t, 5}, {&PlotSettings::h_of_t, 6}};

// The texts of the wanted parts; the setting of one that cannot be read (its
// message is on the screen), or nullptr.
std::string PlotSettings::*translate_3d_texts(ProgramContext& ctx) {
  const PlotSettings& s = ctx.settings;
  const bool is_parametric = parametric(s);
  if (s.draw_surface)
    if (auto failed = translate_texts(ctx, is_parametric ? std::span<const TextSlot>(kParametricSurface)
                                                         : std::span<const TextSlot>(kRectangularSurface)))
      return failed;
  if (s.draw_curve)
    return translate_texts(ctx, is_parametric ? std::span<const TextSlot>(kParametricCurve)
                                              : std::span<const TextSlot>(kRectangularCurve));
  return nullptr;
}

Stage start_3d_plot(ProgramContext& ctx, const DisplayMode& display) {
  write_thinking_line(ctx.screen);
  if (const auto failed = translate_3d_texts(ctx))
    return back_after_function_error(ctx, entry_of_setting(kNumbering3d, ctx.settings.coord_kind, failed),
                                     Stage::form_3d_after_error);
  step_curve_colors(ctx.settings);
  if (parametric(ctx.settings))
    choose_parametric_colors(ctx.settings, display);
  const PlotParts plot = plot_parts(ctx, display);
  ready_plot_screen(plot, PlotScreen::view_box);
  run_3d_plot(plot, ctx.plot3d);
  leave_plot_screen(ctx.screen);
  return Stage::form_3d_start;
}

}  // namespace

Stage validate_3d(ProgramContext& ctx) {
  if (const std::optional<Stage> stage = dispatch_opening_steps(ctx)) return *stage;
  if (const int entry = first_failing_entry(ctx.settings)) {
    ctx.form.entry = entry;
    return Stage::form_3d_current;
  }
  // Neither surface nor curve: back to the welcome screen and the defaults.
  if (nothing_to_draw(ctx.settings)) return Stage::opening;
  const DisplayMode& display = display_mode_of(ctx.settings.display_mode);
  dispatch_closing_steps(ctx, display);
  return start_3d_plot(ctx, display);
}

Stage plot_3d_from_settings(ProgramContext& ctx, const PlotSettings& settings) {
  ctx.settings = settings;
  ctx.settings.dimension = 3;
  return validate_3d(ctx);
}

}  // namespace zylo
