// SPDX-License-Identifier: MIT
// The three-dimensional set-up form: a parametric or rectangular surface and
// a space curve. The key loop, the field editor and the choice rings are
// those of the 2-D form; what differs is in the tables.
#include "forms/form_3d.hpp"

#include "forms/dispatch_3d.hpp"
#include "forms/form_3d_layout.hpp"
#include "forms/kind_ring.hpp"

namespace zylo {

namespace {

const FormEntry& selected_entry_3d(const ProgramContext& ctx) {
  return form_entry_3d(ctx.settings.coord_kind, ctx.form.entry);
}

void select_entry_3d(ProgramContext& ctx) { select_numbered_entry(ctx, kNumbering3d); }

std::optional<Stage> toggle_choice_3d(ProgramContext& ctx) {
  if (ctx.form.entry == kCoordEntry3d) return next_kind_of_graph(ctx, 3);
  toggle_ring_choice(ctx, selected_entry_3d(ctx));
  return std::nullopt;
}

constexpr FormOps kForm3d{kFormTraits3d, selected_entry_3d, select_entry_3d, toggle_choice_3d, validate_3d};

// This form is the active one and shows a parametric or a rectangular
// surface; anything but parametric is drawn as rectangular.
void settle_kind(PlotSettings& p) {
  p.dimension = 3;
  if (p.coord_kind != CoordKind::parametric) p.coord_kind = CoordKind::rectangular;
}

void draw_form_3d(ProgramContext& ctx) {
  for (FormLines section : layout_3d(ctx.settings.coord_kind)) draw_form_lines(ctx, section);
}

}  // namespace

Stage run_form_3d(ProgramContext& ctx, FormWayIn way_in) {
  if (way_in == FormWayIn::start || way_in == FormWayIn::start_at_current_entry) form_start_screen(ctx);
  if (way_in == FormWayIn::start || way_in == FormWayIn::first_entry) ctx.form.entry = kCoordEntry3d;
  settle_kind(ctx.settings);
  clear_screen(ctx.screen);
  draw_form_3d(ctx);
  select_first_shown_entry(ctx, kForm3d);
  return run_form_key_loop(ctx, kForm3d);
}

}  // namespace zylo
