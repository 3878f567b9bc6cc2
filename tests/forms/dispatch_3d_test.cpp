// SPDX-License-Identifier: MIT
// ESC on the 3-D form: checks and clamps in their order, the restart when
// nothing is to be drawn, and the start of the plot.
#include <gtest/gtest.h>

#include <functional>

#include "app/main_cycle.hpp"
#include "forms/dispatch_3d.hpp"
#include "forms/dispatch_2d.hpp"
#include "forms/dispatch_3d.hpp"
#include "forms/form_2d.hpp"
#include "forms/form_3d.hpp"
#include "forms/form_3d_layout.hpp"
#include "support/key_feeder.hpp"

namespace zylo {
namespace {

using P = PlotSettings;

// Defaults for a 3-D graph of the given kind. They pass the 3-D checks, so each test changes only
// what it is about.
PlotSettings settings_3d(CoordKind kind) {
  PlotSettings s;
  s.dimension = 3;
  s.coord_kind = kind;
  return s;
}

// Copies of what the tests look at, because the program context is gone when check returns.
struct Checked {
  Stage stage;
  SettingRef selected;  // the setting of the entry selected
  PlotSettings settings;
};

// validate_3d on the settings; a plot is answered with keys.
Checked check(const PlotSettings& s) {
  ProgramContext ctx;
  testing::KeyFeeder keys(std::vector<Key>(4, char_key('a')));
  ctx.screen.host = &keys;
  // Starting values that differ from the expected results: quitting selects entry 1, and a failed
  // check leaves no key behind.
  ctx.form.entry = 7;
  ctx.form.last_key = char_key('x');
  const Stage stage = plot_3d_from_settings(ctx, s);
  if (stage == Stage::form_3d_current) {
    EXPECT_EQ(ctx.form.last_key, Key::none);
  }
  // Uses the kind stored in the context after the dispatch, since the same entry number can stand
  // for another setting in the other layout.
  return {stage, SettingRef::of(form_entry_3d(ctx.settings.coord_kind, ctx.form.entry)), ctx.settings};
}

using Change = std::function<void(PlotSettings&)>;

// Every fault at once, then repaired one by one: each ESC selects the next entry.
void expect_entries_in_order(PlotSettings s, const std::vector<std::pair<Change, SettingRef>>& faults,
                             const std::vector<Change>& repairs) {
  // The faults touch separate fields, so they can all stand at once without one undoing another.
  for (const auto& fault : faults) fault.first(s);
  for (size_t n = 0; n < faults.size(); ++n) {
    const Checked result = check(s);
    EXPECT_EQ(result.stage, Stage::form_3d_current) << "fault " << n + 1;
    EXPECT_TRUE(result.selected == faults[n].second) << "fault " << n + 1;
    // Runs after the check of fault n, so the next round still has the later faults and must
    // select the first of them. The two lists therefore run in the same order and need the same
    // length.
    repairs[n](s);
  }
  // With the last repair made, the settings must plot, which shows that each repaired value is
  // itself accepted.
  EXPECT_EQ(check(s).stage, Stage::form_3d_start);
}

// Here reversed limits for x and z are refused as well as equal ones. A count of 0.5 is too small
// and the repair to 1 is just enough, for t_count and u_lines alike.
TEST(Validate3d, RectangularChecksInOrder) {
  expect_entries_in_order(
      settings_3d(CoordKind::rectangular),
      {{[](PlotSettings& s) { s.x_min = 1, s.x_max = 0; }, &P::x_min},
       {[](PlotSettings& s) { s.y_min = 2, s.y_max = 2; }, &P::y_min},
       {[](PlotSettings& s) { s.z_max = -1; }, &P::z_min},
       {[](PlotSettings& s) { s.t_max = s.t_min; }, &P::t_min},
       {[](PlotSettings& s) { s.t_count = 0.5; }, &P::t_count},
       {[](PlotSettings& s) { s.u_lines = 0.5f; }, &P::u_lines}},
      {[](PlotSettings& s) { s.x_min = 0, s.x_max = 1; },
       [](PlotSettings& s) { s.y_min = 0, s.y_max = 1; },
       [](PlotSettings& s) { s.z_max = 1; },
       [](PlotSettings& s) { s.t_max = 1; },
       [](PlotSettings& s) { s.t_count = 1; },
       [](PlotSettings& s) { s.u_lines = 1; }});
}

// Adds the u and v limits and v_lines after the checks both kinds share. Only equal limits fail:
// the lower ones are 0, so the repairs to -1 leave them reversed and still pass.
TEST(Validate3d, ParametricChecksInOrder) {
  expect_entries_in_order(
      settings_3d(CoordKind::parametric),
      {{[](PlotSettings& s) { s.x_max = s.x_min; }, &P::x_min},
       {[](PlotSettings& s) { s.y_max = s.y_min; }, &P::y_min},
       {[](PlotSettings& s) { s.z_max = s.z_min; }, &P::z_min},
       {[](PlotSettings& s) { s.t_max = s.t_min; }, &P::t_min},
       {[](PlotSettings& s) { s.t_count = 0; }, &P::t_count},
       {[](PlotSettings& s) { s.u_lines = 0; }, &P::u_lines},
       {[](PlotSettings& s) { s.u_max = s.u_min; }, &P::u_min},
       {[](PlotSettings& s) { s.v_max = s.v_min; }, &P::v_min},
       {[](PlotSettings& s) { s.v_lines = -3; }, &P::v_lines}},
      {[](PlotSettings& s) { s.x_max = -1; },  // reversed limits pass here
       [](PlotSettings& s) { s.y_max = -1; },
       [](PlotSettings& s) { s.z_max = -1; },
       [](PlotSettings& s) { s.t_max = -1; },
       [](PlotSettings& s) { s.t_count = 1; },
       [](PlotSettings& s) { s.u_lines = 1; },
       [](PlotSettings& s) { s.u_max = -1; },
       [](PlotSettings& s) { s.v_max = -1; },
       [](PlotSettings& s) { s.v_lines = 1; }});
}

// Settings of a part that is not drawn may hold values that would otherwise fail. u_lines is the
// exception, being checked even when the surface is off.
TEST(Validate3d, ChecksThatApplyOnlyToWhatIsDrawn) {
  struct Row { const char* what; CoordKind kind; Change change; Stage stage; SettingRef selects = {}; };
  const Row rows[] = {
      {"no curve: t unchecked", CoordKind::rectangular,
       [](PlotSettings& s) { s.draw_curve = false; s.t_max = s.t_min; s.t_count = 0; },
       Stage::form_3d_start},
      {"no surface: u, v unchecked", CoordKind::parametric,
       [](PlotSettings& s) { s.draw_surface = false; s.u_max = s.u_min; s.v_lines = 0; },
       Stage::form_3d_start},
      {"u_lines checked without a surface", CoordKind::parametric,
       [](PlotSettings& s) { s.draw_surface = false; s.u_lines = 0; }, Stage::form_3d_current, &P::u_lines},
      {"rectangular: v unchecked", CoordKind::rectangular,
       [](PlotSettings& s) { s.v_max = s.v_min; s.v_lines = 0; }, Stage::form_3d_start},
      {"rectangular: x reversed", CoordKind::rectangular,
       [](PlotSettings& s) { s.x_min = 1; s.x_max = 0; }, Stage::form_3d_current, &P::x_min},
  };
  for (const Row& row : rows) {
    PlotSettings s = settings_3d(row.kind);
    row.change(s);
    const Checked result = check(s);
    EXPECT_EQ(result.stage, row.stage) << row.what;
    // Rows that plot leave selects empty, so there is no entry to compare for them.
    if (row.stage == Stage::form_3d_current) {
      EXPECT_TRUE(result.selected == row.selects) << row.what;
    }
  }
}

// Counts that are too large are lowered and plotted, while counts below 1 are refused.
TEST(Validate3d, CountsAboveTheirLimitsAreClamped) {
  PlotSettings s = settings_3d(CoordKind::parametric);
  s.t_count = 5000;
  s.u_lines = 200;
  // Just over the limit of 80, so the comparison has to see the fraction.
  s.v_lines = 80.5f;
  const Checked plotted = check(s);
  EXPECT_EQ(plotted.stage, Stage::form_3d_start);
  EXPECT_EQ(plotted.settings.t_count, 1000);
  EXPECT_EQ(plotted.settings.u_lines, 80);
  EXPECT_EQ(plotted.settings.v_lines, 80);

  // Without a curve t_count stays; a rectangular graph leaves v_lines alone.
  PlotSettings r = settings_3d(CoordKind::rectangular);
  r.draw_curve = false;
  r.t_count = 5000;
  r.v_lines = 500;
  const Checked rect = check(r);
  EXPECT_EQ(rect.settings.t_count, 5000);
  EXPECT_EQ(rect.settings.v_lines, 500);
}

// With nothing to draw the program goes back to the opening, but only once the checks have passed.
TEST(Validate3d, NeitherSurfaceNorCurveRestarts) {
  PlotSettings s = settings_3d(CoordKind::parametric);
  s.draw_surface = false;
  s.draw_curve = false;
  EXPECT_EQ(check(s).stage, Stage::opening);
  // The checks come first.
  s.u_lines = 0;
  // u_lines is checked without a surface, so this fault is reported before the restart is
  // considered.
  EXPECT_EQ(check(s).stage, Stage::form_3d_current);
}

TEST(Validate3d, RestartShowsTheWelcomeScreenWithDefaults) {
  ProgramContext ctx;
  // One key each for the welcome and the help screen; the dispatch itself draws nothing here.
  testing::KeyFeeder keys(char_keys("aa"));
  ctx.screen.host = &keys;
  PlotSettings s = settings_3d(CoordKind::rectangular);
  s.draw_surface = false;
  s.draw_curve = false;
  s.f_of_x = "sin x";
  ASSERT_EQ(plot_3d_from_settings(ctx, s), Stage::opening);
  // The dispatch only names the next stage. Running that stage is what shows the opening screens
  // and loads the defaults.
  EXPECT_EQ(run_stage(ctx, Stage::opening), Stage::form_2d_start);
  EXPECT_EQ(ctx.settings.f_of_x, "x");
  EXPECT_EQ(ctx.settings.draw_surface, true);
  // The settings came in with dimension 3, so the restart also leads back to the 2-D form.
  EXPECT_EQ(ctx.settings.dimension, 2);
}

// The limit x_min = 2 lies above x_max = 1 and would be refused, so either other stage shows that
// its answer came first.
TEST(Validate3d, QuitAndReturnToMenuComeBeforeTheChecks) {
  PlotSettings s = settings_3d(CoordKind::rectangular);
  s.x_min = 2;  // unplottable
  s.quit = true;
  const Checked quit = check(s);
  EXPECT_EQ(quit.stage, Stage::ended);
  // The entry starts at 7 in check, so quitting must have moved it to 1, which is f_of_x on the
  // rectangular form.
  EXPECT_TRUE(quit.selected == SettingRef(&P::f_of_x)) << "entry 1";
  // Cleared so that the second dispatch gets as far as the menu answer.
  s.quit = false;
  s.return_to_menu = true;
  const Checked menu = check(s);
  EXPECT_EQ(menu.stage, Stage::opening);
  EXPECT_EQ(menu.settings.return_to_menu, false);
}

// An unreadable text shows its message under the wait line until a key; then
// the form comes back at that text's entry, the colours as they were.
TEST(Validate3d, UnreadableTextWaitsForAKeyAndGoesBackToItsEntry) {
  // The member pointer picks the text to spoil and, later, the setting whose entry must be
  // selected.
  struct Row {
    CoordKind kind;
    std::string PlotSettings::*text;
  };
  // The rows take in surface texts and curve texts of both kinds, each with an entry of its own to
  // return to.
  for (Row row : {Row{CoordKind::parametric, &PlotSettings::f_of_uv}, Row{CoordKind::parametric, &PlotSettings::h_of_uv},
                  Row{CoordKind::parametric, &PlotSettings::g_of_t}, Row{CoordKind::rectangular, &PlotSettings::f_of_x},
                  Row{CoordKind::rectangular, &PlotSettings::h_of_t}}) {
    ProgramContext ctx;
    testing::KeyFeeder keys({char_key('a')});
    ctx.screen.host = &keys;
    PlotSettings s = settings_3d(row.kind);
    // Some rows spoil g_of_t or h_of_t, which matter only when the curve is drawn.
    s.draw_curve = true;
    s.*row.text = "()";
    EXPECT_EQ(plot_3d_from_settings(ctx, s), Stage::form_3d_after_error);
    EXPECT_EQ(keys.used(), 1u) << "one key after the message";
    EXPECT_TRUE(SettingRef::of(form_entry_3d(row.kind, ctx.form.entry)) == SettingRef(row.text));
    ASSERT_TRUE(keys.first_wait);
    // The screen as it was at the message's key wait; ctx.screen has already returned to text
    // mode.
    const Screen& shown = *keys.first_wait;
    EXPECT_EQ(shown.info.mode, 9);
    EXPECT_EQ(text_row(shown, 1).substr(0, 29), "Wait while I think...........");
    EXPECT_EQ(cell_at(shown, 1, 1).fg, 8);
    // The 17 characters of the message, the 2 of the text and a blank make 20.
    EXPECT_EQ(text_row(shown, 2).substr(0, 20), "error in function() ");
    EXPECT_EQ(ctx.screen.info.mode, 0) << "the plot screen is left after the key";
    EXPECT_EQ(ctx.settings.curve_color, s.curve_color) << "no colour step for a graph not drawn";
    EXPECT_EQ(ctx.settings.second_color, s.second_color);
  }
}

TEST(Validate3d, DispatchGoesToThePlotterOfTheKind) {
  // Only the rectangular plotter reads f_of_x; only the parametric one f_of_uv.
  PlotSettings rect = settings_3d(CoordKind::rectangular);
  // Spoils a text that belongs to the other kind; the plot still succeeds because this plotter
  // does not read it.
  rect.f_of_uv = "()";
  EXPECT_EQ(check(rect).stage, Stage::form_3d_start);
  PlotSettings par = settings_3d(CoordKind::parametric);
  par.f_of_x = "()";
  EXPECT_EQ(check(par).stage, Stage::form_3d_start);
  // The same text in the field this plotter does read must fail, which shows that the passes above
  // came from not reading it.
  par.f_of_uv = "()";
  EXPECT_EQ(check(par).stage, Stage::form_3d_after_error);
}

}  // namespace
}  // namespace zylo
