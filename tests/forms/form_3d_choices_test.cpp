// SPDX-License-Identifier: MIT
// RETURN on the choice entries of the 3-D form, the ring of the five kinds of
// graph across both forms, and the settings the two forms share.
#include <gtest/gtest.h>

#include <ostream>

#include "tests/forms/form_run.hpp"

namespace zylo {
namespace {

using testing::cells_colored;
using testing::cells_text;
using testing::ProgramRun;

const std::string kToParametric3d = "<ret><ret><ret>";
const std::string kToRectangular3d = "<ret><ret><ret><ret>";

struct ChoiceCase {
  const char* name;
  std::string to_entry;  // keys from entry 30 of the form
  const Choice* choice;  // the setting it changes
  int row, col;
  std::vector<std::string> values;  // after each RETURN
  std::string to_form = kToParametric3d;
  friend void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }
};

class Form3dChoiceToggle : public ::testing::TestWithParam<ChoiceCase> {};

// Each RETURN stores the next value and shows it selected, the colours back at 11 on 4.
TEST_P(Form3dChoiceToggle, StepsThroughItsValues) {
  const ChoiceCase& c = GetParam();
  std::string script = c.to_form + c.to_entry;
  for (size_t i = 0; i < c.values.size(); ++i) script += "<ret>";
  const ProgramRun run = testing::run_program_script(script);
  const size_t first = run.waits.size() - c.values.size();
  for (size_t i = 0; i < c.values.size(); ++i) {
    const testing::Wait& wait = run.waits[first + i];
    const std::string& value = c.values[i];
    const int width = static_cast<int>(value.size());
    EXPECT_EQ(choice_text(*c.choice, wait.settings), value) << "RETURN " << i + 1;
    EXPECT_EQ(wait.form.field_text, value);
    EXPECT_EQ(cells_text(wait.screen, c.row, c.col, width), value);
    EXPECT_TRUE(cells_colored(wait.screen, c.row, c.col, width, 14, 1));
    EXPECT_TRUE(cells_colored(wait.screen, c.row, c.col + width, 1, 11, 4));
    EXPECT_EQ(wait.screen.fg, 11);
    EXPECT_EQ(wait.screen.bg, 4);
  }
}

std::string downs(int n) {
  std::string keys;
  for (int i = 0; i < n; ++i) keys += "<down>";
  return keys;
}

INSTANTIATE_TEST_SUITE_P(
    Entries, Form3dChoiceToggle,
    ::testing::Values(
        ChoiceCase{"DrawSurface", downs(4), &kDrawSurfaceChoice, 5, 7, {"no ", "yes"}},
        ChoiceCase{"DrawCurve", downs(8), &kDrawCurveChoice, 9, 7, {"no ", "yes"}},
        ChoiceCase{"Notation", downs(9), &kNotationChoice, 10, 65, {"rpn", "aos"}},
        ChoiceCase{"GraphMode", "<up><up><up><up>", &kGraphModeChoice, 23, 30, {"old", "new"}},
        ChoiceCase{"ColorMode", "<up><up><up>", &kColorModeChoice, 24, 34, {"same", "new "}},
        ChoiceCase{"ReturnToMenu", "<up><up>", &kReturnToMenuChoice, 25, 26, {"yes", "no "}},
        ChoiceCase{"Quit", "<up>", &kQuitChoice, 25, 47, {"yes", "no "}},
        ChoiceCase{"RectangularDrawSurface", "<down><down>", &kDrawSurfaceChoice, 5, 7, {"no ", "yes"},
                   kToRectangular3d},
        ChoiceCase{"RectangularGraphMode", "<up><up><up>", &kGraphModeChoice, 23, 30, {"old", "new"},
                   kToRectangular3d}),
    [](const ::testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.name); });

// Entry 10 at row 12: " mode   " in the form colours after the value; back at
// "ega" the curve colours are reset.
TEST(Form3dDisplayMode, ThreeModesAndBackResetTheColours) {
  ProgramRun run;
  run.ctx->settings.dimension = 3;
  run.ctx->settings.curve_color = 3;
  run.ctx->settings.second_color = 14;
  testing::run_stages_script(run, Stage::form_3d_start, downs(10) + "<ret><ret><ret>");
  const size_t n = run.waits.size();
  testing::expect_display_mode_ring(run, 12);
  EXPECT_EQ(run.waits[n - 2].settings.curve_color, 3);
  EXPECT_EQ(run.settings().curve_color, 10);
  EXPECT_EQ(run.settings().second_color, 15);
}

// RETURN on entries that hold no choice changes nothing.
TEST(Form3dChoiceToggle, ReturnOnTextsNumbersAndCountsDoesNothing) {
  for (int entry : {1, 5, 11, 22, 23, 25}) {
    const ProgramRun run = testing::run_program_script(kToParametric3d + downs(entry) + "<ret>");
    EXPECT_EQ(run.form().entry, entry);
    EXPECT_TRUE(testing::same_cells(run.screen(), run.waits[run.waits.size() - 2].screen)) << entry;
  }
}

struct RingStop {
  int dimension;
  CoordKind kind;
  const char* title;  // row 1
  int entry;          // selected
};

// RETURN on the coordinate-system entry, five times from the default form:
// each stop is its form redrawn with that entry selected, and every other
// setting is kept all the way round.
TEST(KindRing, AroundTheFiveKindsOfGraph) {
  const std::string title2 = std::string(15, ' ') + "Coordinate system is 2-dimensional ";
  const std::string title3 = std::string(15, ' ') + "Coordinate system is 3-dimensional ";
  const RingStop stops[] = {
      {2, CoordKind::rectangular, "2rectangular", 1}, {2, CoordKind::polar, "2polar      ", 1},
      {3, CoordKind::parametric, "3parametric ", 30}, {3, CoordKind::rectangular, "3rectangular", 30},
      {2, CoordKind::parametric, "2parametric ", 1},
  };
  // Some values changed first: a curve function, x_max, the notation, the colour answer.
  const ProgramRun run = testing::run_program_script(
      "<down>sin t<down><down><down><down><down>5<up><up><up><ret><up><up><up><up><up><up><ret>"
      "<down><down><down><ret><ret><ret><ret><ret>");
  const size_t first = run.waits.size() - 5;
  const PlotSettings before = run.waits[first - 1].settings;
  ASSERT_EQ(before.f_of_t, "sin t");
  ASSERT_EQ(before.x_max, 5);
  ASSERT_EQ(before.notation, Notation::postfix);
  ASSERT_EQ(before.color_mode, ColorMode::same);
  ASSERT_EQ(run.waits[first - 1].form.entry, 1);
  for (size_t i = 0; i < 5; ++i) {
    const testing::Wait& wait = run.waits[first + i];
    const RingStop& stop = stops[i];
    const std::string name = stop.title + 1;
    EXPECT_EQ(wait.settings.dimension, stop.dimension) << "stop " << i + 1;
    EXPECT_EQ(wait.settings.coord_kind, stop.kind);
    EXPECT_EQ(choice_text(kCoordKindChoice, wait.settings), name);
    EXPECT_EQ(text_row(wait.screen, 1), (stop.title[0] == '2' ? title2 : title3) + name + std::string(19, ' '));
    EXPECT_EQ(wait.form.entry, stop.entry);
    EXPECT_TRUE(cells_colored(wait.screen, 1, 51, 11, 14, 1));
    EXPECT_EQ(wait.screen.info.mode, 0);
    EXPECT_EQ(wait.settings.f_of_t, "sin t");
    EXPECT_EQ(wait.settings.x_max, 5);
    EXPECT_EQ(wait.settings.notation, Notation::postfix);
    EXPECT_EQ(wait.settings.color_mode, ColorMode::same);
    EXPECT_EQ(wait.settings.edit_mode, before.edit_mode);
    EXPECT_EQ(wait.settings.t_count, before.t_count);
  }
  // Back on the 2-D parametric form: the values as they were typed.
  const Screen& back = run.screen();
  EXPECT_EQ(cells_text(back, 3, 1, 27), "Curve      x = f(t) = sin t");
  EXPECT_EQ(cells_text(back, 8, 30, 10), "max x =  5");
  EXPECT_EQ(cells_text(back, 5, 65, 9), "rpn logic");
  EXPECT_EQ(cells_text(back, 22, 34, 4), "same");
}

// Values typed on one form show on the other: the limits and the curve texts
// both forms have, and the rectangular surface that is the 2-D y = f(x).
TEST(SharedSettings, ValuesTypedOnOneFormShowOnTheOther) {
  // 2-D parametric: x_max 7 and y = g(t) "cos t"; to the 3-D form; there
  // x = f(t) "t/2", z = f(x,y) "x*y" on the rectangular surface; round to 2-D.
  const ProgramRun run = testing::run_program_script(
      "<down><down>cos t<down><down><down><down>7<up><up><up><up><up><up>"
      "<ret><ret><ret>" +
      downs(5) + "t/2<up><up><up><up><up>" +
      "<ret><down>x*y<up><ret><ret>");
  const size_t n = run.waits.size();
  size_t first_3d = 0;
  while (first_3d < n && run.waits[first_3d].settings.dimension != 3) ++first_3d;
  ASSERT_LT(first_3d, n);
  const testing::Wait& on_3d = run.waits[first_3d];
  ASSERT_EQ(on_3d.settings.dimension, 3);
  ASSERT_EQ(on_3d.form.entry, 30);
  EXPECT_EQ(cells_text(on_3d.screen, 11, 30, 10), "max x =  7");
  EXPECT_EQ(cells_text(on_3d.screen, 8, 1, 27), " function: y = g(t) = cos t");

  const testing::Wait& back_2d = run.waits[n - 2];
  ASSERT_EQ(back_2d.settings.dimension, 2);
  ASSERT_EQ(back_2d.settings.coord_kind, CoordKind::parametric);
  EXPECT_EQ(cells_text(back_2d.screen, 3, 1, 25), "Curve      x = f(t) = t/2");
  EXPECT_EQ(cells_text(back_2d.screen, 4, 1, 27), " function: y = g(t) = cos t");
  EXPECT_EQ(cells_text(back_2d.screen, 8, 30, 10), "max x =  7");

  const Screen& rect_2d = run.screen();
  EXPECT_EQ(run.settings().coord_kind, CoordKind::rectangular);
  EXPECT_EQ(cells_text(rect_2d, 4, 1, 25), " function: y = f(x) = x*y");
}

}  // namespace
}  // namespace zylo
