// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>

#include "plot2d/caption.hpp"
#include "screen/draw.hpp"

namespace zylo {
namespace {

// A graph fills the rows above the caption; no caption may scroll it away.
TEST(Caption, LongCaptionsNeverScrollTheGraph) {
  struct Row { int mode; size_t length; LineEnd line_end; int start_row; };
  const Row rows[] = {
      {1, 122, LineEnd::end, 23},  // two 56-character texts on a 40-column screen
      {9, 184, LineEnd::end, 23},  // three texts of a parametric surface
      {9, 122, LineEnd::keep, 24},
      {1, 40, LineEnd::end, 25},
  };
  for (const Row& row : rows) {
    Screen s;
    set_screen_mode(s, row.mode);
    draw_line(s, 0, 0, 100, 0, 1);  // the top edge of a graph
    locate(s, 1, 1);
    print_text(s, "TOP");
    locate(s, row.start_row, 1);
    write_caption(s, std::string(row.length, 'c'), row.line_end);
    EXPECT_EQ(pixel_at(s, 50, 0), 1) << "mode " << row.mode << ", " << row.length;
    EXPECT_EQ(text_row(s, 1).substr(0, 3), "TOP");
    EXPECT_EQ(text_row(s, 25).front(), 'c');
  }
}

TEST(Caption, ShortCaptionIsWrittenWholeAndEndsItsLine) {
  Screen s;
  set_screen_mode(s, 9);
  locate(s, 23, 1);
  write_caption(s, "f(x) = sin x ", LineEnd::end);
  EXPECT_EQ(text_row(s, 23).substr(0, 14), "f(x) = sin x  ");
  EXPECT_EQ(s.cursor_row, 24);
  EXPECT_EQ(s.cursor_col, 1);
}

}  // namespace
}  // namespace zylo
