// SPDX-License-Identifier: MIT
#pragma once
// What the two set-up forms share: their drawing from tables of lines, the
// choices that RETURN steps through, and the key loop.
#include <array>
#include <optional>
#include <span>

#include "forms/context.hpp"
#include "forms/stage.hpp"
#include "forms/field_editor.hpp"
#include "plot2d/display_modes.hpp"

namespace zylo {

// How a form is entered.
enum class FormWayIn {
  start,          // form colours first, then as `first_entry`
  first_entry,    // entry 1 (2-D) or 30 (3-D), then as `current_entry`
  current_entry,  // clear, draw the form, select the current entry
  start_at_current_entry,  // as `start`, but the current entry stays selected
};

// One text of a form's drawing: a label, then optionally a setting and a suffix.
// A line at column 1 ends with a new line, except on the last row, where a line
// end would scroll the screen; a line placed elsewhere does not end.
struct FormLine {
  int row;
  int col;
  const char* label;
  std::string PlotSettings::* text = nullptr;  // written as it is
  double PlotSettings::* number = nullptr;     // written with print_number
  float PlotSettings::* single = nullptr;      // written with print_number
  const char* suffix = nullptr;
  const Choice* choice = nullptr;              // the text of its value
};

// A label alone, or followed by what a setting holds.
constexpr FormLine label_line(int row, int col, const char* label) { return {row, col, label}; }
constexpr FormLine text_line(int row, int col, const char* label, std::string PlotSettings::*text) {
  return {.row = row, .col = col, .label = label, .text = text};
}
constexpr FormLine number_line(int row, int col, const char* label, double PlotSettings::*number) {
  return {.row = row, .col = col, .label = label, .number = number};
}
constexpr FormLine number_line(int row, int col, const char* label, float PlotSettings::*single) {
  return {.row = row, .col = col, .label = label, .single = single};
}
constexpr FormLine choice_line(int row, int col, const char* label, const Choice& choice,
                               const char* suffix = nullptr) {
  return {.row = row, .col = col, .label = label, .suffix = suffix, .choice = &choice};
}

using FormLines = std::span<const FormLine>;

// Writes the lines in order, in the form colours; later lines may overwrite earlier ones.
void draw_form_lines(ProgramContext& ctx, FormLines lines);

// RETURN on a choice entry that steps on RETURN: its value becomes the next
// one, the last the first; the new value is shown selected.
void toggle_ring_choice(ProgramContext& ctx, const FormEntry& form_entry);

// Entries a kind of graph passes over: the up key lands on `to_up`, any other key on `to_down`.
struct EntrySkip {
  CoordKind kind;
  int from;
  int to_down;
  int to_up;
};

// How a form numbers its entries: how many, which ones a kind passes over, and
// the entry table of each kind.
struct EntryNumbering {
  int count;
  std::span<const EntrySkip> skips;  // the first one that matches applies
  const FormEntry& (*entry_of)(CoordKind kind, int entry);
};

// The entry a move lands on: `entry` wrapped into 1..count (0 becomes count,
// count + 1 becomes 1), then the skip of the kind that starts at it applied;
// `key` is the key that moved.
int settle_entry(const EntryNumbering& numbering, CoordKind kind, int entry, Key key);

// The entry of `kind` that edits `setting`; 0 when the kind has none.
int entry_of_setting(const EntryNumbering& numbering, CoordKind kind, SettingRef setting);

// Wraps `entry` into 1..count (0 becomes count, count + 1 becomes 1), applies
// the skip of the kind that starts at it, and sets field_row, field_col and
// field_text for the entry.
void select_numbered_entry(ProgramContext& ctx, const EntryNumbering& numbering);

// The form colours: the start of a form on the text screen after a plot (the
// dispatch has left the plot screen) or after the opening.
void form_start_screen(ProgramContext& ctx);

// What a form gives the common key loop.
struct FormOps {
  FormTraits traits;
  const FormEntry& (*selected_entry)(const ProgramContext& ctx);
  void (*select_entry)(ProgramContext& ctx);            // normalises entry, builds field_text
  std::optional<Stage> (*toggle_choice)(ProgramContext& ctx);  // a stage when the form is left
  Stage (*validate)(ProgramContext& ctx);
};

// Sets the cursor to 1, selects the current entry and shows it selected.
void select_first_shown_entry(ProgramContext& ctx, const FormOps& ops);

// Reads and dispatches keys until ESC or a change of form; returns the next stage.
Stage run_form_key_loop(ProgramContext& ctx, const FormOps& ops);

}  // namespace zylo
