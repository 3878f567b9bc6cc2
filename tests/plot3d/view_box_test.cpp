// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <limits>

#include "plot3d/view_box.hpp"
#include "plot3d_support.hpp"

namespace zylo {
namespace {

using testing::display_case;
using testing::DisplayCase;

// Checks where the 3D view box lands on the screen and what is drawn from it. box_corner and
// project_point both work from the ViewConstants derived from a display's geometry, and the first
// tests hold the two to the same positions. The drawing tests put a fresh ProgramContext into a
// display with enter_display, draw with geometry_of(ctx), and read pixels or text rows back from
// ctx.screen. The last tests give project_point reversed limits, NaN and values too large for a
// float.
struct CornerCase {
  const char* display;
  BoxCorner corner;
  float column, row;
};

// The corners of the box in two displays of different sizes.
const CornerCase kCorners[] = {
    {"ega", BoxCorner::p1, 0, 116},    {"ega", BoxCorner::p2, 160, 0},
    {"ega", BoxCorner::p3, 480, 0},    {"ega", BoxCorner::p4, 480, 232},
    {"ega", BoxCorner::p5, 320, 348},  {"ega", BoxCorner::p6, 320, 116},
    {"ega", BoxCorner::p7, 0, 348},    {"ega", BoxCorner::p8, 160, 232},
    {"cga lo", BoxCorner::p1, 0, 66},  {"cga lo", BoxCorner::p2, 80, 0},
    {"cga lo", BoxCorner::p3, 240, 0}, {"cga lo", BoxCorner::p4, 240, 132},
    {"cga lo", BoxCorner::p5, 160, 198}, {"cga lo", BoxCorner::p6, 160, 66},
    {"cga lo", BoxCorner::p7, 0, 198}, {"cga lo", BoxCorner::p8, 80, 132},
    {"cga hi", BoxCorner::p4, 480, 132}, {"cga hi", BoxCorner::p5, 320, 198},
};

// For cga hi the table has just P4 and P5: their columns (480, 320) equal those of ega and their
// rows (132, 198) those of cga lo, so width and height are seen to scale separately.
TEST(ViewBox, CornersSitWhereTheDisplayPutsThem) {
  for (const CornerCase& c : kCorners) {
    const ViewConstants view = view_constants(display_case(c.display).geometry);
    const ScreenPoint at = box_corner(view, c.corner);
    EXPECT_EQ(at.column, c.column) << c.display << " P" << static_cast<int>(c.corner);
    EXPECT_EQ(at.row, c.row) << c.display << " P" << static_cast<int>(c.corner);
  }
}

// The corners of the box are the projections of the world points they stand for.
TEST(ViewBox, CornersAreProjectedWorldCorners) {
  PlotSettings s;
  // The three spans differ and no lower limit is zero, so a swapped axis or a forgotten lower
  // limit would move the projected points off the corners.
  s.x_min = -2, s.x_max = 3, s.y_min = 10, s.y_max = 11, s.z_min = -0.5, s.z_max = 0.25;
  struct World { BoxCorner corner; double x, y, z; };
  const World worlds[] = {
      {BoxCorner::p1, s.x_max, s.y_min, s.z_max}, {BoxCorner::p2, s.x_min, s.y_min, s.z_max},
      {BoxCorner::p3, s.x_min, s.y_max, s.z_max}, {BoxCorner::p4, s.x_min, s.y_max, s.z_min},
      {BoxCorner::p5, s.x_max, s.y_max, s.z_min}, {BoxCorner::p6, s.x_max, s.y_max, s.z_max},
      {BoxCorner::p7, s.x_max, s.y_min, s.z_min}, {BoxCorner::p8, s.x_min, s.y_min, s.z_min},
  };
  for (const DisplayCase& display : testing::display_cases()) {
    const ViewConstants view = view_constants(display.geometry);
    for (const World& w : worlds) {
      const ScreenPoint projected = project_point(s, view, w.x, w.y, w.z);
      const ScreenPoint corner = box_corner(view, w.corner);
      EXPECT_NEAR(projected.column, corner.column, 1e-4) << display.name;
      EXPECT_NEAR(projected.row, corner.row, 1e-4) << display.name;
    }
  }
}

// One pixel to probe on one edge. Edges 10 and 11 are not probed at their exact middles, which
// front edges also cross: in ega these would be (160, 116), on edge 7, and (320, 232), on edge 5.
// The points (160, 180) and (400, 232) lie on the named edge alone, which matters when the hidden
// edges must be absent.
struct EdgeCase {
  const char* display;
  int edge;  // 1..12
  int x, y;  // a pixel in the middle of the edge
};

const EdgeCase kEdgeMiddles[] = {
    {"ega", 1, 80, 58},     {"ega", 2, 320, 0},    {"ega", 3, 480, 116},  {"ega", 4, 400, 290},
    {"ega", 5, 320, 232},   {"ega", 6, 400, 58},   {"ega", 7, 160, 116},  {"ega", 8, 160, 348},
    {"ega", 9, 0, 232},     {"ega", 10, 160, 180}, {"ega", 11, 400, 232}, {"ega", 12, 80, 290},
    {"cga lo", 1, 40, 33},  {"cga lo", 2, 160, 0}, {"cga lo", 3, 240, 66}, {"cga lo", 4, 200, 165},
    {"cga lo", 5, 160, 132}, {"cga lo", 6, 200, 33}, {"cga lo", 7, 80, 66}, {"cga lo", 8, 80, 198},
    {"cga lo", 9, 0, 132},  {"cga lo", 10, 80, 110}, {"cga lo", 11, 200, 132}, {"cga lo", 12, 40, 165},
};

TEST(ViewBox, DrawsTwelveEdgesInAxisColour) {
  for (const EdgeCase& c : kEdgeMiddles) {
    ProgramContext ctx;
    const DisplayCase& display = display_case(c.display);
    testing::enter_display(ctx, display);
    draw_view_box(ctx.screen, ctx.settings, testing::geometry_of(ctx));
    EXPECT_EQ(pixel_at(ctx.screen, c.x, c.y), static_cast<int>(display.geometry.axis_color))
        << c.display << " edge " << c.edge;
  }
}

TEST(ViewBox, FrontEdgeAndWidthOfTheBox) {
  for (const char* name : {"ega", "cga lo"}) {
    ProgramContext ctx;
    const DisplayCase& display = display_case(name);
    testing::enter_display(ctx, display);
    set_color(ctx.screen, 7);
    draw_view_box(ctx.screen, ctx.settings, testing::geometry_of(ctx));
    const int axis = static_cast<int>(display.geometry.axis_color);
    // In ega these come to column 320 and rows 116 to 348, the line from P6 down to P5.
    const int front = static_cast<int>(display.geometry.last_column + 1) / 2;
    const int bottom = static_cast<int>(display.geometry.last_row - 1);
    const int top_of_front = bottom / 3;
    for (int y = top_of_front; y <= bottom; ++y)
      EXPECT_EQ(pixel_at(ctx.screen, front, y), axis) << name << " row " << y;
    EXPECT_EQ(pixel_at(ctx.screen, front, bottom + 1), 0) << name;
    // Nothing, labels included, right of the box (the 40-column labels reach past it).
    if (display.mode == 1) continue;
    // The box takes three quarters of the width: 3 * 640 / 4 = 480, the column of P3 and P4, so
    // the scan starts at 481.
    const int right = 3 * (front * 2) / 4;
    for (int y = 0; y < ctx.screen.info.height_px; ++y)
      for (int x = right + 1; x < ctx.screen.info.width_px; ++x)
        ASSERT_EQ(pixel_at(ctx.screen, x, y), 0) << name << " at " << x << "," << y;
  }
}

// Rows and columns are text cells counted from 1, and each 40-column position is half the
// 80-column one, as 27 is of 54.
struct LabelCase {
  int row, column_80, column_40;
  const char* text;  // with the default limits
};

const LabelCase kLabels[] = {
    {2, 22, 11, "Z = 1 "},  {14, 22, 11, "Z = 0 "}, {15, 22, 11, "Y = 0 "},
    {15, 54, 27, "Y = 1 "}, {17, 20, 10, "X = 0 "}, {22, 6, 3, "X = 1 "},
};

TEST(ViewBox, LabelsAtTheirCellsIn80And40Columns) {
  for (const char* name : {"ega", "cga hi", "cga lo"}) {
    ProgramContext ctx;
    const DisplayCase& display = display_case(name);
    testing::enter_display(ctx, display);
    draw_box_labels(ctx.screen, ctx.settings, testing::geometry_of(ctx));
    for (const LabelCase& label : kLabels) {
      const int column = display.mode == 1 ? label.column_40 : label.column_80;
      const std::string row = text_row(ctx.screen, label.row);
      // The string counts from 0, so the label starts at column - 1 and the cell before it is
      // column - 2. That cell must be blank, or the label began too early; the smallest column, 3,
      // still gives a valid index.
      EXPECT_EQ(row.substr(column - 1, 6), label.text) << name << " row " << label.row;
      EXPECT_EQ(row[column - 2], ' ') << name << " row " << label.row;
    }
  }
}

TEST(ViewBox, NegativeLimitsTakeThePlaceOfTheSpace) {
  ProgramContext ctx;
  testing::enter_display(ctx, display_case("ega"));
  ctx.settings.z_max = -1;
  ctx.settings.z_min = -2.5;
  ctx.settings.y_min = -0.25;
  ctx.settings.y_max = 1e20;
  ctx.settings.x_min = -3;
  ctx.settings.x_max = 40;
  draw_box_labels(ctx.screen, ctx.settings, testing::geometry_of(ctx));
  // Each offset is the label's 80-column position less one, 22 giving 21 here. The minus sign
  // fills the cell that is blank for a positive number, so the digits start in the same place
  // either way.
  EXPECT_EQ(text_row(ctx.screen, 2).substr(21, 7), "Z =-1  ");
  EXPECT_EQ(text_row(ctx.screen, 14).substr(21, 8), "Z =-2.5 ");
  EXPECT_EQ(text_row(ctx.screen, 15).substr(21, 8), "Y =-.25 ");
  EXPECT_EQ(text_row(ctx.screen, 15).substr(53, 12), "Y = 1E+020  ");
  EXPECT_EQ(text_row(ctx.screen, 17).substr(19, 6), "X =-3 ");
  EXPECT_EQ(text_row(ctx.screen, 22).substr(5, 7), "X = 40 ");
}

TEST(ViewBox, FrontEdgesRedrawnWithoutTheHiddenOnes) {
  for (const char* name : {"ega", "cga lo"}) {
    ProgramContext ctx;
    const DisplayCase& display = display_case(name);
    testing::enter_display(ctx, display);
    redraw_front_edges(ctx.screen, testing::geometry_of(ctx));
    const int axis = static_cast<int>(display.geometry.axis_color);
    for (const EdgeCase& c : kEdgeMiddles) {
      // Wrapping one name in std::string compares the text; two plain char pointers would compare
      // addresses.
      if (std::string(c.display) != name) continue;
      // Edges 10 to 12 meet at the hidden corner P8. The full box was never drawn in this context,
      // so their pixels must still be 0.
      EXPECT_EQ(pixel_at(ctx.screen, c.x, c.y), c.edge <= 9 ? axis : 0) << name << " edge " << c.edge;
    }
  }
}

struct ProjectionCase {
  const char* display;
  double x, y, z;
  float column, row;
};

TEST(Projection, FrontBottomCornerAndHiddenCorner) {
  PlotSettings s;
  s.x_min = -1, s.x_max = 2, s.y_min = -4, s.y_max = 4, s.z_min = 5, s.z_max = 7;
  const ProjectionCase cases[] = {
      {"ega", 2, 4, 5, 320, 348},     {"ega", -1, -4, 5, 160, 232},
      {"cga lo", 2, 4, 5, 160, 198},  {"cga lo", -1, -4, 5, 80, 132},
      {"cga hi", 2, 4, 5, 320, 198},  {"cga hi", -1, -4, 5, 160, 132},
      // A point as far above the top face as the box is high.
      {"ega", 2, 4, 9, 320, 116 - 232},
      // Halfway along every axis.
      {"ega", 0.5, 0, 6, 240, 174},
  };
  for (const ProjectionCase& c : cases) {
    // The ega values follow column = 160 + 320 * fy - 160 * fx and row = 232 + 116 * fx - 232 *
    // fz, each f being the share of the way from lower to upper limit. Halfway on every axis gives
    // 160 + 160 - 80 = 240 and 232 + 58 - 116 = 174. For z = 9 between 5 and 7, fz is 2 and the
    // row is 348 - 464 = -116: points outside the box are not clamped.
    const ScreenPoint at = project_point(s, view_constants(display_case(c.display).geometry), c.x, c.y, c.z);
    EXPECT_FLOAT_EQ(at.column, c.column) << c.display;
    EXPECT_FLOAT_EQ(at.row, c.row) << c.display;
  }
}

TEST(Projection, ReversedLimitsMirrorTheAxis) {
  PlotSettings s;
  s.x_min = 1, s.x_max = 0;  // the point at x_min still goes to the hidden corner's side
  const ViewConstants view = view_constants(display_case("ega").geometry);
  // The share along x is (1 - 1) / (0 - 1) = 0 here and (0 - 1) / (0 - 1) = 1 for the point below.
  // A negative span therefore needs no special case, and swapping the limits into order would
  // break this.
  const ScreenPoint at_min = project_point(s, view, 1, 0, 0);
  EXPECT_FLOAT_EQ(at_min.column, 160);
  EXPECT_FLOAT_EQ(at_min.row, 232);
  const ScreenPoint at_max = project_point(s, view, 0, 0, 0);
  EXPECT_FLOAT_EQ(at_max.column, 0);
  EXPECT_FLOAT_EQ(at_max.row, 348);
}

TEST(Projection, SinglePrecisionResultsAndHugeValues) {
  PlotSettings s;
  const ViewConstants view = view_constants(display_case("ega").geometry);
  const ScreenPoint third = project_point(s, view, 0, 1.0 / 3, 0);
  EXPECT_EQ(third.column, static_cast<float>(160 + 320.0 / 3));
  const ScreenPoint huge = project_point(s, view, 0, 0, 1e300);
  // A result beyond float's range of about 3.4e38 becomes an infinity that keeps its sign. The
  // -1e39 below is past that range too, while 1e38 still fits.
  EXPECT_EQ(huge.row, -std::numeric_limits<float>::infinity());
  const ScreenPoint nan = project_point(s, view, std::numeric_limits<double>::quiet_NaN(), 0, 0);
  EXPECT_TRUE(std::isnan(nan.column));
  EXPECT_EQ(to_single(-1e39), -std::numeric_limits<float>::infinity());
  EXPECT_EQ(to_single(1e38), 1e38f);
}

}  // namespace
}  // namespace zylo
