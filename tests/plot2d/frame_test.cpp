// SPDX-License-Identifier: MIT
// Frames of two-dimensional graphs on the emulated display, in each mode.
#include <cmath>

#include "plot2d_support.hpp"
#include "screen/number_format.hpp"

namespace zylo::testing {
namespace {

class FrameTest : public ::testing::TestWithParam<DisplayCase> {
 protected:
  std::unique_ptr<ProgramContext> prepared(CoordKind kind) {
    auto ctx = plot_context(GetParam(), kind);
    prepare_plot_screen(plot_parts(*ctx));
    return ctx;
  }
};

// Rows or columns that one of the six lines runs along.
bool on_horizontal_line(const DisplayCase& d, int y) { return y == 0 || y == d.centre_row || y == d.height; }
bool on_vertical_line(const DisplayCase& d, int x) { return x == 0 || x == d.width / 2 || x == d.last_column; }

// Text cells are drawn with their background, so a label erases the lines
// under it: the polar radius label on row 12 stands across the centre axis
// (and, in "cga lo", across the right edge).
using Skip = bool (*)(const Screen& s, const DisplayCase& d, int x, int y);

bool skip_nothing(const Screen&, const DisplayCase&, int, int) { return false; }

bool under_polar_label(const Screen& s, const DisplayCase& d, int x, int y) {
  const int cell_h = s.info.cell_height_px, first = (66 * d.text_columns / 80 - 1) * 8;
  return y >= 11 * cell_h && y < 12 * cell_h && x >= first && x < first + 64;
}

void expect_border_and_axes(const Screen& s, const DisplayCase& d, Skip skip = skip_nothing) {
  for (int x = 0; x <= d.last_column; ++x) {
    for (int y : {0, d.centre_row, d.height}) {
      if (skip(s, d, x, y)) continue;
      ASSERT_EQ(pixel_at(s, x, y), d.axis_color) << x << "," << y;
    }
  }
  for (int y = 0; y <= d.height; ++y) {
    for (int x : {0, d.width / 2, d.last_column}) {
      if (skip(s, d, x, y)) continue;
      ASSERT_EQ(pixel_at(s, x, y), d.axis_color) << x << "," << y;
    }
  }
  EXPECT_EQ(pixel_at(s, 1, d.height + 1), 0) << "nothing below the bottom edge";
}

TEST_P(FrameTest, RectangularFrameHasSixLines) {
  auto ctx = prepared(CoordKind::rectangular);
  expect_border_and_axes(ctx->screen, GetParam());
}

TEST_P(FrameTest, TicksAlongTheEdgesAndCentreAxes) {
  const DisplayCase& d = GetParam();
  auto ctx = prepared(CoordKind::rectangular);
  const Screen& s = ctx->screen;
  const int centre_x_from = (d.last_column - 3) / 2, centre_x_to = (d.last_column + 5) / 2;
  const int centre_y_from = (7 * d.last_row - 73) / 15, centre_y_to = (7 * d.last_row - 13) / 15;
  for (int i = 0; i <= 20; ++i) {
    const int y = i * d.dy;
    struct Span {
      int from, to;
    };
    for (Span span : {Span{0, 3}, Span{centre_x_from, centre_x_to}, Span{d.last_column - 3, d.last_column}}) {
      for (int x = span.from; x <= span.to; ++x) EXPECT_EQ(pixel_at(s, x, y), d.axis_color) << x << "," << y;
      if (!on_horizontal_line(d, y)) {
        EXPECT_EQ(pixel_at(s, span.from - 1, y), on_vertical_line(d, span.from - 1) ? d.axis_color : 0);
        EXPECT_EQ(pixel_at(s, span.to + 1, y), on_vertical_line(d, span.to + 1) ? d.axis_color : 0);
      }
    }
    const int x = i * d.dx;
    if (x > d.last_column) continue;  // the 21st tick of the horizontal rows is clipped
    for (Span span : {Span{0, 3}, Span{centre_y_from, centre_y_to}, Span{2 * centre_y_from, d.height}}) {
      for (int yy = span.from; yy <= span.to; ++yy) EXPECT_EQ(pixel_at(s, x, yy), d.axis_color) << x << "," << yy;
      if (!on_vertical_line(d, x)) {
        EXPECT_EQ(pixel_at(s, x, span.from - 1), on_horizontal_line(d, span.from - 1) ? d.axis_color : 0);
      }
    }
  }
  // Row 2 crosses the top ticks i = 0..19 and the right edge, nothing else.
  EXPECT_EQ(count_color(s, d.axis_color, 0, 2, d.last_column, 2), 21);
  EXPECT_EQ(centre_y_from, d.centre_row - 2);
  EXPECT_EQ(centre_x_from, d.width / 2 - 2);
}

TEST_P(FrameTest, RectangularLabelsStandAtTheEndsOfTheCentreAxes) {
  const DisplayCase& d = GetParam();
  auto ctx = plot_context(d, CoordKind::rectangular);
  ctx->settings.x_min = -2.5;
  ctx->settings.x_max = 3.14159;
  ctx->settings.y_min = -0.00004;
  ctx->settings.y_max = 42;
  prepare_plot_screen(plot_parts(*ctx));
  const Screen& s = ctx->screen;
  const int c = d.text_columns;
  EXPECT_EQ(cells(s, 2, c / 2 - 1, 1), "Y");
  EXPECT_EQ(cells(s, 11, c - 2, 1), "X");
  EXPECT_EQ(cells(s, 13, 2, 8), " -2.5000");
  EXPECT_EQ(cells(s, 13, c - 10, 8), "  3.1416");
  EXPECT_EQ(cells(s, 2, c / 2 + 2, 8), " 42.0000");
  EXPECT_EQ(cells(s, 22, c / 2 + 2, 8), "  0.0000");
  EXPECT_EQ(cell_at(s, 13, c - 10 + 7).fg, d.axis_color) << "labels share the axis colour here";
  // Nothing else is written.
  int letters = 0;
  for (int row = 1; row <= kTextRows; ++row)
    for (char ch : text_row(s, row)) letters += ch != ' ';
  EXPECT_EQ(letters, 2 + 7 + 6 + 7 + 6);
}

TEST_P(FrameTest, LimitsTooWideForThePictureGetAPercentSign) {
  const DisplayCase& d = GetParam();
  auto ctx = plot_context(d, CoordKind::rectangular);
  ctx->settings.x_min = -100;
  ctx->settings.x_max = 1000;
  prepare_plot_screen(plot_parts(*ctx));
  EXPECT_EQ(cells(ctx->screen, 13, 2, 10), "%-100.0000");
  EXPECT_EQ(cells(ctx->screen, 13, d.text_columns - 10, 10), "%1000.0000");
}

// The characters from (row, column) on in reading order, running on to the
// rows below as text output does, up to the last cell of row 25.
std::string text_from(const Screen& s, int row, int column) {
  std::string text;
  for (int r = row; r <= kTextRows; ++r) text += text_row(s, r).substr(r == row ? column - 1 : 0);
  return text;
}

// A limit too wide for its row is written in full on the rows below, so it
// never reads as another number; x_max 1e10 once read "%1000000000".
TEST_P(FrameTest, AWideLimitRunsOnToTheNextRow) {
  const DisplayCase& d = GetParam();
  auto ctx = plot_context(d, CoordKind::rectangular);
  ctx->settings.x_max = 1e10;
  ctx->settings.y_max = -123456789012.5;
  prepare_plot_screen(plot_parts(*ctx));
  const Screen& s = ctx->screen;
  EXPECT_EQ(text_from(s, 13, d.text_columns - 10).substr(0, 18), "%10000000000.0000 ");
  EXPECT_EQ(text_from(s, 2, d.text_columns / 2 + 2).substr(0, 19), "%-123456789012.5000");
  EXPECT_EQ(cells(s, 14, 1, 6), "0.0000") << "the rest of x_max starts the next row";
}

// Only what would pass the last cell of row 25 is cut: a line end or wrap
// there would scroll the picture.
TEST_P(FrameTest, AHugeLimitRunsOnToRow25AndScrollsNothing) {
  const DisplayCase& d = GetParam();
  auto ctx = plot_context(d, CoordKind::rectangular);
  ctx->settings.y_min = -1e300;
  ctx->settings.y_max = 1e300;
  prepare_plot_screen(plot_parts(*ctx));
  const Screen& s = ctx->screen;
  const std::string y_min_text = using_text("###.####", -1e300);
  const std::string y_max_text = using_text("###.####", 1e300);
  const std::string from_22 = text_from(s, 22, d.text_columns / 2 + 2);
  EXPECT_EQ(from_22, y_min_text.substr(0, from_22.size()));
  EXPECT_EQ(text_from(s, 2, d.text_columns / 2 + 2).substr(0, y_max_text.size()), y_max_text);
  EXPECT_EQ(cells(s, 2, d.text_columns / 2 - 1, 1), "Y") << "the top row stayed where it was";
  for (int x = 0; x <= d.last_column; ++x) ASSERT_EQ(pixel_at(s, x, 0), d.axis_color) << "top edge at " << x;
}

TEST_P(FrameTest, PolarFrameHasCirclesAndRadialLinesButNoTicks) {
  const DisplayCase& d = GetParam();
  auto ctx = prepared(CoordKind::polar);
  const Screen& s = ctx->screen;
  const DisplayGeometry& g = testing::geometry_of(*ctx);
  expect_border_and_axes(s, d, under_polar_label);
  EXPECT_EQ(pixel_at(s, 4, d.dy), 0);
  EXPECT_EQ(pixel_at(s, d.dx, 4), 0);
  EXPECT_EQ(pixel_at(s, d.last_column - 3, d.dy), 0);
  const double cx = d.width / 2.0, cy = d.centre_row;
  const double half_step = 7.5 * 3.14159265358979 / 180;
  for (int j = 1; j <= 10; ++j) {
    const double rx = j * (d.last_row + 1) / 18.23 * g.ring_scale, ry = rx * g.ring_aspect;
    EXPECT_TRUE(color_near(s, d.axis_color, cx + rx * std::cos(half_step), cy - ry * std::sin(half_step)))
        << "circle " << j;
  }
  for (int j = 1; j <= 5; ++j) {
    const double u = 192 * std::cos(j * 0.2618) / g.polar_divisor, v = (cy - 2) * std::sin(j * 0.2618);
    EXPECT_TRUE(color_near(s, d.axis_color, cx + 0.9 * u, cy + 0.9 * v)) << "radial line " << j;
    EXPECT_TRUE(color_near(s, d.axis_color, cx - 0.9 * u, cy + 0.9 * v)) << "radial line " << j;
  }
  EXPECT_EQ(cells(s, 2, d.text_columns / 2 - 1, 1), "Y");
  EXPECT_EQ(cells(s, 10, d.text_columns - 2, 1), "X");
  EXPECT_EQ(cells(s, 12, 66 * d.text_columns / 80, 8), "  1.0000");
  EXPECT_EQ(cells(s, 11, d.text_columns - 2, 1), " ") << "the polar X stands one row higher";
}

TEST_P(FrameTest, PolarFrameWithoutCirclesIsBorderAndAxesOnly) {
  const DisplayCase& d = GetParam();
  auto ctx = plot_context(d, CoordKind::polar);
  ctx->settings.draw_circles = false;
  prepare_plot_screen(plot_parts(*ctx));
  const Screen& s = ctx->screen;
  expect_border_and_axes(s, d, under_polar_label);
  // Above the radius label only the top edge and three vertical lines show.
  const int last = 11 * s.info.cell_height_px - 1;
  EXPECT_EQ(count_color_outside_text(s, d.axis_color, 0, 0, d.last_column, last), d.last_column + 1 + 3 * last);
  EXPECT_EQ(count_color_outside_text(s, d.axis_color, 1, d.centre_row + 1, d.last_column - 1, d.height - 1),
            d.height - d.centre_row - 1) << "below the centre only the vertical axis";
}

INSTANTIATE_TEST_SUITE_P(Modes, FrameTest, ::testing::ValuesIn(kDisplayCases), display_case_name);

TEST(Frame, EgaFrameTextIsInColourEightOnBlack) {
  auto ctx = plot_context(kDisplayCases[0], CoordKind::rectangular);
  set_color(ctx->screen, 8, 32);  // as dispatch leaves it
  prepare_plot_screen(plot_parts(*ctx));
  EXPECT_EQ(ctx->screen.palette[0], 0);
  EXPECT_EQ(cell_at(ctx->screen, 2, 39).fg, 8);
}

}  // namespace
}  // namespace zylo::testing
