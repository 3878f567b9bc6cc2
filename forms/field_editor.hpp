// SPDX-License-Identifier: MIT
#pragma once
// The single-line editor of the set-up forms: draws the selected entry, lets the
// user retype it by typing or edit it character by character after a cursor
// key, and commits it into the settings when the entry is left. A key typed
// at the last position of a full field is refused: the text stays and the
// field flashes once (flash_text).
//
// Both forms use it. What differs between them is data: a FormTraits record per
// form (where the mode line stands, how a field is shown normally) and a
// FormEntry per entry (where the field is, how its text is built, where a
// committed text goes, whether ten cells are cleared before it is shown).
#include <string>
#include <string_view>

#include "forms/choices.hpp"
#include "forms/context.hpp"

namespace zylo {

// Form colours: text, the selected entry, the character under the editing cursor.
constexpr int kFormFg = 11;
constexpr int kFormBg = 4;
constexpr int kSelectedFg = 14;
constexpr int kSelectedBg = 1;
constexpr int kCursorBg = 2;

constexpr int kFunctionFieldWidth = 56;
constexpr int kNumberFieldWidth = 10;

enum class EntryKind {
  unused,         // the kind of graph has no such entry; select_entry skips it
  choice,         // changed by RETURN only, or on the coordinate-system entry by the kind ring
  function_text,  // a function text, shown padded to 56 characters
  number,         // a number; a long number text keeps its whole exponent when cut
  count,          // a number whose text is simply cut
};

// One entry of a form for one kind of graph.
struct FormEntry {
  EntryKind kind = EntryKind::unused;
  int row = 0;  // where the field text starts
  int col = 0;
  std::string PlotSettings::* text = nullptr;  // function text setting
  double PlotSettings::* number = nullptr;     // number or count setting (double)
  float PlotSettings::* single = nullptr;      // count setting held in single precision
  int cut = 0;                                 // numbers: longest number text shown
  int pad = 0;                                 // numbers: width the cut text is padded to
  bool clears_ten_cells = false;               // ten cells cleared before it is shown selected
  bool cursor_keys_edit = false;               // left and right start the editor here
  const Choice* choice = nullptr;              // choice setting
};

// The setting an entry edits, by its member of PlotSettings (or its choice),
// so that checks and tests find an entry by what it holds, not by where it
// stands in a layout table.
class SettingRef {
 public:
  constexpr SettingRef() = default;
  constexpr SettingRef(std::string PlotSettings::*text) : text_(text) {}
  constexpr SettingRef(double PlotSettings::*number) : number_(number) {}
  constexpr SettingRef(float PlotSettings::*single) : single_(single) {}
  constexpr SettingRef(const Choice& choice) : choice_(&choice) {}
  static constexpr SettingRef of(const FormEntry& e) {
    SettingRef ref;
    ref.text_ = e.text;
    ref.number_ = e.number;
    ref.single_ = e.single;
    ref.choice_ = e.choice;
    return ref;
  }
  constexpr bool operator==(const SettingRef&) const = default;

 private:
  std::string PlotSettings::*text_ = nullptr;
  double PlotSettings::*number_ = nullptr;
  float PlotSettings::*single_ = nullptr;
  const Choice* choice_ = nullptr;
};

// What differs between the forms for the editor as a whole.
struct FormTraits {
  int mode_line_row;
  int mode_line_col;
  LineEnd normal_line_end;  // whether showing an entry normally ends the line
};

// --- texts ---
// The text print_number writes, without its trailing space.
std::string number_field_text(double value);
// Cuts a number text to `width` characters; an exponent ("E+020") stays whole and
// the digits before it go instead.
std::string cut_number_text(const std::string& text, size_t width);
std::string pad_function_text(std::string text);
std::string trim_trailing_spaces(std::string text);
// The number in a committed field: leading spaces, tabs and line feeds skipped; 0 if none.
double read_number_field(std::string_view text);
// The selected entry's text as built from its setting.
std::string field_text_for(const PlotSettings& settings, const FormEntry& form_entry);

// Code 32, 40 to 57 except 44, 94, 97 to 122.
bool is_typing_key(Key key);
// An upper-case letter becomes its lower-case letter, a comma a decimal point;
// any other key stays.
Key as_typed_on_field(Key key);
// ^V or Ins.
bool is_mode_toggle_key(Key key);

// --- drawing ---
void show_entry_normal(ProgramContext& ctx, const FormTraits& traits);
void show_entry_selected(ProgramContext& ctx, const FormEntry& form_entry);
// Wraps the cursor into 1..W (left from 1 lands on W, right from W on 1), then draws the field with the cursor character marked.
void draw_field_cursor(ProgramContext& ctx);
// Insert becomes overwrite and back; rewrites the mode line.
void toggle_edit_mode(ProgramContext& ctx, const FormTraits& traits);

// --- editing; each returns the key that ended it (up, down or ESC) after committing ---
// Left or right on the form: edit the field as it is, cursor at position 1.
Key edit_field(ProgramContext& ctx, const FormTraits& traits, const FormEntry& form_entry);
// A typing key on the form: the field becomes blank and the key is its first character.
Key start_typing(ProgramContext& ctx, const FormTraits& traits, const FormEntry& form_entry, Key key);
// Stores a field text into the entry's setting as leaving the entry does.
void store_field(PlotSettings& settings, const FormEntry& form_entry, const std::string& field_text);
// Stores the field into the entry's setting and sets the cursor back to 1.
Key commit_entry(ProgramContext& ctx, const FormTraits& traits, const FormEntry& form_entry);

}  // namespace zylo
