// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/context.hpp"
#include "app/main_cycle.hpp"
#include "tests/support/keys.hpp"
#include "zylometra_version.hpp"

namespace zylo {
namespace {

// Records the screen every time the program waits for a key, then hands over the next key.
class RecordingHost : public KeyHost {
 public:
  explicit RecordingHost(std::vector<Key> keys) : keys_(std::move(keys)) {}
  void idle(Screen& s) override {
    // Stores a copy, so what the program draws after this wait does not alter the record. It comes
    // before the throw, so the wait that stops the program is recorded too: one key gives two
    // entries.
    waits.push_back(s);
    // Running out of keys is how these tests get out of run_program; an empty list stops it at the
    // first wait the host sees.
    if (next_ >= keys_.size()) throw ProgramStopped{};
    s.keys.push_back(keys_[next_++]);
  }
  std::vector<Screen> waits;

 private:
  std::vector<Key> keys_;
  size_t next_ = 0;
};

// A row counted from 1, its text from column 1 on, and the colour of its non-blank characters.
struct ExpectedLine {
  int row;
  std::string text;
  int fg;
};

// Compares the whole 25 by 80 screen: a row without an entry in lines must be blank, and the
// background must be bg in every cell.
void expect_screen(const Screen& s, const std::vector<ExpectedLine>& lines, int bg) {
  for (int row = 1; row <= 25; ++row) {
    std::string text(80, ' ');
    // Stays -1 for a row that is not listed, which turns the foreground check off for it.
    int fg = -1;
    for (const ExpectedLine& line : lines)
      if (line.row == row) {
        // Overwrites the start of the 80 blanks, so the length stays 80 as long as the expected
        // text is no longer than that.
        text.replace(0, line.text.size(), line.text);
        fg = line.fg;
      }
    EXPECT_EQ(text_row(s, row), text) << "row " << row;
    for (int column = 1; column <= 80; ++column) {
      const TextCell& cell = cell_at(s, row, column);
      // ASSERT leaves the helper at the first wrong cell, while a wrong row text above is reported
      // and the comparison goes on.
      ASSERT_EQ(cell.bg, bg) << row << "," << column;
      // Blanks are left out because their foreground colour cannot be seen.
      if (fg >= 0 && column <= static_cast<int>(text.find_last_not_of(' ')) + 1 && text[column - 1] != ' ') {
        ASSERT_EQ(cell.fg, fg) << row << "," << column;
      }
    }
  }
}

TEST(Opening, WelcomeScreenCellByCell) {
  ProgramContext ctx;
  RecordingHost host({});
  ctx.screen.host = &host;
  EXPECT_THROW(run_program(ctx), ProgramStopped);
  ASSERT_EQ(host.waits.size(), 1u);
  const Screen& s = host.waits[0];
  EXPECT_EQ(s.info.mode, 0);
  expect_screen(s,
                {{2, "   Welcome to", 11},
                 {5, std::string(22, ' ') + "ZYLOMETRA", 14},
                 {8, std::string(50, ' ') + "a function plotter", 11},
                 {9, std::string(50, ' ') + "for teaching", 11},
                 {10, std::string(50, ' ') + "curves, polar and", 11},
                 {11, std::string(50, ' ') + "3-D graphs", 11},
                 {12, std::string("   ver. ") + kProgramVersion, 11},
                 {19, "Hit any key to continue... ", 11}},
                1);
  // The prompt keeps its trailing space and the cursor waits after it.
  EXPECT_EQ(s.cursor_row, 19);
  // The prompt has 27 characters counting its last blank, which puts the cursor in column 28.
  EXPECT_EQ(s.cursor_col, 28);
  // Column 27 is the blank itself. expect_screen skips the foreground of blanks, so its colour is
  // checked here.
  EXPECT_EQ(cell_at(s, 19, 27).fg, 11);
}

// The single key answers the welcome screen, so the second recorded wait is the one on the help
// screen.
TEST(Opening, HelpScreenCellByCell) {
  ProgramContext ctx;
  RecordingHost host(char_keys("a"));
  ctx.screen.host = &host;
  EXPECT_THROW(run_program(ctx), ProgramStopped);
  ASSERT_EQ(host.waits.size(), 2u);
  expect_screen(host.waits[1],
                {{2, "Enter the function in AOS notation using lower case letters only.", 11},
                 {3, "Standard operations include +, -, *, /, and ^.   Standard functions", 11},
                 {4, "include abs, sgn, sqrt, cuberoot, sin, cos, tan, arctan, ln, log,", 11},
                 {5, "exp, int, all of which precede the variable.  Also we have the", 11},
                 {6, "functions sqr and cube, which follow the variable.  Delimiters are spaces", 11},
                 {7, "or '(' or ')' or a standard operation.  Enter function all on one line.", 11},
                 {10, "Enter the function in reverse Polish notation using lower case letters", 11},
                 {11, "only.  The stack is ten levels high.  Standard operations include +, -,", 11},
                 {12, "*, /, and ^.  Then 'a b -' produces a - b.  Standard functions include", 11},
                 {13, "sgn, sqrt, cuberoot, sqr, cube, sin, cos, tan, arctan, ln, log, exp, int,", 11},
                 {14, "abs, chs (to change sign), exch (to exchange registers 1 and 2), and the", 11},
                 {15, "memory functions sto1, sto2, sto3, rcl1, rcl2, rcl3.  The delimiter is a", 11},
                 {16, "space or a standard operation.  Enter function all on one line.", 11},
                 {18, "In two dimensions the aspect ratio x to y is 1.6 to 1.", 11},
                 {20, "Hit any key to continue...", 11}},
                1);
  // This prompt has no trailing blank, and the cursor waits at the start of the next row instead
  // of after the text.
  EXPECT_EQ(host.waits[1].cursor_row, 21);
  EXPECT_EQ(host.waits[1].cursor_col, 1);
}

// Keys already in the buffer are used up before the host is asked. Each extended key counts as one
// key press, so two of them pass two screens.
TEST(Opening, KeysTypedAheadAndExtendedKeysPassBothScreens) {
  ProgramContext ctx;
  ctx.screen.keys = {Key::up, Key::del};  // waiting before the welcome screen is drawn
  RecordingHost host({});
  ctx.screen.host = &host;
  EXPECT_THROW(run_program(ctx), ProgramStopped);
  ASSERT_EQ(host.waits.size(), 1u);  // the first wait the host sees is after the help screen
  EXPECT_EQ(host.waits[0].info.mode, 0);
  EXPECT_EQ(cell_at(host.waits[0], 1, 1).bg, 4);  // the form start's red screen
}

// Fields are set to other values beforehand, so the checks below fail if the start leaves old
// settings standing.
TEST(Opening, StartUpLoadsTheDefaults) {
  ProgramContext ctx;
  ctx.settings.x_max = 99;
  ctx.settings.curve_color = 3;
  ctx.settings.second_color = 14;
  ctx.request.over_old_graph = true;
  // One key for each opening screen; the host has none, so the run stops at the first wait after
  // them.
  ctx.screen.keys = {char_key('a'), char_key('b')};
  RecordingHost host({});
  ctx.screen.host = &host;
  EXPECT_THROW(run_program(ctx), ProgramStopped);
  const PlotSettings& p = ctx.settings;
  EXPECT_EQ(p.dimension, 2);
  EXPECT_EQ(p.coord_kind, CoordKind::parametric);
  EXPECT_EQ(p.f_of_t, "t");
  EXPECT_EQ(p.g_of_t, "t");
  EXPECT_EQ(p.f_of_x, "x");
  EXPECT_EQ(p.f_of_uv, "u");
  EXPECT_EQ(p.x_min, 0);
  EXPECT_EQ(p.x_max, 1);
  EXPECT_EQ(p.t_count, 40);
  EXPECT_EQ(p.pixel_step, 10);
  EXPECT_EQ(p.u_lines, 20);
  EXPECT_EQ(p.notation, Notation::infix);
  EXPECT_EQ(p.display_mode, DisplayKind::ega);
  EXPECT_EQ(p.graph_mode, GraphMode::new_graph);
  EXPECT_EQ(p.color_mode, ColorMode::new_color);
  EXPECT_EQ(p.return_to_menu, false);
  EXPECT_EQ(p.quit, false);
  EXPECT_EQ(p.edit_mode, EditMode::insert);
  // The colours from which the first plot steps on: a new colour on the EGA display then gives 11
  // and 14.
  EXPECT_EQ(p.curve_color, 10);
  EXPECT_EQ(p.second_color, 15);
  EXPECT_FALSE(ctx.request.over_old_graph);
}

}  // namespace
}  // namespace zylo
