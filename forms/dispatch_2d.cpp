// SPDX-License-Identifier: MIT
// ESC on the two-dimensional form: the checks in their order, then the plot.
#include <string>

#include "forms/dispatch.hpp"
#include "forms/dispatch_2d.hpp"
#include "forms/form_2d_layout.hpp"
#include "forms/function_texts.hpp"
#include "plot2d/plot_run.hpp"
#include "plot2d/plot_screen.hpp"

namespace zylo {

namespace {

// One bit per kind, at the enumerator's index: parametric is 1, rectangular 2 and polar 4, so a
// check for rectangular and parametric graphs carries 3.
enum KindMask : unsigned {
  kRectangular = 1u << static_cast<unsigned>(CoordKind::rectangular),
  kPolar = 1u << static_cast<unsigned>(CoordKind::polar),
  kParametric = 1u << static_cast<unsigned>(CoordKind::parametric),
};

// One row of the check table. The order of the rows matters, since only the first failure is
// reported to the form.
struct Check2d {
  unsigned kinds;                        // the kinds of graph it applies to
  bool (*fails)(const PlotSettings& s);  // exact comparisons of the doubles
  double PlotSettings::*selects;         // the setting whose entry a failure selects
};

using P = PlotSettings;

// Reversed limits pass; only equal limits cannot be plotted.
constexpr Check2d kChecks2d[] = {
    {kPolar, [](const P& s) { return s.y_max <= 0; }, &P::y_max},
    {kPolar, [](const P& s) { return s.pixel_step <= 0; }, &P::pixel_step},
    {kPolar, [](const P& s) { return s.pixel_step > 2880; }, &P::pixel_step},
    {kPolar, [](const P& s) { return s.t_max == s.t_min; }, &P::t_min},
    {kRectangular | kParametric, [](const P& s) { return s.x_max == s.x_min; }, &P::x_min},
    {kRectangular | kParametric, [](const P& s) { return s.y_max == s.y_min; }, &P::y_min},
    {kParametric, [](const P& s) { return s.t_max == s.t_min; }, &P::t_min},
    {kParametric, [](const P& s) { return s.t_count <= 0; }, &P::t_count},
    {kRectangular, [](const P& s) { return s.pixel_step <= 0 || s.pixel_step > 320; }, &P::pixel_step},
};

bool applies(const Check2d& check, CoordKind kind) {
  return (check.kinds & (1u << static_cast<unsigned>(kind))) != 0;
}

// The entry of the first check that fails, or 0 when all pass.
int first_failing_entry(const PlotSettings& s) {
  // A polar graph with both y_max and pixel_step at 0 selects the y_max entry, whose row comes
  // first. The entry number is looked up by kind, as the numbering depends on it.
  for (const Check2d& check : kChecks2d)
    if (applies(check, s.coord_kind) && check.fails(s))
      return entry_of_setting(kNumbering2d, s.coord_kind, check.selects);
  // validate_2d reads 0 as "all passed", so 0 cannot serve as an entry number.
  return 0;
}

// Counts above their limit are clamped without a word.
void clamp_counts(PlotSettings& s) {
  // The limit is written into the settings themselves, so the form shows the lowered count when it
  // comes back.
  if (s.coord_kind == CoordKind::parametric && s.t_count > kMostTValues) s.t_count = kMostTValues;
}

struct PlotStart2d {
  CoordKind kind;
  bool clear_first;
  TextSlot texts[2];  // slot 0 marks an unused place
};

// Each text's member pointer serves twice: to fetch the text for translation, and to find its
// entry if translation fails.
constexpr PlotStart2d kPlotStarts[] = {
    {CoordKind::parametric, true, {{&PlotSettings::f_of_t, 1}, {&PlotSettings::g_of_t, 2}}},
    {CoordKind::polar, false, {{&PlotSettings::f_of_t, 1}, {nullptr, 0}}},
    {CoordKind::rectangular, false, {{&PlotSettings::f_of_x, 1}, {nullptr, 0}}},
};

const PlotStart2d& plot_start(CoordKind kind) {
  for (const PlotStart2d& start : kPlotStarts)
    if (start.kind == kind) return start;
  // Each of the three kinds has a row above, so this only gives the function a value to return for
  // anything else.
  return kPlotStarts[0];
}

Stage start_2d_plot(ProgramContext& ctx, const DisplayMode& display) {
  const PlotStart2d& start = plot_start(ctx.settings.coord_kind);
  if (start.clear_first) clear_screen(ctx.screen);
  write_thinking_line(ctx.screen);
  // The slot test must come first: an unused place holds a null member pointer, which must not be
  // followed. The first unreadable text ends the plot, so a bad f is reported before g is tried.
  for (const TextSlot& text : start.texts)
    if (text.slot != 0 && !translate_for_plot(ctx, ctx.settings.*text.text, text.slot))
      return back_after_function_error(ctx, entry_of_setting(kNumbering2d, start.kind, text.text),
                                       Stage::form_2d_after_error);
  step_curve_colors(ctx.settings);
  const PlotParts plot = plot_parts(ctx, display);
  ready_plot_screen(plot, start.kind == CoordKind::polar ? PlotScreen::polar_curve : PlotScreen::curve);
  run_2d_plot(plot);
  leave_plot_screen(ctx.screen);
  return Stage::form_2d_start;
}

}  // namespace

// The opening steps precede the checks, so quitting works even with limits that cannot be plotted.
// A failed check returns while the form's screen is still up, whereas an unreadable function is
// found only after the plot screen has been entered and must be left again.
Stage validate_2d(ProgramContext& ctx) {
  if (const std::optional<Stage> stage = dispatch_opening_steps(ctx)) return *stage;
  if (const int entry = first_failing_entry(ctx.settings)) {
    ctx.form.entry = entry;
    return Stage::form_2d_current;
  }
  clamp_counts(ctx.settings);
  const DisplayMode& display = display_mode_of(ctx.settings.display_mode);
  // Has to run before start_2d_plot, because plot_parts reads the over_old_graph set here.
  dispatch_closing_steps(ctx, display);
  return start_2d_plot(ctx, display);
}

// Plots without going through the form, but under the same rules: quit or return_to_menu set in
// the given settings still takes effect instead of a plot. The dimension is forced to 2 after the
// copy, whatever the given settings held.
Stage plot_2d_from_settings(ProgramContext& ctx, const PlotSettings& settings) {
  ctx.settings = settings;
  ctx.settings.dimension = 2;
  return validate_2d(ctx);
}

}  // namespace zylo
