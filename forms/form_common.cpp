// SPDX-License-Identifier: MIT
#include "forms/form_common.hpp"

namespace zylo {

// A null member pointer means there is nothing to write, so a line with none set prints just its
// label. Values are read from the settings at the time of drawing.
void draw_form_lines(ProgramContext& ctx, FormLines lines) {
  Screen& s = ctx.screen;
  const PlotSettings& p = ctx.settings;
  set_color(s, kFormFg, kFormBg);
  for (const FormLine& line : lines) {
    locate(s, line.row, line.col);
    print_text(s, line.label);
    if (line.text) print_text(s, p.*line.text);
    if (line.choice) print_text(s, choice_text(*line.choice, p));
    if (line.number) print_number(s, p.*line.number);
    if (line.single) print_number(s, p.*line.single);
    if (line.suffix) print_text(s, line.suffix);
    if (line.col == 1 && line.row < kTextRows) print_text(s, "", LineEnd::end);
  }
}

// The new text goes to field_row and field_col, so the entry must already have been selected by
// select_numbered_entry.
void toggle_ring_choice(ProgramContext& ctx, const FormEntry& form_entry) {
  // The 3-D form passes whatever entry is selected, so RETURN on a text or number field ends here
  // with nothing changed.
  if (!form_entry.choice || !form_entry.choice->steps_on_return) return;
  const Choice& choice = *form_entry.choice;
  PlotSettings& p = ctx.settings;
  // With a count of 3, value 1 becomes 2, and 2 becomes 3 % 3 = 0.
  const int next = (choice.value_of(p) + 1) % choice.count;
  choice.set_value(p, next);
  // Only the step back to the first value resets the two colours; the other steps keep them.
  if (choice.first_resets_colors && next == 0) {
    p.curve_color = kFirstEgaCurveColor;
    p.second_color = kLastEgaCurveColor;
  }
  FormState& f = ctx.form;
  f.field_text = choice.texts[next];
  Screen& s = ctx.screen;
  locate(s, f.field_row, f.field_col);
  set_color(s, kSelectedFg, kSelectedBg);
  print_text(s, f.field_text);
  set_color(s, kFormFg, kFormBg);
  // The suffix directly follows the value, so it is written again after the new text, in the form
  // colours.
  if (choice.suffix) print_text(s, choice.suffix);
}

// On the rectangular 3-D form, down from 30 gives 31, which wraps to 1; up from 21 gives 20, which
// a skip turns into 16. The target of a skip is returned as it stands, without a second skip.
int settle_entry(const EntryNumbering& numbering, CoordKind kind, int entry, Key key) {
  if (entry < 1) entry = numbering.count;
  if (entry > numbering.count) entry = 1;
  for (const EntrySkip& skip : numbering.skips)
    if (skip.kind == kind && skip.from == entry) return key == Key::up ? skip.to_up : skip.to_down;
  return entry;
}

// Entries count from 1, which leaves 0 free to mean none. If several entries edit the setting, the
// lowest number is returned.
int entry_of_setting(const EntryNumbering& numbering, CoordKind kind, SettingRef setting) {
  for (int entry = 1; entry <= numbering.count; ++entry) {
    const FormEntry& form_entry = numbering.entry_of(kind, entry);
    if (form_entry.kind != EntryKind::unused && SettingRef::of(form_entry) == setting) return entry;
  }
  return 0;
}

// Reads last_key to choose the side of a skip, so the key has to be stored before this is called.
// Until the entry is settled it may be 0 or count + 1.
void select_numbered_entry(ProgramContext& ctx, const EntryNumbering& numbering) {
  FormState& f = ctx.form;
  f.entry = settle_entry(numbering, ctx.settings.coord_kind, f.entry, f.last_key);
  const FormEntry& form_entry = numbering.entry_of(ctx.settings.coord_kind, f.entry);
  f.field_row = form_entry.row;
  f.field_col = form_entry.col;
  f.field_text = field_text_for(ctx.settings, form_entry);
}

void form_start_screen(ProgramContext& ctx) { set_color(ctx.screen, kFormFg, kFormBg); }

void select_first_shown_entry(ProgramContext& ctx, const FormOps& ops) {
  ctx.form.cursor = 1;
  // Selecting comes first: it may change the entry number, which selected_entry then uses to look
  // up the entry.
  ops.select_entry(ctx);
  show_entry_selected(ctx, ops.selected_entry(ctx));
}

namespace {

// `edit` and `type` both lead into the field editor; `check` is the one action that leaves the
// form without condition.
enum class FormAction { ignore, move_down, move_up, toggle_mode, toggle_choice, edit, type, check };

struct KeyBinding {
  Key key;
  FormAction action;
};

// The fixed keys of the key loop besides ^V and Ins; typing keys come after them.
constexpr KeyBinding kFormKeys[] = {
    {Key::down, FormAction::move_down}, {Key::up, FormAction::move_up},
    {Key::ret, FormAction::toggle_choice}, {Key::left, FormAction::edit},
    {Key::right, FormAction::edit},       {Key::esc, FormAction::check},
};

bool takes_typing(const FormEntry& form_entry) {
  // Typing on a choice is ignored, so a choice only ever holds one of its values.
  return form_entry.kind == EntryKind::function_text || form_entry.kind == EntryKind::number ||
         form_entry.kind == EntryKind::count;
}

// The mode toggle is tested first and so works on every entry. The fixed keys come before typing,
// and left or right is dropped where the entry doesn't allow it.
FormAction action_of(Key key, const FormEntry& form_entry) {
  if (is_mode_toggle_key(key)) return FormAction::toggle_mode;
  for (const KeyBinding& binding : kFormKeys) {
    if (key != binding.key) continue;
    if (binding.action == FormAction::edit && !form_entry.cursor_keys_edit) return FormAction::ignore;
    return binding.action;
  }
  if (is_typing_key(key)) return takes_typing(form_entry) ? FormAction::type : FormAction::ignore;
  return FormAction::ignore;
}

void move_selection(ProgramContext& ctx, const FormOps& ops, int step) {
  // Has to run before the entry number changes, while the form state still describes the entry
  // being left.
  show_entry_normal(ctx, ops.traits);
  ctx.form.entry += step;
  ops.select_entry(ctx);
  show_entry_selected(ctx, ops.selected_entry(ctx));
}

}  // namespace

Stage run_form_key_loop(ProgramContext& ctx, const FormOps& ops) {
  Key key = wait_key(ctx.screen);
  for (;;) {
    // Looked up again on each pass, since a move changes the selected entry.
    const FormEntry& form_entry = ops.selected_entry(ctx);
    if (takes_typing(form_entry)) key = as_typed_on_field(key);
    // Stored after the conversion and before the dispatch, because settle_entry needs the key that
    // caused the move.
    ctx.form.last_key = key;
    switch (action_of(key, form_entry)) {
      case FormAction::move_down: move_selection(ctx, ops, +1); break;
      case FormAction::move_up: move_selection(ctx, ops, -1); break;
      case FormAction::toggle_mode: toggle_edit_mode(ctx, ops.traits); break;
      case FormAction::toggle_choice:
        // Without a stage the form stays active and the loop waits for the next key.
        if (const std::optional<Stage> next = ops.toggle_choice(ctx)) return *next;
        break;
      // The editor hands back the key that ended it; it is dispatched like a new one.
      case FormAction::edit: key = edit_field(ctx, ops.traits, form_entry); continue;
      // `continue` passes over the wait below, so a down key that ends typing moves the selection
      // on the next pass.
      case FormAction::type: key = start_typing(ctx, ops.traits, form_entry, key); continue;
      case FormAction::check: return ops.validate(ctx);
      case FormAction::ignore: break;
    }
    key = wait_key(ctx.screen);
  }
}

}  // namespace zylo
