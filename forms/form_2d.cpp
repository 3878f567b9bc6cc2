// SPDX-License-Identifier: MIT
// The two-dimensional set-up form: parametric, rectangular and polar graphs.
#include "forms/form_2d.hpp"

#include "forms/dispatch_2d.hpp"
#include "forms/form_2d_layout.hpp"
#include "forms/kind_ring.hpp"

namespace zylo {

namespace {

// Runs the set-up form for plane graphs: it draws the layout of the current coordinate kind,
// selects an entry and leaves the keys to the shared loop. The functions handed to that loop look
// up kind and entry number in ctx at each call, so they follow a changed kind without being set up
// again. ESC leads to validate_2d.
const FormEntry& selected_entry_2d(const ProgramContext& ctx) {
  return form_entry_2d(ctx.settings.coord_kind, ctx.form.entry);
}

void select_entry_2d(ProgramContext& ctx) { select_numbered_entry(ctx, kNumbering2d); }

// Entry 1 is the kind of graph, whose change can lead to another stage; other choices change in
// place and name no stage.
std::optional<Stage> toggle_choice_2d(ProgramContext& ctx) {
  if (ctx.form.entry == 1) return next_kind_of_graph(ctx, 2);
  toggle_ring_choice(ctx, selected_entry_2d(ctx));
  return std::nullopt;
}

constexpr FormOps kForm2d{kFormTraits2d, selected_entry_2d, select_entry_2d, toggle_choice_2d, validate_2d};

void draw_form_2d(ProgramContext& ctx) {
  for (FormLines section : layout_2d(ctx.settings.coord_kind)) draw_form_lines(ctx, section);
}

}  // namespace

Stage run_form_2d(ProgramContext& ctx, FormWayIn way_in) {
  // The two tests overlap only for start, which shows the start screen and goes to entry 1.
  // start_at_current_entry keeps the entry number, and first_entry skips the start screen.
  if (way_in == FormWayIn::start || way_in == FormWayIn::start_at_current_entry) form_start_screen(ctx);
  if (way_in == FormWayIn::start || way_in == FormWayIn::first_entry) ctx.form.entry = 1;
  clear_screen(ctx.screen);
  draw_form_2d(ctx);
  select_first_shown_entry(ctx, kForm2d);
  return run_form_key_loop(ctx, kForm2d);
}

}  // namespace zylo
