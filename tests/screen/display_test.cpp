// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "screen/render.hpp"
#include "screen/screen.hpp"
#include "support/key_feeder.hpp"
#include "screen/draw.hpp"

namespace zylo {
namespace {

// Exercises the emulated screen from mode setting to rendered frame. Most tests size a Screen with
// set_screen_mode, draw or print on it, and read the result back through pixel_at, cell_at,
// text_row or render_indexed; count_pixels scans the raw framebuffer for one colour. Some text,
// key and flash tests use a Screen just as constructed. Where coordinates are extreme,
// pixels_drawn is checked as well, because the work has to stay bounded and not just the picture
// correct.
int count_pixels(const Screen& s, int color) {
  int n = 0;
  for (std::uint8_t p : s.framebuffer) n += p == color;
  return n;
}

TEST(Modes, SizesAndTextGrids) {
  struct Row { int mode, width, height, columns; };
  for (Row row : {Row{0, 640, 350, 80}, Row{1, 320, 200, 40}, Row{2, 640, 200, 80}, Row{9, 640, 350, 80}}) {
    Screen s;
    set_screen_mode(s, row.mode);
    EXPECT_EQ(s.info.width_px, row.width) << row.mode;
    EXPECT_EQ(s.info.height_px, row.height) << row.mode;
    EXPECT_EQ(s.info.columns, row.columns) << row.mode;
    EXPECT_EQ(s.cells.size(), static_cast<size_t>(25 * row.columns));
    EXPECT_EQ(render_indexed(s).pixels.size(), static_cast<size_t>(row.width * row.height));
  }
}

TEST(Colors, DrawingColourIsMaskedToTheModesAttributes) {
  struct Row { int mode, color, drawn; };
  // The mask keeps the low bits the mode has room for: 17 & 15 = 1 in mode 9, 6 & 3 = 2 in mode 1,
  // and 2 & 1 = 0 in mode 2, which draws in the background colour.
  for (Row row : {Row{9, 17, 1}, Row{2, 15, 1}, Row{1, 6, 2}, Row{9, 15, 15}, Row{2, 2, 0}}) {
    Screen s;
    set_screen_mode(s, row.mode);
    draw_point(s, 10, 10, row.color);
    EXPECT_EQ(pixel_at(s, 10, 10), row.drawn) << "mode " << row.mode << " colour " << row.color;
  }
}

TEST(Colors, Mode9BackgroundReplacesPaletteEntryZero) {
  Screen s;
  set_screen_mode(s, 9, 1);
  EXPECT_EQ(s.palette[0], 0);
  set_palette(s, 3, 1);
  // In mode 9 the second colour goes into palette entry 0 and leaves the other entries alone.
  // set_palette without an entry, below, puts the defaults back.
  set_color(s, 8, 32);
  EXPECT_EQ(s.palette[0], 32);
  EXPECT_EQ(s.palette[3], 1);
  set_palette(s);
  EXPECT_EQ(s.palette[3], 3);
  EXPECT_EQ(frame_palette(s)[15], 0xFFFFFFu);
  EXPECT_EQ(frame_palette(s)[6], 0xAA5500u);  // brown
}

TEST(Lines, BresenhamIncludesBothEnds) {
  Screen s;
  set_screen_mode(s, 9);
  draw_line(s, 0, 0, 10, 4, 5);
  EXPECT_EQ(pixel_at(s, 0, 0), 5);
  EXPECT_EQ(pixel_at(s, 10, 4), 5);
  // A line has one pixel per step along its longer side, both ends counted: 10 + 1 = 11.
  EXPECT_EQ(count_pixels(s, 5), 11);
  draw_line(s, 100.4, 20.6, 100.4, 20.6, 7);  // a point, rounded
  EXPECT_EQ(pixel_at(s, 100, 21), 7);
}

TEST(Lines, HostileEndPointsFinishAtOnceAndDrawOnlyOnScreen) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Row { double x1, y1, x2, y2; int expected; };
  const Row rows[] = {
      {nan, 10, 100, 10, 0},          // nothing to draw
      {0, 10, inf, 10, 0},
      {-1e300, 10, 1e300, 10, 640},   // the whole row, nothing more
      {-1e300, -1e300, 1e300, 1e300, -1},
      {320, 1e300, 320, -1e300, 350},
      {1e9, 1e9, 2e9, 2e9, 0},
      {-5, -5, -1, -1, 0},
  };
  for (const Row& row : rows) {
    Screen s;
    set_screen_mode(s, 9);
    draw_line(s, row.x1, row.y1, row.x2, row.y2, 9);
    // A negative expected count marks the diagonal, where only the work limit below is checked.
    // That limit fails if a line is stepped pixel by pixel from its far-off end instead of being
    // clipped first.
    if (row.expected >= 0) {
      EXPECT_EQ(count_pixels(s, 9), row.expected) << row.x1 << " " << row.x2;
    }
    EXPECT_LT(s.pixels_drawn, 5000u);
  }
}

TEST(Lines, OffScreenPartOfAnOrdinaryLineIsTheSameLineClipped) {
  Screen whole, clipped;
  set_screen_mode(whole, 9);
  set_screen_mode(clipped, 9);
  draw_line(whole, 10, 10, 600, 300, 4);
  // The start is (-580, -280), which makes (10, 10) the exact midpoint: 1180 by 580 is twice 590
  // by 290. Clipping must keep the original slope and rounding; restarting from a rounded entry
  // point could shift some pixels by one.
  draw_line(clipped, 10 - 590, 10 - 290, 600, 300, 4);  // same slope, starting off screen
  for (int x = 10; x <= 600; ++x)
    for (int y = 10; y <= 300; ++y)
      if (pixel_at(whole, x, y)) {
        ASSERT_EQ(pixel_at(clipped, x, y), 4) << x << "," << y;
      }
}

TEST(Circles, EllipseHasTheRequestedRadii) {
  Screen s;
  set_screen_mode(s, 9);
  draw_circle(s, 320, 160, 100, 3, 0.5);
  // An aspect of 0.5 keeps the horizontal radius at 100 and halves the vertical one to 50, hence
  // rows 110 and 210. The centre stays 0 because only the outline is drawn.
  EXPECT_EQ(pixel_at(s, 420, 160), 3);
  EXPECT_EQ(pixel_at(s, 220, 160), 3);
  EXPECT_EQ(pixel_at(s, 320, 110), 3);
  EXPECT_EQ(pixel_at(s, 320, 210), 3);
  EXPECT_EQ(pixel_at(s, 320, 160), 0);
  Screen huge;
  set_screen_mode(huge, 9);
  draw_circle(huge, 320, 160, 1e300, 3, 1);
  draw_circle(huge, std::nan(""), 160, 10, 3, 1);
  EXPECT_LT(huge.pixels_drawn, 10000u);
}

TEST(Text, LineEndOnRow25ScrollsInEveryMode) {
  for (int mode : {0, 1, 2, 9}) {
    Screen s;
    set_screen_mode(s, mode);
    locate(s, 1, 1);
    print_text(s, "top", LineEnd::end);
    locate(s, 25, 1);
    print_text(s, "bottom", LineEnd::end);
    // The line end on the last row moves everything up by one: "bottom" goes to row 24, "top"
    // leaves the screen, and the cursor stays on row 25.
    EXPECT_EQ(text_row(s, 24).substr(0, 6), "bottom") << mode;
    EXPECT_EQ(text_row(s, 25).substr(0, 6), "      ") << mode;
    EXPECT_EQ(text_row(s, 1).substr(0, 3), "   ") << mode;
    EXPECT_EQ(s.cursor_row, 25);
  }
}

TEST(Text, GraphicsTextDrawsGlyphsAndAFullRowDoesNotScroll) {
  Screen s;
  set_screen_mode(s, 9);
  set_color(s, 14);
  locate(s, 2, 3);
  print_text(s, "X");
  int lit = 0;
  // Mode 9 cells are 8 by 14 pixels, so row 2, column 3 covers y 14 to 27 and x 16 to 23.
  for (int y = 14; y < 28; ++y)
    for (int x = 16; x < 24; ++x) lit += pixel_at(s, x, y) == 14;
  EXPECT_GT(lit, 10);
  EXPECT_EQ(cell_at(s, 2, 3).ch, 'X');
  EXPECT_EQ(cell_at(s, 2, 3).fg, 14);
  locate(s, 25, 1);
  // Filling the last column of row 25 must not scroll until more output follows; the "X" still on
  // row 2 shows that it did not.
  print_text(s, std::string(80, '='));
  EXPECT_EQ(text_row(s, 25), std::string(80, '='));
  EXPECT_EQ(text_row(s, 2).substr(2, 1), "X");
}

TEST(Text, TextModeCellsKeepTheirColours) {
  Screen s;
  // In text mode the second colour is stored with each cell as its background, not in palette
  // entry 0 as in mode 9.
  set_color(s, 14, 1);
  clear_screen(s);
  print_text(s, "A");
  EXPECT_EQ(cell_at(s, 1, 1).fg, 14);
  EXPECT_EQ(cell_at(s, 1, 1).bg, 1);
  EXPECT_EQ(cell_at(s, 1, 2).bg, 1);  // cleared to the background
}

TEST(Regions, SaveAndRestoreCopyClippedRectangles) {
  Screen s;
  set_screen_mode(s, 9);
  draw_line(s, 0, 0, 639, 0, 5);
  draw_point(s, 639, 349, 6);
  PixelBuffer top, corner, nothing;
  save_region(s, 0, 0, 639, 159, top);
  save_region(s, 600, 300, 700, 400, corner);  // clipped to the screen
  // Both corners are inclusive, so columns 600 to 639 make 40 and rows 300 to 349 make 50.
  EXPECT_EQ(corner.width, 40);
  EXPECT_EQ(corner.height, 50);
  clear_screen(s);
  restore_region(s, 0, 0, top);
  restore_region(s, 600, 300, corner);
  restore_region(s, 0, 0, nothing);
  EXPECT_EQ(pixel_at(s, 300, 0), 5);
  EXPECT_EQ(pixel_at(s, 639, 349), 6);
  restore_region(s, 1e300, -1e300, top);
  // Only the picture's upper left 10 by 10 pixels fit here, and its first row, in colour 5, lands
  // on row 340.
  restore_region(s, 630, 340, top);  // mostly off screen
  EXPECT_EQ(pixel_at(s, 635, 340), 5);
}

TEST(Regions, RestoringAPictureFromAnotherModeNeverFails) {
  Screen s;
  set_screen_mode(s, 9);
  draw_line(s, 0, 10, 639, 10, 15);
  PixelBuffer band;
  save_region(s, 0, 0, 639, 349, band);
  set_screen_mode(s, 1);
  restore_region(s, 0, 0, band);
  // Colour 15 is masked to mode 1's two bits, 15 & 3 = 3, and the part of the larger picture
  // beyond 320 by 200 is dropped.
  EXPECT_EQ(pixel_at(s, 100, 10), 3);
  set_screen_mode(s, 0);
  restore_region(s, 0, 0, band);  // text mode: nothing to restore into
  PixelBuffer from_text;
  save_region(s, 0, 0, 10, 10, from_text);
  EXPECT_TRUE(from_text.empty());
}

TEST(Keys, ReadKeyTakesTypedAheadKeysInOrderAndIsEmptyOtherwise) {
  Screen s;
  EXPECT_EQ(read_key(s), Key::none);
  s.keys.push_back(char_key('a'));
  s.keys.push_back(Key::up);
  EXPECT_EQ(read_key(s), char_key('a'));
  EXPECT_EQ(read_key(s), Key::up);
  EXPECT_EQ(read_key(s), Key::none);
  testing::KeyFeeder feeder({char_key('z')});
  s.host = &feeder;
  // The typed-ahead keys are used up by now, so this key has to come from the host. Once the
  // feeder has none left, waiting ends in ProgramStopped instead of hanging.
  EXPECT_EQ(wait_key(s), char_key('z'));
  EXPECT_THROW(wait_key(s), ProgramStopped);
}

// A flash shows its cells inverted only while a host asks for it.
TEST(Display, AFlashInvertsItsCellsWhenShown) {
  Screen s;
  set_color(s, 14, 1);
  locate(s, 3, 5);
  print_text(s, "ab");
  flash_text(s, 3, 5, 2);
  EXPECT_EQ(s.flash.count, 1u);
  RenderOptions flashing;
  flashing.show_flash = true;
  const IndexedFrame plain = render_indexed(s), flashed = render_indexed(s, flashing);
  const int height = s.info.cell_height_px;
  const auto at = [&](const IndexedFrame& f, int x, int y) { return f.pixels[static_cast<size_t>(y * f.width + x)]; };
  // Row 3 and columns 5 and 6, counted from 1, become y from 2 * height and x from 32 to 47.
  for (int y = 2 * height; y < 3 * height; ++y)
    for (int x = 4 * 8; x < 6 * 8; ++x) {
      // Comparing the two conditions, not the pixels, demands an exact swap: 14 turns into 1 and 1
      // into 14, with no pixel of either colour left as it was.
      EXPECT_EQ(at(plain, x, y) == 14, at(flashed, x, y) == 1) << x << "," << y;
      EXPECT_EQ(at(plain, x, y) == 1, at(flashed, x, y) == 14) << x << "," << y;
    }
  EXPECT_EQ(at(flashed, 6 * 8, 2 * height), at(plain, 6 * 8, 2 * height)) << "the cell after the flash";
}

}  // namespace
}  // namespace zylo
