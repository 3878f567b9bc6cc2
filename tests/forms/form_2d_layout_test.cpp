// SPDX-License-Identifier: MIT
// The drawing of the two-dimensional form for each kind of graph.
#include <gtest/gtest.h>

#include "tests/forms/form_run.hpp"

namespace zylo {
namespace {

using testing::cells_colored;
using testing::cells_text;
using testing::expect_grid;
using testing::Placement;
using testing::ProgramRun;
using testing::Wait;

// Draws the form for each kind of graph and compares its texts and colours with lists of
// placements, each a row, a column and a text. The texts shared by the kinds come from one list,
// and each test adds the lines of its own kind. The last two tests set long numbers before the run
// starts and then walk to their entries, to show how the first drawing differs from the cut text
// of a selected field.
const std::string kTitle = std::string(15, ' ') + "Coordinate system is 2-dimensional ";

// The texts every kind shares: title, fixed lines, column 65, help panel.
std::vector<Placement> common_placements(const std::string& name) {
  // A choice is padded to the width of its longest value, hence the blank after "new" where "same"
  // is possible and after "no" where "yes" is. The kind's name is passed in already padded to the
  // eleven characters of "rectangular".
  return {
      {1, 1, kTitle + name},
      {5, 65, "aos logic"},
      {6, 65, "insert mode"},
      {7, 65, "ega mode"},
      {10, 55, "Use up and down cursor"},
      {11, 55, "keys to move between en-"},
      {12, 55, "tries.  Typing then pro-"},
      {13, 55, "duces new entry.  Use"},
      {14, 55, "left and right keys to"},
      {15, 55, "edit characters.  Then"},
      {16, 55, "typing overwrites or"},
      {17, 55, "inserts (^V toggles)."},
      {18, 55, "^G deletes character."},
      {19, 55, "^T deletes to end of line."},
      {20, 55, "<RETURN> toggles choices."},
      {21, 55, "<ESC> when done."},
      {21, 1, "Draw new or over old graph?  new"},
      {22, 1, "   Use the same or a new color?  new "},
      {23, 1, "Return to opening menu?  no "},
      {23, 45, "quit?  no "},
  };
}

// The first list is taken by value, so the additions go into a copy and the caller's list stays as
// it was.
std::vector<Placement> with(std::vector<Placement> placements, const std::vector<Placement>& more) {
  placements.insert(placements.end(), more.begin(), more.end());
  return placements;
}

TEST(Form2dLayout, DefaultFormCellByCell) {
  const ProgramRun run = testing::run_program_script("");
  const Screen& s = run.screen();
  // Ends the test at once in another mode, since the checks below read text cells.
  ASSERT_EQ(s.info.mode, 0);
  // One of the two blanks after each equals sign ends the label and the other is the sign place of
  // the number. The label of min x is 16 characters long, so its field starts at column 17.
  expect_grid(s, with(common_placements("parametric "), {
                                                            {3, 1, "Curve      x = f(t) = t"},
                                                            {4, 1, " function: y = g(t) = t"},
                                                            {8, 1, "Limits: min x =  0"},
                                                            {8, 30, "max x =  1"},
                                                            {9, 1, "        min y =  0"},
                                                            {9, 30, "max y =  1"},
                                                            {10, 1, "        min t =  0"},
                                                            {10, 30, "max t =  1"},
                                                            {11, 1, "How many t-values?  40"},
                                                        }));
  // Everything in the form colours but the selected entry 1.
  for (int row = 1; row <= kTextRows; ++row) {
    // Row 1 is checked in three parts that add up to 80 cells: 50 of title, 11 of the selected
    // kind and 19 after it.
    if (row == 1) {
      EXPECT_TRUE(cells_colored(s, 1, 1, 50, 11, 4));
      EXPECT_TRUE(cells_colored(s, 1, 51, 11, 14, 1));
      EXPECT_TRUE(cells_colored(s, 1, 62, 19, 11, 4));
    } else {
      EXPECT_TRUE(cells_colored(s, row, 1, 80, 11, 4));
    }
  }
  EXPECT_EQ(run.form().entry, 1);
  EXPECT_EQ(run.form().field_text, "parametric ");
}

TEST(Form2dLayout, RectangularForm) {
  const ProgramRun run = testing::run_program_script("<ret>");
  // One RETURN on entry 1 changes the kind. The single function moves to row 4, and the t limits
  // and the count give way to the pixel lines.
  expect_grid(run.screen(), with(common_placements("rectangular"), {
                                                                      {3, 1, "Curve"},
                                                                      {4, 1, " function: y = f(x) = x"},
                                                                      {8, 1, "Limits: min x =  0"},
                                                                      {8, 30, "max x =  1"},
                                                                      {9, 1, "        min y =  0"},
                                                                      {9, 30, "max y =  1"},
                                                                      {10, 1, "There are 640 pixels across"},
                                                                      {11, 1, " the screen in EGA mode."},
                                                                      {12, 1, "Plot every nth pixel for n =  10"},
                                                                  }));
  EXPECT_TRUE(cells_colored(run.screen(), 1, 51, 11, 14, 1));
}

TEST(Form2dLayout, PolarForm) {
  const ProgramRun run = testing::run_program_script("<ret><ret>");
  // Polar has one radius limit instead of four x and y limits, and it is the kind that shows the
  // circles question.
  expect_grid(run.screen(), with(common_placements("polar      "), {
                                                                      {3, 1, "Curve"},
                                                                      {4, 1, " function: r = f(t) = t"},
                                                                      {5, 1, "Theta (t) is measured in radians."},
                                                                      {9, 1, "Limits: maximum radius =  1"},
                                                                      {10, 1, "There are 2880 pixels allotted."},
                                                                      {11, 1, "Plot every nth pixel for n =  10"},
                                                                      {12, 1, "limits are measured in revolutions:"},
                                                                      {13, 1, "Start: t =  0"},
                                                                      {13, 25, "Finish: t =  1"},
                                                                      {14, 1, "Plot coordinate circles? yes"},
                                                                  }));
}

// A number written in full on the first drawing runs past its field (the label
// to its right covers the rest); selected, it is cut to ten characters after
// ten cells are cleared.
TEST(Form2dLayout, LongNumbersAreCutWhenSelected) {
  // The settings must be changed before the script is played, because the first drawing already
  // shows them.
  ProgramRun run;
  PlotSettings& p = run.ctx->settings;
  p.x_min = 1.0 / 3;
  p.y_min = 1.234567890123457e20;
  p.t_max = -1.0 / 3e5;
  // Ten down keys: after k of them entry k + 1 is selected.
  testing::run_stages_script(run, Stage::form_2d_start, "<down><down><down><down><down><down><down><down><down><down>");
  // One wait comes before the first key and one after each of the ten, so waits[k] is the state
  // after k keys. The assertion also keeps the indexes below in range.
  ASSERT_EQ(run.waits.size(), 11u);

  const Screen& first = run.waits[0].screen;
  // The number would run on, but the label at column 30 leaves it only the 13 cells from column
  // 17.
  EXPECT_EQ(cells_text(first, 8, 17, 13), " .33333333333");
  EXPECT_EQ(cells_text(first, 8, 30, 8), "max x = ");
  EXPECT_EQ(cells_text(first, 9, 17, 13), " 1.2345678901");
  // t_max at column 38 runs on over the help panel written before it.
  EXPECT_EQ(cells_text(first, 10, 38, 25), "-3.333333333333333E-006 a");

  const Wait& on_x_min = run.waits[5];
  EXPECT_EQ(on_x_min.form.entry, 6);
  EXPECT_EQ(on_x_min.form.field_text, " .33333333");
  // The same text as in the first drawing: the cut field ends at column 26 and the three cells
  // after it still hold old 3s. Only the colours checked next show where the field stops.
  EXPECT_EQ(cells_text(on_x_min.screen, 8, 17, 13), " .33333333333");
  EXPECT_TRUE(cells_colored(on_x_min.screen, 8, 17, 10, 14, 1));
  EXPECT_TRUE(cells_colored(on_x_min.screen, 8, 27, 3, 11, 4));

  // Leaving the entry writes the field text back in the form colours.
  EXPECT_TRUE(cells_colored(run.waits[6].screen, 8, 17, 10, 11, 4));

  const Wait& on_y_min = run.waits[7];  // the whole exponent stays
  EXPECT_EQ(on_y_min.form.entry, 8);
  // The field holds " 1.23E+020"; the 901 after it is left from the digits of the first drawing in
  // columns 27 to 29.
  EXPECT_EQ(cells_text(on_y_min.screen, 9, 17, 13), " 1.23E+020901");
  EXPECT_TRUE(cells_colored(on_y_min.screen, 9, 17, 10, 14, 1));

  const Wait& on_t_max = run.waits[10];
  EXPECT_EQ(on_t_max.form.entry, 11);
  // The ten new characters end in column 47. From column 48 on, the old 33333333E-006 is still
  // there, followed by the rest of the help line.
  EXPECT_EQ(cells_text(on_t_max.screen, 10, 38, 25), "-3.33E-00633333333E-006 a");
  EXPECT_TRUE(cells_colored(on_t_max.screen, 10, 48, 14, 11, 4));
}

TEST(Form2dLayout, CountsAreCutToFiveCharacters) {
  ProgramRun run;
  run.ctx->settings.t_count = 123456;
  // Five up keys go from entry 1 round to 16 and on to 12, the number of t-values.
  testing::run_stages_script(run, Stage::form_2d_start, "<up><up><up><up><up>");
  const Screen& s = run.waits.back().screen;  // entry 12
  EXPECT_EQ(run.waits.back().form.entry, 12);
  // The sign place counts as one of the five characters, so four digits of 123456 remain, and five
  // blanks fill the field to ten.
  EXPECT_EQ(run.waits.back().form.field_text, " 1234     ");
  EXPECT_EQ(cells_text(s, 11, 20, 10), " 1234     ");
  EXPECT_TRUE(cells_colored(s, 11, 20, 10, 14, 1));
}

}  // namespace
}  // namespace zylo
