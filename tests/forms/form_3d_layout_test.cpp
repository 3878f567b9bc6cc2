// SPDX-License-Identifier: MIT
// The drawing of the three-dimensional form for both kinds of surface, and how
// its numbers and counts are shown when selected.
#include <gtest/gtest.h>

#include "tests/forms/form_run.hpp"

namespace zylo {
namespace {

using testing::cells_colored;
using testing::cells_text;
using testing::expect_grid;
using testing::Placement;
using testing::ProgramRun;

const std::string kToParametric3d = "<ret><ret><ret>";  // from the default 2-D form
const std::string kToRectangular3d = "<ret><ret><ret><ret>";
const std::string kTitle = std::string(15, ' ') + "Coordinate system is 3-dimensional ";

// What both kinds show: curve lines, x, y, z and t limits, column 65, help panel, row 23 and 25.
std::vector<Placement> common_placements(const std::string& name) {
  return {
      {1, 1, kTitle + name},
      {5, 1, "Draw? yes"},
      {7, 1, "Curve      x = f(t) = t"},
      {8, 1, " function: y = g(t) = t"},
      {9, 1, "Draw? yes  z = h(t) = t"},
      {10, 65, "aos logic"},
      {11, 1, "Limits: min x =  0"},
      {11, 30, "max x =  1"},
      {11, 65, "insert mode"},
      {12, 1, "        min y =  0"},
      {12, 30, "max y =  1"},
      {12, 65, "ega mode"},
      {13, 1, "        min z =  0"},
      {13, 30, "max z =  1"},
      {17, 1, "        min t =  0"},
      {17, 30, "max t =  1"},
      {21, 1, "No. of points on curve (t-values)  40"},
      {23, 1, "Draw new or over old graph?  new"},
      {25, 1, "Return to opening menu?  no "},
      {25, 40, "quit?  no "},
      {14, 55, "Use up and down cursor"},
      {15, 55, "keys to move between en-"},
      {16, 55, "tries.  Typing then pro-"},
      {17, 55, "duces new entry.  Use"},
      {18, 55, "left and right keys to"},
      {19, 55, "edit characters.  Then"},
      {20, 55, "typing overwrites or"},
      {21, 55, "inserts (^V toggles)."},
      {22, 55, "^G deletes character.;"},
      {23, 55, "^T deletes to end of line."},
      {24, 55, "<RETURN> toggles choices."},
      {25, 55, "<ESC> when done."},
  };
}

std::vector<Placement> with(std::vector<Placement> placements, const std::vector<Placement>& more) {
  placements.insert(placements.end(), more.begin(), more.end());
  return placements;
}

// Every cell in the form colours but the selected coordinate-system entry.
void expect_only_entry_30_selected(const Screen& s, int name_width) {
  EXPECT_TRUE(cells_colored(s, 1, 1, 50, 11, 4));
  EXPECT_TRUE(cells_colored(s, 1, 51, name_width, 14, 1));
  EXPECT_TRUE(cells_colored(s, 1, 51 + name_width, 30 - name_width, 11, 4));
  for (int row = 2; row <= kTextRows; ++row) EXPECT_TRUE(cells_colored(s, row, 1, 80, 11, 4)) << "row " << row;
}

TEST(Form3dLayout, ParametricFormCellByCell) {
  const ProgramRun run = testing::run_program_script(kToParametric3d);
  const Screen& s = run.screen();
  ASSERT_EQ(s.info.mode, 0);
  expect_grid(s, with(common_placements("parametric "), {
                                                            {3, 1, "Surface    x = f(u,v) = u"},
                                                            {4, 1, " function: y = g(u,v) = u"},
                                                            {5, 1, "Draw? yes  z = h(u,v) = u"},
                                                            {15, 1, "        min u =  0"},
                                                            {15, 30, "max u =  1"},
                                                            {16, 1, "        min v =  0"},
                                                            {16, 30, "max v =  1"},
                                                            {19, 1, "No. of lines in dir. of u is  20"},
                                                            {20, 1, "No. of lines in dir. of v is  20"},
                                                            {24, 1, "   Use the same or a new color?  new "},
                                                        }));
  expect_only_entry_30_selected(s, 11);
  EXPECT_EQ(run.form().entry, 30);
  EXPECT_EQ(run.form().field_text, "parametric ");
  EXPECT_EQ(run.settings().dimension, 3);
}

TEST(Form3dLayout, RectangularFormCellByCell) {
  const ProgramRun run = testing::run_program_script(kToRectangular3d);
  const Screen& s = run.screen();
  expect_grid(s, with(common_placements("rectangular"), {
                                                            {3, 1, "Surface    z = f(x,y) = x"},
                                                            {4, 1, " function:"},
                                                            {19, 1, "No. of lines in each dir. is  20"},
                                                            {24, 1, "(Drawing over old graph is not recommended here.)"},
                                                        }));
  expect_only_entry_30_selected(s, 11);
  EXPECT_EQ(run.form().entry, 30);
  EXPECT_EQ(run.settings().coord_kind, CoordKind::rectangular);
}

// Row 25 is written without a line end: nothing scrolls, even with the
// longest values there and 56-character texts that fill rows 3 to 5 to the edge.
TEST(Form3dLayout, NothingScrollsTheScreen) {
  ProgramRun run;
  PlotSettings& p = run.ctx->settings;
  p.dimension = 3;
  p.f_of_uv = p.g_of_uv = p.h_of_uv = std::string(56, 'u');
  p.return_to_menu = true;
  testing::run_stages_script(run, Stage::form_3d_start, "<up><down>");
  const Screen& s = run.waits[0].screen;
  EXPECT_EQ(cells_text(s, 1, 1, 50), kTitle);
  EXPECT_EQ(cells_text(s, 3, 25, 56), std::string(56, 'u'));
  EXPECT_EQ(cells_text(s, 5, 1, 24), "Draw? yes  z = h(u,v) = ");
  EXPECT_EQ(cells_text(s, 6, 1, 80), std::string(80, ' '));
  EXPECT_EQ(cells_text(s, 25, 1, 28), "Return to opening menu?  yes");
  // The up key selects entry 29 on row 25, the down key leaves it: still no scroll.
  EXPECT_EQ(run.waits[1].form.entry, 29);
  EXPECT_TRUE(cells_colored(run.waits[1].screen, 25, 47, 3, 14, 1));
  EXPECT_EQ(run.form().entry, 30);
  EXPECT_EQ(cells_text(run.screen(), 1, 1, 50), kTitle);
  EXPECT_EQ(cells_text(run.screen(), 25, 40, 10), "quit?  no ");
  EXPECT_TRUE(cells_colored(run.screen(), 25, 47, 3, 11, 4));
}

// Numbers written in full on the first drawing are cut to ten characters when
// selected, after ten cells are cleared; counts are cut to their own widths
// without clearing, and the stored values stay as they were.
TEST(Form3dLayout, NumbersAndCountsWhileSelected) {
  ProgramRun run;
  PlotSettings& p = run.ctx->settings;
  p.dimension = 3;
  p.z_min = 1.0 / 3;
  p.u_lines = 100;
  p.v_lines = 7;
  p.t_count = 12345;
  // From entry 30: 15 downs reach z_min, then 23, 24, 25, then back up to 23.
  std::string keys;
  for (int i = 0; i < 15; ++i) keys += "<down>";
  keys += "<down><down><down><down><down><down><down><down><down><down><up><up>";
  testing::run_stages_script(run, Stage::form_3d_start, keys);

  const Screen& first = run.waits[0].screen;
  EXPECT_EQ(cells_text(first, 13, 17, 13), " .33333333333");
  EXPECT_EQ(cells_text(first, 19, 30, 5), " 100 ");
  EXPECT_EQ(cells_text(first, 21, 35, 7), " 12345 ");

  const testing::Wait& on_z_min = run.waits[15];
  EXPECT_EQ(on_z_min.form.entry, 15);
  EXPECT_EQ(on_z_min.form.field_text, " .33333333");
  EXPECT_EQ(cells_text(on_z_min.screen, 13, 17, 13), " .33333333333");
  EXPECT_TRUE(cells_colored(on_z_min.screen, 13, 17, 10, 14, 1));
  EXPECT_TRUE(cells_colored(on_z_min.screen, 13, 27, 3, 11, 4));

  const testing::Wait& on_u_lines = run.waits[23];
  EXPECT_EQ(on_u_lines.form.entry, 23);
  EXPECT_EQ(on_u_lines.form.field_text, " 10");
  EXPECT_EQ(cells_text(on_u_lines.screen, 19, 30, 4), " 100");  // the last digit stays from the drawing
  EXPECT_TRUE(cells_colored(on_u_lines.screen, 19, 30, 3, 14, 1));
  EXPECT_TRUE(cells_colored(on_u_lines.screen, 19, 33, 1, 11, 4));

  const testing::Wait& on_v_lines = run.waits[24];
  EXPECT_EQ(on_v_lines.form.field_text, " 7 ");
  EXPECT_TRUE(cells_colored(on_v_lines.screen, 20, 30, 3, 14, 1));

  const testing::Wait& on_t_count = run.waits[25];
  EXPECT_EQ(on_t_count.form.entry, 25);
  EXPECT_EQ(on_t_count.form.field_text, " 1234");
  EXPECT_EQ(cells_text(on_t_count.screen, 21, 35, 6), " 12345");
  EXPECT_TRUE(cells_colored(on_t_count.screen, 21, 35, 5, 14, 1));
  EXPECT_TRUE(cells_colored(on_t_count.screen, 21, 40, 1, 11, 4));

  // Passing over the counts without typing stores nothing.
  EXPECT_EQ(run.form().entry, 23);
  EXPECT_EQ(run.settings().u_lines, 100);
  EXPECT_EQ(run.settings().v_lines, 7);
  EXPECT_EQ(run.settings().t_count, 12345);
  EXPECT_EQ(run.settings().z_min, 1.0 / 3);
}

// ^V or Ins rewrites the mode line at row 11, in the key loop and in the editor alike.
TEST(Form3dLayout, ModeLineAtRowEleven) {
  const ProgramRun run = testing::run_program_script(kToParametric3d + "<^v><down><right><ins><^v><up>");
  const size_t n = run.waits.size();
  const char* expected[] = {"overwrite mode", "overwrite mode", "overwrite mode", "insert mode   ",
                            "overwrite mode", "overwrite mode"};
  for (size_t i = 0; i < 6; ++i) {
    const Screen& s = run.waits[n - 6 + i].screen;
    EXPECT_EQ(cells_text(s, 11, 65, 14), expected[i]) << "key " << i + 1;
    EXPECT_TRUE(cells_colored(s, 11, 65, 14, 11, 4));
    EXPECT_EQ(cells_text(s, 6, 1, 80), std::string(80, ' '));
  }
  EXPECT_EQ(run.settings().edit_mode, EditMode::overwrite);
  EXPECT_EQ(run.form().entry, 30);
}

}  // namespace
}  // namespace zylo
