// SPDX-License-Identifier: MIT
#include "app/main_cycle.hpp"

#include "forms/dispatch_2d.hpp"
#include "forms/dispatch_3d.hpp"
#include "forms/form_2d.hpp"
#include "forms/form_3d.hpp"
#include "plot2d/display_modes.hpp"
#include "zylometra_version.hpp"

namespace zylo {

// A stage hands back the stage to run next; whatever else passes between stages travels in ctx.
// The loop itself leaves only on Stage::ended, and an exception from a stage passes straight
// through.
void run_program(ProgramContext& ctx) {
  Stage stage = Stage::opening;
  while (stage != Stage::ended) stage = run_stage(ctx, stage);
}

// The four stages of each form call the same function and differ only in the FormWayIn they pass.
// The after-error stages pass start_at_current_entry, so ctx.form.entry has to be set before they
// run, as back_after_function_error does.
Stage run_stage(ProgramContext& ctx, Stage stage) {
  switch (stage) {
    case Stage::opening: return run_opening(ctx);
    case Stage::form_2d_start: return run_form_2d(ctx, FormWayIn::start);
    case Stage::form_2d_entry_1: return run_form_2d(ctx, FormWayIn::first_entry);
    case Stage::form_2d_current: return run_form_2d(ctx, FormWayIn::current_entry);
    case Stage::form_2d_after_error: return run_form_2d(ctx, FormWayIn::start_at_current_entry);
    case Stage::form_3d_start: return run_form_3d(ctx, FormWayIn::start);
    case Stage::form_3d_entry_30: return run_form_3d(ctx, FormWayIn::first_entry);
    case Stage::form_3d_current: return run_form_3d(ctx, FormWayIn::current_entry);
    case Stage::form_3d_after_error: return run_form_3d(ctx, FormWayIn::start_at_current_entry);
    case Stage::ended: return Stage::ended;
  }
  // Reached only by a value outside the enumerators above; Stage::ended then stops the loop in
  // run_program.
  return Stage::ended;
}

// Answering yes to the return to the opening menu leads here too, so the last key and
// over_old_graph may hold values from an earlier round and are set again. reset_settings comes
// after both screens, so wherever it writes the curve colour or the dimension, its values replace
// those assigned here.
Stage run_opening(ProgramContext& ctx) {
  Screen& s = ctx.screen;
  note_milestone(s, Milestone::opening);
  ctx.form.last_key = Key::none;
  reset_text_mode(s);
  set_color(s, 11, 1);
  ctx.settings.curve_color = kFirstEgaCurveColor;
  clear_screen(s);
  ctx.request.over_old_graph = false;
  show_welcome(ctx);
  ctx.settings.dimension = 2;
  clear_screen(s);
  set_color(s, 11);
  show_help(ctx);
  reset_settings(ctx.settings);
  return Stage::form_2d_start;
}

void wait_any_key(ProgramContext& ctx) { wait_key(ctx.screen); }

namespace {

// One row of a fixed screen. The rows of a table must ascend, because draw_lines can only move
// down: a row above the cursor would be written where the cursor stands.
struct ScreenLine {
  int row;
  int color;
  const char* text;
  LineEnd line_end;
  const char* value = "";  // written right after the text, before the line end
};

// The credit lines are ours to word; they start at column 51.
constexpr ScreenLine kWelcomeLines[] = {
    {2, 11, "   Welcome to", LineEnd::end},
    {5, 14, "                      ZYLOMETRA", LineEnd::end},
    {8, 11, "                                                  a function plotter", LineEnd::end},
    {9, 11, "                                                  for teaching", LineEnd::end},
    {10, 11, "                                                  curves, polar and", LineEnd::end},
    {11, 11, "                                                  3-D graphs", LineEnd::end},
    {12, 11, "   ver. ", LineEnd::end, kProgramVersion},
    {19, 11, "Hit any key to continue... ", LineEnd::keep},
};

constexpr ScreenLine kHelpLines[] = {
    {2, 11, "Enter the function in AOS notation using lower case letters only.", LineEnd::end},
    {3, 11, "Standard operations include +, -, *, /, and ^.   Standard functions", LineEnd::end},
    {4, 11, "include abs, sgn, sqrt, cuberoot, sin, cos, tan, arctan, ln, log,", LineEnd::end},
    {5, 11, "exp, int, all of which precede the variable.  Also we have the", LineEnd::end},
    {6, 11, "functions sqr and cube, which follow the variable.  Delimiters are spaces", LineEnd::end},
    {7, 11, "or '(' or ')' or a standard operation.  Enter function all on one line.", LineEnd::end},
    {10, 11, "Enter the function in reverse Polish notation using lower case letters", LineEnd::end},
    {11, 11, "only.  The stack is ten levels high.  Standard operations include +, -,", LineEnd::end},
    {12, 11, "*, /, and ^.  Then 'a b -' produces a - b.  Standard functions include", LineEnd::end},
    {13, 11, "sgn, sqrt, cuberoot, sqr, cube, sin, cos, tan, arctan, ln, log, exp, int,", LineEnd::end},
    {14, 11, "abs, chs (to change sign), exch (to exchange registers 1 and 2), and the", LineEnd::end},
    {15, 11, "memory functions sto1, sto2, sto3, rcl1, rcl2, rcl3.  The delimiter is a", LineEnd::end},
    {16, 11, "space or a standard operation.  Enter function all on one line.", LineEnd::end},
    {18, 11, "In two dimensions the aspect ratio x to y is 1.6 to 1.", LineEnd::end},
    {20, 11, "Hit any key to continue...", LineEnd::end},
};

// Writes the lines top to bottom; the rows between them stay empty because
// each line is reached with line ends from the row above.
template <size_t N>
void draw_lines(Screen& s, const ScreenLine (&lines)[N]) {
  // Line ends close the gap to the wanted row: after help row 7 the cursor is on row 8, so two
  // empty line ends bring it to row 10.
  for (const ScreenLine& line : lines) {
    while (s.cursor_row < line.row) print_text(s, "", LineEnd::end);
    set_color(s, line.color);
    print_text(s, line.text);
    // The line end goes with the value, not the text, so "   ver. " and the version share a row.
    // An empty value still carries the line end.
    print_text(s, line.value, line.line_end);
  }
}

}  // namespace

// The cursor must start no lower than row 2, the first row of the table; run_opening clears the
// screen beforehand.
void show_welcome(ProgramContext& ctx) {
  draw_lines(ctx.screen, kWelcomeLines);
  set_color(ctx.screen, 11);
  wait_any_key(ctx);
}

void show_help(ProgramContext& ctx) {
  draw_lines(ctx.screen, kHelpLines);
  wait_any_key(ctx);
}

}  // namespace zylo
