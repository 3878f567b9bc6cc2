// SPDX-License-Identifier: MIT
#include "forms/field_editor.hpp"

#include "language/convert_number.hpp"
#include "screen/number_format.hpp"

namespace zylo {

// --- texts ---

namespace {

std::string without_trailing_space(std::string text) {
  if (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

}  // namespace

std::string number_field_text(double value) { return without_trailing_space(number_text(value)); }

std::string cut_number_text(const std::string& text, size_t width) {
  if (text.size() <= width) return text;
  const size_t exponent_at = text.find('E');
  if (exponent_at == std::string::npos || text.size() - exponent_at >= width) return text.substr(0, width);
  const std::string exponent = text.substr(exponent_at);
  return text.substr(0, width - exponent.size()) + exponent;
}

std::string pad_function_text(std::string text) {
  if (text.size() < kFunctionFieldWidth) text.resize(kFunctionFieldWidth, ' ');
  return text;
}

std::string trim_trailing_spaces(std::string text) {
  const size_t last = text.find_last_not_of(' ');
  text.erase(last == std::string::npos ? 0 : last + 1);
  return text;
}

double read_number_field(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\n");
  if (first == std::string_view::npos) return 0;
  return convert_number(text.substr(first));
}

namespace {

std::string value_text(const PlotSettings& settings, const FormEntry& form_entry) {
  if (form_entry.number) return number_field_text(settings.*form_entry.number);
  if (form_entry.single) return without_trailing_space(number_text(settings.*form_entry.single));
  return number_field_text(0);
}

std::string padded(std::string text, size_t width) {
  if (text.size() < width) text.resize(width, ' ');
  return text;
}

}  // namespace

std::string field_text_for(const PlotSettings& settings, const FormEntry& form_entry) {
  switch (form_entry.kind) {
    case EntryKind::function_text: return pad_function_text(settings.*form_entry.text);
    case EntryKind::number:
      return padded(cut_number_text(value_text(settings, form_entry), form_entry.cut), form_entry.pad);
    case EntryKind::count:
      return padded(value_text(settings, form_entry).substr(0, form_entry.cut), form_entry.pad);
    case EntryKind::choice: return form_entry.choice ? choice_text(*form_entry.choice, settings) : std::string();
    case EntryKind::unused: return {};
  }
  return {};
}

bool is_typing_key(Key key) {
  if (!is_char(key)) return false;
  const int code = char_of(key);
  return code == 32 || (code >= 40 && code <= 57 && code != 44) || code == 94 || (code >= 97 && code <= 122);
}

bool is_mode_toggle_key(Key key) { return key == Key::ctrl_v || key == Key::ins; }

Key as_typed_on_field(Key key) {
  // A decimal comma is a decimal point: numbers and functions have no other use for it.
  if (key == char_key(',')) return char_key('.');
  // Caps Lock or Shift must not make a letter vanish: the words are lower case.
  if (!is_char(key) || char_of(key) < 'A' || char_of(key) > 'Z') return key;
  return char_key(static_cast<unsigned char>(char_of(key) - 'A' + 'a'));
}

// --- drawing ---

void show_entry_normal(ProgramContext& ctx, const FormTraits& traits) {
  Screen& s = ctx.screen;
  locate(s, ctx.form.field_row, ctx.form.field_col);
  set_color(s, kFormFg, kFormBg);
  print_text(s, ctx.form.field_text, traits.normal_line_end);
}

void show_entry_selected(ProgramContext& ctx, const FormEntry& form_entry) {
  Screen& s = ctx.screen;
  const FormState& f = ctx.form;
  if (form_entry.clears_ten_cells) {
    // A number written in full on the first drawing may reach past the field.
    locate(s, f.field_row, f.field_col);
    set_color(s, kFormFg, kFormBg);
    print_text(s, std::string(kNumberFieldWidth, ' '));
  }
  locate(s, f.field_row, f.field_col);
  set_color(s, kSelectedFg, kSelectedBg);
  print_text(s, f.field_text);
  set_color(s, kFormFg, kFormBg);
}

void draw_field_cursor(ProgramContext& ctx) {
  Screen& s = ctx.screen;
  FormState& f = ctx.form;
  const int width = f.field_width;
  if (f.cursor < 1) f.cursor = width;
  if (f.cursor > width) f.cursor = 1;
  const std::string_view text = f.field_text;
  const size_t at = static_cast<size_t>(f.cursor - 1);
  locate(s, f.field_row, f.field_col);
  set_color(s, kSelectedFg, kSelectedBg);
  print_text(s, text.substr(0, at));
  if (at < text.size()) {
    set_color(s, kSelectedFg, kCursorBg);
    print_text(s, text.substr(at, 1));
    set_color(s, kSelectedFg, kSelectedBg);
    print_text(s, text.substr(at + 1));
  }
  set_color(s, kFormFg, kFormBg);
}

void toggle_edit_mode(ProgramContext& ctx, const FormTraits& traits) {
  PlotSettings& p = ctx.settings;
  const bool to_overwrite = p.edit_mode == EditMode::insert;
  p.edit_mode = to_overwrite ? EditMode::overwrite : EditMode::insert;
  Screen& s = ctx.screen;
  locate(s, traits.mode_line_row, traits.mode_line_col);
  set_color(s, kFormFg, kFormBg);
  print_text(s, to_overwrite ? "overwrite mode" : "insert mode   ");  // both 14 wide
}

// --- editing ---

namespace {

// Each edit keeps the field at its width W; c is the cursor, 1..W.

// A full field ends in a character: a key typed at its last position would
// replace it, again and again, without a word.
bool at_end_of_full_field(const FormState& f) {
  return !f.field_text.empty() && f.field_text.back() != ' ' && f.cursor >= f.field_width;
}

// Returns false, changing nothing, when the key is refused.
bool type_key(FormState& f, char key, bool insert) {
  if (at_end_of_full_field(f)) return false;
  const std::string& t = f.field_text;
  const size_t c = static_cast<size_t>(f.cursor);
  const size_t width = static_cast<size_t>(f.field_width);
  if (insert)
    f.field_text = t.substr(0, c - 1) + key + t.substr(c - 1, width - c);  // the last character drops out
  else
    f.field_text = t.substr(0, c - 1) + key + t.substr(c);
  // At the last position the cursor stays: the field is full then, and the
  // next key is refused instead of running on at the start of the field.
  if (f.cursor < f.field_width) ++f.cursor;
  return true;
}

void type_or_refuse(ProgramContext& ctx, char key) {
  FormState& f = ctx.form;
  if (!type_key(f, key, ctx.settings.edit_mode == EditMode::insert)) flash_text(ctx.screen, f.field_row, f.field_col, f.field_width);
}

void delete_at_cursor(FormState& f) {
  const size_t c = static_cast<size_t>(f.cursor);
  f.field_text = f.field_text.substr(0, c - 1) + f.field_text.substr(c) + " ";
}

void clear_to_end(FormState& f) {
  f.field_text = padded(f.field_text.substr(0, static_cast<size_t>(f.cursor - 1)),
                        static_cast<size_t>(f.field_width));
}

void delete_before_cursor(FormState& f) {
  if (f.cursor <= 1) return;
  const size_t c = static_cast<size_t>(f.cursor);
  f.field_text = f.field_text.substr(0, c - 2) + f.field_text.substr(c - 1) + " ";
  --f.cursor;
}

bool ends_editing(Key key) { return key == Key::esc || key == Key::up || key == Key::down; }

// Applies one key that does not end editing.
void apply_edit_key(ProgramContext& ctx, const FormTraits& traits, Key key) {
  FormState& f = ctx.form;
  if (is_mode_toggle_key(key)) toggle_edit_mode(ctx, traits);
  else if (f.field_width < 1 || f.field_text.size() != static_cast<size_t>(f.field_width)) return;
  else if (key == Key::left) --f.cursor;
  else if (key == Key::right) ++f.cursor;
  else if (is_typing_key(key)) type_or_refuse(ctx, static_cast<char>(char_of(key)));
  else if (key == Key::ctrl_g || key == Key::del) delete_at_cursor(f);
  else if (key == Key::ctrl_t) clear_to_end(f);
  else if (key == Key::backspace) delete_before_cursor(f);
  // anything else, RETURN included, does nothing
}

// The edit loop from its first step: draw, read a key, act, until a key leaves the entry.
Key edit_loop(ProgramContext& ctx, const FormTraits& traits, const FormEntry& form_entry) {
  ctx.form.editing = true;
  for (;;) {
    draw_field_cursor(ctx);
    ctx.form.last_key = as_typed_on_field(wait_key(ctx.screen));
    if (ends_editing(ctx.form.last_key)) return commit_entry(ctx, traits, form_entry);
    apply_edit_key(ctx, traits, ctx.form.last_key);
  }
}

}  // namespace

Key edit_field(ProgramContext& ctx, const FormTraits& traits, const FormEntry& form_entry) {
  FormState& f = ctx.form;
  f.field_width = static_cast<int>(f.field_text.size());
  f.cursor = 1;
  return edit_loop(ctx, traits, form_entry);
}

Key start_typing(ProgramContext& ctx, const FormTraits& traits, const FormEntry& form_entry, Key key) {
  FormState& f = ctx.form;
  f.field_width = static_cast<int>(f.field_text.size());
  f.field_text = std::string(f.field_text.size(), ' ');
  f.cursor = 1;
  if (f.field_width > 0) type_or_refuse(ctx, static_cast<char>(char_of(key)));
  return edit_loop(ctx, traits, form_entry);
}

void store_field(PlotSettings& p, const FormEntry& form_entry, const std::string& field_text) {
  switch (form_entry.kind) {
    case EntryKind::function_text: p.*form_entry.text = trim_trailing_spaces(field_text); break;
    case EntryKind::number:
    case EntryKind::count: {
      const double value = read_number_field(field_text);
      if (form_entry.number) p.*form_entry.number = value;
      if (form_entry.single) p.*form_entry.single = static_cast<float>(value);
      break;
    }
    case EntryKind::choice:
    case EntryKind::unused: break;  // choices change by RETURN only
  }
}

Key commit_entry(ProgramContext& ctx, const FormTraits& traits, const FormEntry& form_entry) {
  show_entry_normal(ctx, traits);
  FormState& f = ctx.form;
  if (form_entry.kind == EntryKind::function_text) f.field_text = trim_trailing_spaces(f.field_text);
  store_field(ctx.settings, form_entry, f.field_text);
  f.editing = false;
  f.cursor = 1;
  return f.last_key;
}

}  // namespace zylo
