// The two-dimensional set-up form: parametric, rectangular and polar graphs.
#include "forms/form_2d_layout.hpp"
#include "forms/forms.hpp"

namespace zylo {

namespace {

// Entries a kind of graph passes over: the up key lands on `to_up`, any other key on `to_down`.
struct EntrySkip {
  CoordKind kind;
  int from;
  int to_down;
  int to_up;
};

constexpr EntrySkip kEntrySkips2d[] = {
    {CoordKind::rectangular, 3, 4, 2},   {CoordKind::polar, 3, 4, 2},
    {CoordKind::rectangular, 10, 12, 12}, {CoordKind::rectangular, 11, 9, 9},
    {CoordKind::polar, 8, 10, 10},        {CoordKind::polar, 9, 7, 7},
};

const FormEntry& selected_entry_2d(const ProgramContext& ctx) {
  return form_entry_2d(ctx.settings.coord_kind, ctx.form.entry);
}

void select_entry_2d(ProgramContext& ctx) {
  FormState& f = ctx.form;
  if (f.entry < 1) f.entry = kEntryCount2d;
  if (f.entry > kEntryCount2d) f.entry = 1;
  for (const EntrySkip& skip : kEntrySkips2d)
    if (skip.kind == ctx.settings.coord_kind && skip.from == f.entry) {
      f.entry = f.last_key == keys::up ? skip.to_up : skip.to_down;
      break;
    }
  const FormEntry& form_entry = selected_entry_2d(ctx);
  f.field_row = form_entry.row;
  f.field_col = form_entry.col;
  f.field_text = field_text_for(ctx.settings, form_entry);
}

// RETURN on entry 1: the next kind of graph; after polar, the 3-D form.
struct KindStep {
  CoordKind from;
  CoordKind to;
  int dimension;
  Stage next;
};

constexpr KindStep kKindSteps2d[] = {
    {CoordKind::parametric, CoordKind::rectangular, 2, Stage::form_2d_entry_1},
    {CoordKind::rectangular, CoordKind::polar, 2, Stage::form_2d_entry_1},
    {CoordKind::polar, CoordKind::parametric, 3, Stage::form_3d_entry_30},
};

Stage next_kind_of_graph(ProgramContext& ctx) {
  PlotSettings& p = ctx.settings;
  for (const KindStep& step : kKindSteps2d)
    if (step.from == p.coord_kind) {
      p.coord_kind = step.to;
      p.coord_name = coord_name_of(step.to);
      p.dimension = step.dimension;
      return step.next;
    }
  return Stage::form_2d_entry_1;
}

std::optional<Stage> toggle_choice_2d(ProgramContext& ctx) {
  if (ctx.form.entry == 1) return next_kind_of_graph(ctx);
  toggle_ring_choice(ctx, selected_entry_2d(ctx));
  return std::nullopt;
}

constexpr FormOps kForm2d{kFormTraits2d, selected_entry_2d, select_entry_2d, toggle_choice_2d, validate_2d};

void draw_form_2d(ProgramContext& ctx) {
  for (FormLines section : layout_2d(ctx.settings.coord_kind)) draw_form_lines(ctx, section);
}

}  // namespace

Stage run_form_2d(ProgramContext& ctx, FormWayIn way_in) {
  if (way_in == FormWayIn::start) form_start_screen(ctx);
  if (way_in != FormWayIn::current_entry) ctx.form.entry = 1;
  clear_screen(ctx.screen);
  draw_form_2d(ctx);
  select_first_shown_entry(ctx, kForm2d);
  return run_form_key_loop(ctx, kForm2d);
}

}  // namespace zylo
