// SPDX-License-Identifier: MIT
// ESC on the 2-D form: quit, restart, the checks in their order, the display
// mode and palette, the colour step, translation and the start of the plot.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "forms/dispatch.hpp"
#include "forms/dispatch_2d.hpp"
#include "forms/dispatch_2d.hpp"
#include "forms/dispatch_3d.hpp"
#include "forms/form_2d.hpp"
#include "forms/form_3d.hpp"
#include "forms/form_2d_layout.hpp"
#include "plot2d/plot2d_support.hpp"
#include "screen/draw.hpp"

namespace zylo::testing {
namespace {

using P = PlotSettings;

// The defaults of PlotSettings with another coordinate kind. They pass the checks for each 2-D
// kind, so a test only has to change the field it is about.
PlotSettings settings_2d(CoordKind kind) {
  PlotSettings s;
  s.coord_kind = kind;
  return s;
}

// One ESC on the settings in a program whose form has entry 5 selected. The
// screen as it was when the plot waited for its key, if it did.
struct Dispatched {
  // Held by pointer, so returning a Dispatched moves the pointer and the context keeps its
  // address.
  std::unique_ptr<ProgramContext> ctx = std::make_unique<ProgramContext>();
  Stage stage = Stage::ended;
  // Null when the dispatch ended without waiting for a key, as it does when a check fails.
  std::unique_ptr<Screen> shown;
};

// Runs one dispatch in the program that run already holds. Calling it again with the same run
// keeps the colours and the saved picture of the plot before, which the tests of successive plots
// rely on.
void dispatch_on(Dispatched& run, const PlotSettings& s) {
  SnapshotHost host;
  run.ctx->screen.host = &host;
  // Entry 5 and ESC are starting values that the outcomes replace: quitting and restarting select
  // entry 1, and a failed check clears the key.
  run.ctx->form.entry = 5;
  run.ctx->form.last_key = Key::esc;
  run.stage = plot_2d_from_settings(*run.ctx, s);
  // The host is a local object, so the context must not keep its address after the return.
  run.ctx->screen.host = nullptr;
  // Replaces the picture of an earlier dispatch; a test that compares two pictures has to copy the
  // first one before it dispatches again.
  run.shown = std::move(host.snapshot);
}

// Dispatches in a fresh program, so nothing is saved from an earlier plot.
Dispatched dispatch(const PlotSettings& s) {
  Dispatched run;
  dispatch_on(run, s);
  return run;
}

// One change to the default settings of a kind, and the setting whose entry the form must then
// select.
struct CheckCase {
  const char* what;
  CoordKind kind;
  std::function<void(PlotSettings&)> change;
  SettingRef selects;  // none: the checks pass and the graph is drawn
};

const CheckCase kCheckCases[] = {
    {"polar radius 0 before pixel step 0", CoordKind::polar, [](PlotSettings& s) { s.y_max = 0; s.pixel_step = 0; }, &P::y_max},
    {"polar negative radius", CoordKind::polar, [](PlotSettings& s) { s.y_max = -1; s.t_max = s.t_min; }, &P::y_max},
    {"polar pixel step 0", CoordKind::polar, [](PlotSettings& s) { s.pixel_step = 0; }, &P::pixel_step},
    {"polar pixel step 2880.5", CoordKind::polar, [](PlotSettings& s) { s.pixel_step = 2880.5; }, &P::pixel_step},
    {"polar pixel step 2880", CoordKind::polar, [](PlotSettings& s) { s.pixel_step = 2880; }, {}},
    {"polar pixel step before t", CoordKind::polar, [](PlotSettings& s) { s.pixel_step = -3; s.t_max = 0; }, &P::pixel_step},
    {"polar equal t", CoordKind::polar, [](PlotSettings& s) { s.t_min = s.t_max = 2; }, &P::t_min},
    {"polar ignores x", CoordKind::polar, [](PlotSettings& s) { s.x_min = s.x_max = 1; }, {}},
    {"rectangular equal x before y", CoordKind::rectangular, [](PlotSettings& s) { s.x_max = 0; s.y_max = 0; }, &P::x_min},
    {"rectangular equal y", CoordKind::rectangular, [](PlotSettings& s) { s.y_min = s.y_max = -4; }, &P::y_min},
    {"rectangular pixel step 0", CoordKind::rectangular, [](PlotSettings& s) { s.pixel_step = 0; }, &P::pixel_step},
    {"rectangular pixel step 320.5", CoordKind::rectangular, [](PlotSettings& s) { s.pixel_step = 320.5; }, &P::pixel_step},
    {"rectangular pixel step 320", CoordKind::rectangular, [](PlotSettings& s) { s.pixel_step = 320; }, {}},
    {"rectangular pixel step 0.5", CoordKind::rectangular, [](PlotSettings& s) { s.pixel_step = 0.5; }, {}},
    {"rectangular ignores t", CoordKind::rectangular, [](PlotSettings& s) { s.t_min = s.t_max; s.t_count = 0; }, {}},
    {"rectangular reversed limits", CoordKind::rectangular, [](PlotSettings& s) { s.x_min = 1; s.x_max = 0; s.y_min = 1; s.y_max = 0; }, {}},
    {"parametric equal x", CoordKind::parametric, [](PlotSettings& s) { s.x_min = s.x_max; s.t_count = 0; }, &P::x_min},
    {"parametric equal y", CoordKind::parametric, [](PlotSettings& s) { s.y_min = s.y_max; s.t_max = 0; }, &P::y_min},
    {"parametric equal t", CoordKind::parametric, [](PlotSettings& s) { s.t_max = 0; s.t_count = 0; }, &P::t_min},
    {"parametric t_count 0", CoordKind::parametric, [](PlotSettings& s) { s.t_count = 0; }, &P::t_count},
    {"parametric t_count -5", CoordKind::parametric, [](PlotSettings& s) { s.t_count = -5; }, &P::t_count},
    {"parametric ignores the pixel step", CoordKind::parametric, [](PlotSettings& s) { s.pixel_step = 0; }, {}},
    {"parametric reversed t", CoordKind::parametric, [](PlotSettings& s) { s.t_min = 1; s.t_max = 0; }, {}},
};

TEST(Validate2d, FirstFailingCheckSelectsItsEntryAndChangesNothingElse) {
  for (const CheckCase& c : kCheckCases) {
    PlotSettings s = settings_2d(c.kind);
    c.change(s);
    const Dispatched run = dispatch(s);
    const ProgramContext& ctx = *run.ctx;
    // An empty reference marks a row that passes: the plot is drawn, waits for its key in a
    // graphics mode, and the form starts anew.
    if (c.selects == SettingRef{}) {
      EXPECT_EQ(run.stage, Stage::form_2d_start) << c.what;
      EXPECT_TRUE(run.shown && run.shown->info.graphics) << c.what;
      continue;
    }
    EXPECT_EQ(run.stage, Stage::form_2d_current) << c.what;
    // The entry number is turned back into its setting through the layout of the kind, so the
    // table needs no entry numbers.
    EXPECT_TRUE(SettingRef::of(form_entry_2d(c.kind, ctx.form.entry)) == c.selects) << c.what;
    EXPECT_EQ(ctx.form.last_key, Key::none) << c.what;
    EXPECT_EQ(ctx.screen.info.mode, 0) << "no mode switch: " << c.what;
    EXPECT_FALSE(run.shown) << "no key waited for: " << c.what;
    // The colour step and the limit on t_count belong to a plot that goes ahead, so a refused form
    // must show the values it came with.
    EXPECT_EQ(ctx.settings.curve_color, s.curve_color) << c.what;
    EXPECT_EQ(ctx.settings.second_color, s.second_color) << c.what;
    EXPECT_EQ(ctx.settings.t_count, s.t_count) << c.what;
  }
}

// Both faults are there at first. With the radius repaired, the same settings get as far as the
// pixel step, so each ESC reports one fault.
TEST(Validate2d, FixingThePolarRadiusSelectsThePixelStepNext) {
  PlotSettings s = settings_2d(CoordKind::polar);
  s.y_max = 0;
  s.pixel_step = 0;
  EXPECT_EQ(dispatch(s).ctx->form.entry, entry_of_setting(kNumbering2d, CoordKind::polar, &P::y_max));
  s.y_max = 1;
  EXPECT_EQ(dispatch(s).ctx->form.entry, entry_of_setting(kNumbering2d, CoordKind::polar, &P::pixel_step));
}

// Quit, the return to the menu and equal x limits are all set at once, and quit has to win over
// the other two.
TEST(Validate2d, QuitEndsWithoutLookingAtTheChecks) {
  PlotSettings s = settings_2d(CoordKind::rectangular);
  s.quit = true;
  s.return_to_menu = true;
  s.x_max = s.x_min;
  Dispatched run;
  // Starts in a graphics mode; otherwise the mode 0 expected below would hold even if quitting did
  // not switch the screen.
  set_screen_mode(run.ctx->screen, 9);
  dispatch_on(run, s);
  EXPECT_EQ(run.stage, Stage::ended);
  EXPECT_EQ(run.ctx->form.entry, 1);
  EXPECT_EQ(run.ctx->screen.info.mode, 0);
  EXPECT_EQ(run.ctx->settings.return_to_menu, true) << "the quit answer is looked at first";
}

// The radius of 0 would fail its check, so reaching the opening stage shows that the menu answer
// is looked at before the checks.
TEST(Validate2d, ReturnToOpeningMenuRestartsWithTheAnswerSetBack) {
  PlotSettings s = settings_2d(CoordKind::polar);
  s.return_to_menu = true;
  s.y_max = 0;
  const Dispatched run = dispatch(s);
  EXPECT_EQ(run.stage, Stage::opening);
  EXPECT_EQ(run.ctx->settings.return_to_menu, false);
  EXPECT_EQ(run.ctx->form.entry, 1);
}

// Above the limit t_count is cut to 1000 and the plot goes ahead, unlike a count of 0 or -5, which
// sends the user back to its entry.
TEST(Validate2d, TooManyTValuesPlotWithAThousand) {
  PlotSettings s = settings_2d(CoordKind::parametric);
  s.t_count = 5000;
  s.notation = Notation::postfix;
  s.f_of_t = "t";
  s.g_of_t = "1 +";  // counts: the stack carries over, and f pushes t each time
  const Dispatched run = dispatch(s);
  EXPECT_EQ(run.stage, Stage::form_2d_start);
  EXPECT_EQ(run.ctx->settings.t_count, 1000);
  // A step worked out from the 5000 asked for would cover only 1000/5000 = 0.2 of the range from 0
  // to 1, so the step has to come from the reduced count.
  EXPECT_GT(run.ctx->functions.vars.t, 0.99) << "steps of 1/1000 reach the end of the range";
}

// A display kind and the number of the screen mode its plot must run in.
struct DisplayRow {
  DisplayKind display_mode;
  int mode;
};

TEST(Validate2d, DisplayModeAndGeometryTakeEffect) {
  for (DisplayRow row : {DisplayRow{DisplayKind::ega, 9}, DisplayRow{DisplayKind::cga_lo, 1},
                         DisplayRow{DisplayKind::cga_hi, 2}}) {
    PlotSettings s = settings_2d(CoordKind::rectangular);
    s.display_mode = row.display_mode;
    const Dispatched run = dispatch(s);
    ASSERT_TRUE(run.shown);
    // Read from the snapshot taken at the key wait, because the live screen is back in text mode
    // once the dispatch returns.
    EXPECT_EQ(run.shown->info.mode, row.mode);
    const DisplayGeometry expected = display_mode_of(row.display_mode).geometry;
    // Pixel rows count from 0, so the last one is the height less 1.
    EXPECT_EQ(run.shown->info.height_px - 1, expected.last_row);
    EXPECT_EQ(pixel_at(*run.shown, 0, 0), expected.axis_color) << "the frame in the axis colour";
    EXPECT_EQ(run.ctx->screen.info.mode, 0) << "back in text mode after the key";
  }
}

TEST(Validate2d, EgaPlotsUseTheirOwnPalette) {
  const Dispatched run = dispatch(settings_2d(CoordKind::polar));
  ASSERT_TRUE(run.shown);
  // Indexed by attribute, so the order of the numbers matters as much as their values.
  const std::array<int, 16> palette = {0, 4, 16, 1, 5, 20, 56, 7, 36, 60, 38, 54, 50, 11, 61, 63};
  for (int attribute = 0; attribute < 16; ++attribute) EXPECT_EQ(run.shown->palette[attribute], palette[attribute]);
}

// An unreadable function stops the plot right after the wait line has been written, and the
// message's key wait captures the screen at that point.
TEST(Validate2d, WaitLineStandsOnRowOneInTheColoursOfTheNewScreen) {
  struct Row {
    CoordKind kind;
    DisplayKind display_mode;
  };
  for (Row row : {Row{CoordKind::rectangular, DisplayKind::ega}, Row{CoordKind::polar, DisplayKind::cga_lo},
                  Row{CoordKind::parametric, DisplayKind::ega}}) {
    PlotSettings s = settings_2d(row.kind);
    s.display_mode = row.display_mode;
    // Rectangular graphs read f_of_x and the other two kinds f_of_t, so spoiling both serves all
    // the rows.
    s.f_of_x = s.f_of_t = "x)";  // the infix reader cannot read it: the screen stays as it is
    const Dispatched run = dispatch(s);
    ASSERT_TRUE(run.shown) << "the message waits for a key";
    const Screen& screen = *run.shown;
    EXPECT_EQ(run.stage, Stage::form_2d_after_error);
    EXPECT_EQ(text_row(screen, 1).substr(0, 29), "Wait while I think...........");
    // The message runs straight into the text: 17 characters, then the 2 of the function, then a
    // blank make 20.
    EXPECT_EQ(text_row(screen, 2).substr(0, 20), "error in functionx) ");
    if (row.display_mode == DisplayKind::ega) {
      EXPECT_EQ(cell_at(screen, 1, 1).fg, 8);
      // A plot that gets drawn has 0 here, as the palette test above expects, so 32 belongs to the
      // time before the drawing.
      EXPECT_EQ(screen.palette[0], 32) << "background colour 32";
    }
  }
}

// The message waits for a key; then the form comes back at the entry of the
// text that could not be read, the colours as they were.
TEST(Validate2d, UnreadableFunctionGoesBackToItsEntry) {
  // The member pointer names both the text to spoil and the setting whose entry must come back
  // selected.
  struct Row {
    CoordKind kind;
    std::string PlotSettings::*text;
  };
  // The parametric kind appears twice because its two texts have entries of their own, and the
  // form must return to the one that failed.
  for (Row row : {Row{CoordKind::rectangular, &PlotSettings::f_of_x}, Row{CoordKind::polar, &PlotSettings::f_of_t},
                  Row{CoordKind::parametric, &PlotSettings::f_of_t}, Row{CoordKind::parametric, &PlotSettings::g_of_t}}) {
    PlotSettings s = settings_2d(row.kind);
    s.*row.text = "()";
    s.color_mode = ColorMode::same;
    const Dispatched run = dispatch(s);
    EXPECT_EQ(run.stage, Stage::form_2d_after_error);
    EXPECT_TRUE(SettingRef::of(form_entry_2d(row.kind, run.ctx->form.entry)) == SettingRef(row.text));
    ASSERT_TRUE(run.shown);
    EXPECT_EQ(text_row(*run.shown, 2).substr(0, 20), "error in function() ");
    EXPECT_EQ(run.ctx->settings.*row.text, "()");
    EXPECT_EQ(run.ctx->settings.curve_color, s.curve_color) << "no colour step for a graph not drawn";
    EXPECT_EQ(run.ctx->settings.second_color, s.second_color);
  }
}

// An empty text is not an error: the stage is that of a drawn graph, and the caption shows only
// blanks after the equals sign.
TEST(Validate2d, EmptyFunctionTextGoesAsASingleBlank) {
  PlotSettings s = settings_2d(CoordKind::rectangular);
  s.f_of_x = "";
  const Dispatched run = dispatch(s);
  EXPECT_EQ(run.stage, Stage::form_2d_start);
  ASSERT_TRUE(run.shown);
  EXPECT_EQ(text_row(*run.shown, 23).substr(0, 9), "f(x) =   ");
}

TEST(Validate2d, PostfixNotationIsPassedOn) {
  PlotSettings s = settings_2d(CoordKind::rectangular);
  s.notation = Notation::postfix;
  s.f_of_x = "x 0.5 *";
  const Dispatched run = dispatch(s);
  // Read as postfix, x = 1 at the right end of the default range gives 1 * 0.5 = 0.5.
  EXPECT_EQ(run.ctx->functions.vars.v, 0.5);
}

// Successive plots in one program; the colours each curve was drawn in.
std::vector<int> curve_colors(std::vector<ColorMode> color_modes, PlotSettings s, std::vector<float>* seconds = nullptr) {
  // One program for the whole sequence, since each colour follows from the one before.
  Dispatched run;
  std::vector<int> colors;
  for (const ColorMode mode : color_modes) {
    s.color_mode = mode;
    // The settings passed in are the ones plotted, so the colours the last plot left must be
    // copied into them. Without this each plot would step from the same starting colour.
    s.curve_color = run.ctx->settings.curve_color;
    s.second_color = run.ctx->settings.second_color;
    dispatch_on(run, s);
    colors.push_back(static_cast<int>(run.ctx->settings.curve_color));
    // Counts pixels in the snapshot, so the colour in the settings must also be the one on the
    // screen.
    EXPECT_GT(count_color(*run.shown, colors.back()), 100);
    if (seconds) seconds->push_back(run.ctx->settings.second_color);
  }
  return colors;
}

// From the defaults 10 and 15, new colours give 11, 12, 13 for the curve while the second colour
// alternates 14, 15, 14. Keeping the colour on the first plot draws in 10 itself.
TEST(Validate2d, NewColourStepsOnAndSameColourRepeats) {
  std::vector<float> seconds;
  EXPECT_EQ(curve_colors({ColorMode::new_color, ColorMode::new_color, ColorMode::new_color}, settings_2d(CoordKind::rectangular), &seconds),
            (std::vector<int>{11, 12, 13}));
  EXPECT_EQ(seconds, (std::vector<float>{14, 15, 14}));
  EXPECT_EQ(curve_colors({ColorMode::same, ColorMode::new_color, ColorMode::same, ColorMode::same}, settings_2d(CoordKind::polar)),
            (std::vector<int>{10, 11, 11, 11}));
  PlotSettings cga = settings_2d(CoordKind::parametric);
  cga.display_mode = DisplayKind::cga_lo;
  // The colour 10 carried in from the defaults is no use as a starting point here: the curve
  // begins at 1, goes to 2 and comes back to 1.
  EXPECT_EQ(curve_colors({ColorMode::new_color, ColorMode::new_color, ColorMode::new_color}, cga), (std::vector<int>{1, 2, 1}));
}

TEST(Validate2d, DrawingOverTheOldGraphKeepsTheOldCurveAndLabels) {
  Dispatched run;
  PlotSettings s = settings_2d(CoordKind::rectangular);
  s.f_of_x = "x";
  dispatch_on(run, s);
  // A copy, because the next dispatch replaces run.shown.
  const Screen first = *run.shown;
  // Brings along the stepped colours, so the first curve is 11 and the second will be 12.
  s = run.ctx->settings;
  s.graph_mode = GraphMode::over_old;
  s.f_of_x = "1 - x";
  s.x_max = 5;  // not shown: the old labels come back with the picture
  dispatch_on(run, s);
  const Screen& second = *run.shown;
  EXPECT_TRUE(run.ctx->request.over_old_graph);
  // Everything above the caption row is the old picture plus the new curve.
  for (int y = 0; y < 22 * 14; ++y) {
    // The bound of 22 * 14 covers text rows 1 to 22 at 14 pixel lines each; the caption in row 23
    // changes with the function and is left out.
    for (int x = 0; x < 640; ++x) {
      const int old_pixel = pixel_at(first, x, y), new_pixel = pixel_at(second, x, y);
      // Colour 12 is the new curve, which may cover old pixels; any other pixel must be as it was.
      if (new_pixel != 12) {
        ASSERT_EQ(new_pixel, old_pixel) << x << "," << y;
      }
    }
  }
  EXPECT_GT(count_color(second, 12), 300);
  EXPECT_GT(count_color(second, 11), 300);
  // The old labels return as pixels only, so the character grid stays blank where a fresh frame
  // writes its labels.
  EXPECT_EQ(text_row(second, 13), std::string(80, ' ')) << "no labels were written this time";
  EXPECT_EQ(text_row(second, 23).substr(0, 14), "f(x) = 1 - x  ");
}

// With no picture to bring back, the plot draws its own frame and labels, yet the request to draw
// over the old graph stays set.
TEST(Validate2d, OldGraphWithNothingSavedStartsAFreshFrame) {
  PlotSettings s = settings_2d(CoordKind::polar);
  s.graph_mode = GraphMode::over_old;
  const Dispatched run = dispatch(s);
  ASSERT_TRUE(run.shown);
  EXPECT_EQ(text_row(*run.shown, 12).substr(65, 8), "  1.0000");
  EXPECT_EQ(pixel_at(*run.shown, 5, 160), 8);
  EXPECT_EQ(run.ctx->settings.graph_mode, GraphMode::over_old);
  EXPECT_TRUE(run.ctx->request.over_old_graph);
  EXPECT_EQ(run.stage, Stage::form_2d_start);
}

// The first plot saves a picture in mode 1, which does not fit the mode 9 screen of the second, so
// it must not be put back.
TEST(Validate2d, OldGraphSavedInAnotherModeStartsAFreshFrame) {
  Dispatched run;
  PlotSettings s = settings_2d(CoordKind::rectangular);
  s.display_mode = DisplayKind::cga_lo;
  dispatch_on(run, s);
  s.display_mode = DisplayKind::ega;
  s.graph_mode = GraphMode::over_old;
  dispatch_on(run, s);
  ASSERT_TRUE(run.shown);
  EXPECT_EQ(run.shown->info.mode, 9);
  EXPECT_EQ(text_row(*run.shown, 13).substr(69, 8), "  1.0000");
  // The region is the single pixel row 0, so 640 means the edge runs unbroken across the full
  // width.
  EXPECT_EQ(count_color(*run.shown, 8, 0, 0, 639, 0), 640) << "the top edge of a fresh frame";
  EXPECT_EQ(run.ctx->saved_picture.top.mode, 9) << "replaced by the new picture";
}

// The saved picture is built by hand on a separate screen, in two bands whose split differs from
// what a 2-D plot would need to assume. One point lies in each band, so both have to land in the
// right place.
TEST(Validate2d, OldGraphOfAThreeDimensionalPlotComesBackAtItsOwnRows) {
  Dispatched run;
  // Bands as a 3-D plot saves them: columns 0 to 480, split at row 175.
  Screen drawn;
  set_screen_mode(drawn, 9);
  draw_point(drawn, 100, 50, 13);
  draw_point(drawn, 200, 300, 14);
  save_region(drawn, 0, 0, 480, 174, run.ctx->saved_picture.top);
  save_region(drawn, 0, 175, 480, 349, run.ctx->saved_picture.bottom);
  run.ctx->saved_picture.bottom_row = 175;
  PlotSettings s = settings_2d(CoordKind::parametric);
  s.graph_mode = GraphMode::over_old;
  dispatch_on(run, s);
  ASSERT_TRUE(run.shown);
  EXPECT_EQ(pixel_at(*run.shown, 100, 50), 13);
  EXPECT_EQ(pixel_at(*run.shown, 200, 300), 14);
  // A fresh frame has colour 8 at this point, as the test with nothing saved expects for a polar
  // graph.
  EXPECT_EQ(pixel_at(*run.shown, 5, 160), 0) << "no frame drawn over it";
}

}  // namespace
}  // namespace zylo::testing
