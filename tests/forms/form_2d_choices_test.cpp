// SPDX-License-Identifier: MIT
// RETURN on the choice entries of the 2-D form, and the ring of kinds of graph.
#include <gtest/gtest.h>

#include <ostream>

#include "tests/forms/form_run.hpp"

namespace zylo {
namespace {

using testing::cells_colored;
using testing::cells_text;
using testing::ProgramRun;

struct ChoiceCase {
  const char* name;
  const char* to_entry;  // keys from the default form
  const Choice* choice;  // the setting it changes
  int row, col;
  std::vector<std::string> values;  // after each RETURN
  friend void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }
};

class ChoiceToggle : public ::testing::TestWithParam<ChoiceCase> {};

// Each RETURN stores the next value and shows it selected at the entry.
TEST_P(ChoiceToggle, StepsThroughItsValues) {
  const ChoiceCase& c = GetParam();
  std::string script = c.to_entry;
  for (size_t i = 0; i < c.values.size(); ++i) script += "<ret>";
  const ProgramRun run = testing::run_program_script(script);
  const size_t first = run.waits.size() - c.values.size();
  for (size_t i = 0; i < c.values.size(); ++i) {
    const testing::Wait& wait = run.waits[first + i];
    const std::string& value = c.values[i];
    EXPECT_EQ(choice_text(*c.choice, wait.settings), value) << "RETURN " << i + 1;
    EXPECT_EQ(wait.form.field_text, value);
    EXPECT_EQ(cells_text(wait.screen, c.row, c.col, static_cast<int>(value.size())), value);
    EXPECT_TRUE(cells_colored(wait.screen, c.row, c.col, static_cast<int>(value.size()), 14, 1));
    EXPECT_EQ(wait.screen.fg, 11);
    EXPECT_EQ(wait.screen.bg, 4);
  }
}

const std::string kPolar = "<ret><ret>";

INSTANTIATE_TEST_SUITE_P(
    Entries, ChoiceToggle,
    ::testing::Values(
        ChoiceCase{"Notation", "<down><down><down>", &kNotationChoice, 5, 65, {"rpn", "aos"}},
        ChoiceCase{"GraphMode", "<up><up><up><up>", &kGraphModeChoice, 21, 30, {"old", "new"}},
        ChoiceCase{"ColorMode", "<up><up><up>", &kColorModeChoice, 22, 34, {"same", "new "}},
        ChoiceCase{"ReturnToMenu", "<up><up>", &kReturnToMenuChoice, 23, 26, {"yes", "no "}},
        ChoiceCase{"Quit", "<up>", &kQuitChoice, 23, 52, {"yes", "no "}},
        ChoiceCase{"PolarCircles", "<ret><ret><up><up><up><up><up>", &kDrawCirclesChoice, 14, 26,
                   {"no ", "yes"}}),
    [](const ::testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.name); });

TEST(ChoiceToggleDisplay, ThreeModesAndBackResetTheColours) {
  ProgramRun run;
  run.ctx->settings.curve_color = 3;
  run.ctx->settings.second_color = 14;
  testing::run_stages_script(run, Stage::form_2d_start, "<down><down><down><down><ret><ret><ret>");
  const size_t n = run.waits.size();
  testing::expect_display_mode_ring(run, 7);
  EXPECT_EQ(run.waits[n - 2].settings.curve_color, 3);  // untouched until "ega" comes back
  EXPECT_EQ(run.settings().display_mode, DisplayKind::ega);
  EXPECT_EQ(run.settings().curve_color, 10);
  EXPECT_EQ(run.settings().second_color, 15);
}

TEST(ChoiceToggle, ReturnOnEntryTwelveOfAParametricGraphDoesNothing) {
  const ProgramRun run = testing::run_program_script("<up><up><up><up><up><ret>");
  EXPECT_EQ(run.form().entry, 12);
  EXPECT_TRUE(testing::same_cells(run.screen(), run.waits[run.waits.size() - 2].screen));
  EXPECT_EQ(run.settings().draw_circles, true);
}

// RETURN on entry 1 redraws the form for the next kind; after polar comes the 3-D form.
TEST(KindRing, ThroughTheThreeKindsToTheThreeDimensionalForm) {
  const ProgramRun run = testing::run_program_script("<down>sin t<up><ret><ret><ret>");
  const size_t n = run.waits.size();
  const testing::Wait& rect = run.waits[n - 3];
  EXPECT_EQ(rect.settings.coord_kind, CoordKind::rectangular);
  EXPECT_EQ(cells_text(rect.screen, 1, 51, 11), "rectangular");
  EXPECT_EQ(rect.form.entry, 1);
  EXPECT_TRUE(cells_colored(rect.screen, 1, 51, 11, 14, 1));
  const testing::Wait& polar = run.waits[n - 2];
  EXPECT_EQ(polar.settings.coord_kind, CoordKind::polar);
  EXPECT_EQ(cells_text(polar.screen, 4, 1, 27), " function: r = f(t) = sin t");  // the same f(t)
  const PlotSettings& p = run.settings();
  EXPECT_EQ(p.dimension, 3);
  EXPECT_EQ(p.coord_kind, CoordKind::parametric);
  EXPECT_EQ(p.f_of_t, "sin t");
  EXPECT_EQ(run.screen().info.mode, 0);
}

// Through the two 3-D kinds and back: the 3-D form shows the answer given on
// the 2-D form, and the 2-D form comes back with it and entry 1 selected.
TEST(KindRing, ThroughTheThreeDimensionalFormKeepsTheSettings) {
  const ProgramRun run = testing::run_program_script("<up><up><ret><down><down><ret><ret><ret><ret><ret>");
  const testing::Wait& on_3d = run.waits[run.waits.size() - 3];
  EXPECT_EQ(on_3d.settings.dimension, 3);
  EXPECT_EQ(cells_text(on_3d.screen, 1, 37, 25), "3-dimensional parametric ");
  EXPECT_EQ(cells_text(on_3d.screen, 25, 26, 3), "yes");
  const PlotSettings& p = run.settings();
  EXPECT_EQ(p.dimension, 2);
  EXPECT_EQ(p.coord_kind, CoordKind::parametric);
  EXPECT_EQ(p.return_to_menu, true);
  EXPECT_EQ(run.form().entry, 1);
  EXPECT_EQ(cells_text(run.screen(), 1, 51, 11), "parametric ");
  EXPECT_EQ(cells_text(run.screen(), 23, 26, 3), "yes");
}

}  // namespace
}  // namespace zylo
