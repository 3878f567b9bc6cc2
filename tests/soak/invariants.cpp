// SPDX-License-Identifier: MIT
#include "tests/soak/invariants.hpp"


namespace zylo::soak {

namespace {

// Tests the program's state against fixed rules and returns the first broken one as text, or an
// empty string when all hold. Four checks cover the settings, the counts of a drawn graph, the
// form's cursor and the screen's buffers; each only reads the state. This table of member pointers
// lets one loop apply the same rules to the seven function texts.
const std::string PlotSettings::*const kFunctionTexts[] = {
    &PlotSettings::f_of_x,  &PlotSettings::f_of_t,  &PlotSettings::g_of_t, &PlotSettings::h_of_t,
    &PlotSettings::f_of_uv, &PlotSettings::g_of_uv, &PlotSettings::h_of_uv,
};

std::string check_settings(const PlotSettings& p) {
  if (p.dimension != 2 && p.dimension != 3) return "dimension " + std::to_string(p.dimension);
  if (p.dimension == 3 && p.coord_kind == CoordKind::polar) return "a polar 3-D graph";
  for (auto text : kFunctionTexts) {
    const std::string& t = p.*text;
    if (t.size() > 56) return "function text longer than 56: \"" + t + "\"";
    // The emptiness test must come first, since back() on an empty string is undefined.
    if (!t.empty() && t.back() == ' ') return "function text with a trailing space: \"" + t + "\"";
  }
  return {};
}

// While a graph is on the screen, the counts it was drawn with are within their clamps.
std::string check_plot_counts(const ProgramContext& ctx) {
  const PlotSettings& p = ctx.settings;
  // In text mode the counts are not checked, so a value outside its clamp passes there until a
  // graph is up.
  if (!ctx.screen.info.graphics) return {};
  const bool parametric = p.coord_kind == CoordKind::parametric;
  // The t count matters for a 2-D graph only when it is parametric, and for a 3-D one only when
  // its curve is drawn.
  const bool curve_counted = p.dimension == 2 ? parametric : p.draw_curve == true;
  if (curve_counted && p.t_count > 1000) return "t_count above 1000 after a dispatch";
  if (p.dimension == 3 && (p.u_lines > 80 || p.u_lines < 1)) return "u_lines outside 1..80 after a dispatch";
  if (p.dimension == 3 && parametric && p.draw_surface == true && (p.v_lines > 80 || p.v_lines < 1))
    return "v_lines outside 1..80 after a dispatch";
  return {};
}

std::string check_form(const ProgramContext& ctx) {
  const FormState& f = ctx.form;
  if (f.entry < 1 || f.entry > 30) return "entry " + std::to_string(f.entry);
  // A width of 0 turns off the upper bound, but the cursor must still be at least 1.
  if (f.cursor < 1 || (f.field_width > 0 && f.cursor > f.field_width))
    return "cursor " + std::to_string(f.cursor) + " in a field of " + std::to_string(f.field_width);
  return {};
}

std::string check_screen(const Screen& s) {
  if (s.cursor_row < 1 || s.cursor_row > kTextRows) return "cursor row " + std::to_string(s.cursor_row);
  // The column may be one past the last: with 80 columns, 81 passes and 82 fails.
  if (s.cursor_col < 1 || s.cursor_col > s.info.columns + 1) return "cursor column " + std::to_string(s.cursor_col);
  if (s.cells.size() != static_cast<size_t>(kTextRows) * s.info.columns) return "text grid of the wrong size";
  // Outside graphics mode the expected size is 0, so a framebuffer left over from a graph is
  // reported.
  const size_t pixels = s.info.graphics ? static_cast<size_t>(s.info.width_px) * s.info.height_px : 0;
  if (s.framebuffer.size() != pixels) return "framebuffer of the wrong size";
  return {};
}

}  // namespace

std::string check_invariants(const ProgramContext& ctx) {
  // All four checks run before the loop starts, and the order of the list decides which problem is
  // reported when several exist.
  for (std::string problem : {check_settings(ctx.settings), check_plot_counts(ctx), check_form(ctx),
                              check_screen(ctx.screen)})
    if (!problem.empty()) return problem;
  return {};
}

}  // namespace zylo::soak
