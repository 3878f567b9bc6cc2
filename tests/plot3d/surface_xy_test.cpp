// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <limits>

#include "plot3d/surface_xy.hpp"
#include "plot3d_support.hpp"
#include "screen/draw.hpp"

namespace zylo {
namespace {

using testing::display_case;

struct SurfaceFixture {
  ProgramContext ctx;
  explicit SurfaceFixture(const char* f, const char* display = "ega") {
    testing::enter_display(ctx, display_case(display));
    testing::translate_into(ctx, f, 1);
  }
  std::uint64_t plot() {
    const std::uint64_t before = ctx.screen.revision;
    plot_surface_xy(testing::plot_parts(ctx), ctx.plot3d);
    return ctx.screen.revision - before;
  }
  const HorizonTable& horizon() const { return ctx.plot3d.horizon; }
};

struct Line {
  double x1, y1, x2, y2;
  int color;
};

Screen screen_with(int mode, const std::vector<Line>& lines) {
  Screen s;
  set_screen_mode(s, mode);
  for (const Line& l : lines) draw_line(s, l.x1, l.y1, l.x2, l.y2, l.color);
  return s;
}

TEST(SurfaceXY, FlatSurfaceIsDrawnWhollyInTopColour) {
  struct Row { const char* display; int top; };
  for (Row row : {Row{"ega", 11}, Row{"cga hi", 1}, Row{"cga lo", 1}}) {
    SurfaceFixture f("0.5", row.display);
    // 21 rows of 20 lines along y, and 21 lines back to each of the 20 earlier rows.
    EXPECT_EQ(f.plot(), 21u * 20 + 20u * 21) << row.display;
    EXPECT_GT(testing::lit_pixels(f.ctx.screen), 1000) << row.display;
    EXPECT_EQ(testing::lit_pixels(f.ctx.screen), testing::pixels_of_color(f.ctx.screen, row.top))
        << row.display;
    EXPECT_EQ(f.ctx.settings.second_color, row.top) << row.display;
  }
}

TEST(SurfaceXY, ColoursOfTheTwoSidesPerDisplay) {
  EXPECT_EQ(surface_colors(DisplayKind::ega).underside_color, 10);
  EXPECT_EQ(surface_colors(DisplayKind::ega).top_color, 11);
  EXPECT_EQ(surface_colors(DisplayKind::cga_hi).underside_color, 1);
  EXPECT_EQ(surface_colors(DisplayKind::cga_hi).top_color, 1);
  EXPECT_EQ(surface_colors(DisplayKind::cga_lo).underside_color, 2);
  EXPECT_EQ(surface_colors(DisplayKind::cga_lo).top_color, 1);
}

TEST(SurfaceXY, SurfaceTiltedTowardsTheViewerShowsItsUnderside) {
  // z = x is highest at the front: every farther row lies lower on the screen.
  SurfaceFixture f("x");
  f.plot();
  EXPECT_GT(testing::pixels_of_color(f.ctx.screen, 10), 1000);
  EXPECT_GT(testing::pixels_of_color(f.ctx.screen, 11), 100);  // the front row
  EXPECT_EQ(f.ctx.settings.second_color, 10);
}

// N = 1: four points, row 0 on strips 1 and 3, row 1 on strips 0 and 2.
// Strip 2 is first set up halfway between strips 1 and 3.
TEST(SurfaceXY, OneLineEachWayFillsTheMiddleStrip) {
  // Row 0 (x = 1): z = y, so 1 at column 0 and 0 at column 1; row 1 (x = 0): z = 0.25.
  SurfaceFixture f("y*x+(1-x)*0.25");
  f.ctx.settings.u_lines = 1;
  EXPECT_EQ(f.plot(), 4u);
  const HorizonTable& h = f.horizon();
  for (int k = 0; k <= 3; ++k) EXPECT_EQ(h.is_set[k], 1) << k;
  EXPECT_EQ(h.is_set[4], 0);
  EXPECT_EQ(h.lowest[2], (116 + 348) / 2);  // from the interpolation
  EXPECT_EQ(h.highest[2], 174);             // raised by the point (1, 1)
  EXPECT_EQ(h.lowest[0], 174);
  const Screen expected = screen_with(9, {{0, 348, 320, 116, 11},
                                          {480, 174, 320, 116, 11},
                                          {160, 174, 480, 174, 11},
                                          {160, 174, 0, 348, 11}});
  EXPECT_EQ(f.ctx.screen.framebuffer, expected.framebuffer);
}

// N = 2 worked through by hand (ega: W = 640, H = 348). Rows x = 1, 0.5, 0 have
// z = 0.75, 0.25 and 0.125, except z = 0.5 at the last point. Row 1 is seen
// from below; in row 2 the middle point is hidden between the horizons of
// rows 0 and 1, the last point is seen from above again.
TEST(SurfaceXY, HiddenPointGetsHalfLinesFromItsNeighbours) {
  SurfaceFixture f("0.125-0.125*x+0.75*x*x+0.375*(1-x)*(1-2*x)*(1-y)*(1-2*y)");
  f.ctx.settings.u_lines = 2;
  EXPECT_EQ(f.plot(), 11u);
  const Screen expected = screen_with(9, {
      {160, 174, 320, 174, 11},    // row 0
      {0, 174, 160, 174, 11},
      {400, 232, 320, 174, 11},    // row 1: (1,0) seen from above
      {240, 232, 400, 232, 10},    // (1,1) seen from below
      {240, 232, 160, 174, 10},
      {80, 232, 240, 232, 10},     // (1,2)
      {80, 232, 0, 174, 10},
      {480, 203, 400, 232, 11},    // row 2: (2,0) on a fresh strip
      {240, 232, 280, 217.5, 11},  // (2,1) hidden: half line at the end of (1,1)
      {160, 116, 240, 159.5, 11},  // (2,2): half line to the hidden (2,1)
      {160, 116, 80, 232, 11},     //        whole line to (1,2)
  });
  EXPECT_EQ(f.ctx.screen.framebuffer, expected.framebuffer);
  const HorizonTable& h = f.horizon();
  EXPECT_EQ(h.lowest[2], 232);
  EXPECT_EQ(h.highest[2], 174);
  EXPECT_EQ(h.highest[1], 203);   // midpoint horizon of row 2
  EXPECT_EQ(h.highest[3], 159.5);
  EXPECT_EQ(f.ctx.settings.second_color, 11);
}

TEST(SurfaceXY, AnotherPlotClearsOnlyWhetherStripsAreSet) {
  const char* f_text = "0.125-0.125*x+0.75*x*x+0.375*(1-x)*(1-2*x)*(1-y)*(1-2*y)";
  SurfaceFixture first(f_text);
  first.ctx.settings.u_lines = 2;
  first.plot();
  // Same surface again on a clear screen, over left-over horizons and rows.
  SurfaceFixture again(f_text);
  again.ctx.settings.u_lines = 2;
  again.ctx.plot3d = first.ctx.plot3d;
  again.ctx.plot3d.horizon.lowest.fill(-1e9);
  again.ctx.plot3d.horizon.highest.fill(1e9);
  again.ctx.plot3d.horizon.is_set.fill(1);
  again.plot();
  EXPECT_EQ(again.ctx.screen.framebuffer, first.ctx.screen.framebuffer);
}

TEST(SurfaceXY, SurfaceAboveTheBoxDrawsNothingButRaisesTheHorizon) {
  SurfaceFixture f("2");
  EXPECT_EQ(f.plot(), 0u);
  EXPECT_EQ(testing::lit_pixels(f.ctx.screen), 0);
  for (int k = 0; k <= 60; ++k) {
    EXPECT_EQ(f.horizon().is_set[k], 1) << k;
    EXPECT_LT(f.horizon().highest[k], 0) << k;
  }
}

TEST(SurfaceXY, SurfaceCutByTheTopOfTheBox) {
  // z = 2(1 - x) leaves the box behind x = 0.5: rows 0 to 10 are drawn.
  SurfaceFixture f("2*(1-x)");
  EXPECT_EQ(f.plot(), 11u * 20 + 10u * 21);
  const ScreenPoint cut = project_point(f.ctx.settings, view_constants(testing::geometry_of(f.ctx)), 0.5, 0, 1);
  for (int y = 0; y < static_cast<int>(cut.row); ++y)
    for (int x = 0; x < 640; ++x) ASSERT_EQ(pixel_at(f.ctx.screen, x, y), 0) << x << "," << y;
}

TEST(SurfaceXY, EveryEvaluationFailing) {
  SurfaceFixture f("ln 0");
  f.ctx.settings.x_min = -2;
  f.ctx.settings.y_min = -3;
  EXPECT_EQ(f.plot(), 0u);
  EXPECT_EQ(testing::lit_pixels(f.ctx.screen), 0);
  EXPECT_EQ(f.ctx.functions.point_valid, 1);
  EXPECT_EQ(f.ctx.functions.vars.x, -2);
  EXPECT_EQ(f.ctx.functions.vars.y, -3);
}

TEST(SurfaceXY, FractionalLineCountRoundsStripsHalfToEven) {
  // N = 1.5: points (0,0), (0,1), (1,0), (1,1) on strips 1.5, 3.5, 0.5, 2.5,
  // which round to 2, 4, 0 and 2; strip 3 is filled between 2 and 4.
  SurfaceFixture f("0.5");
  f.ctx.settings.u_lines = 1.5f;
  f.plot();
  const HorizonTable& h = f.horizon();
  EXPECT_EQ(h.is_set[0], 1);
  EXPECT_EQ(h.is_set[1], 0);
  EXPECT_EQ(h.is_set[2], 1);
  EXPECT_EQ(h.is_set[3], 1);
  EXPECT_EQ(h.is_set[4], 1);
  EXPECT_EQ(h.is_set[5], 0);
  EXPECT_DOUBLE_EQ(f.ctx.functions.vars.x, 1 - 1 / 1.5);
  EXPECT_DOUBLE_EQ(f.ctx.functions.vars.y, 1 - 1 / 1.5);
}

TEST(SurfaceXY, LineCountsBeyondTheTablesAndNaNAreHarmless) {
  SurfaceFixture many("0.5");
  many.ctx.settings.u_lines = 1e30f;
  EXPECT_EQ(many.plot(), 81u * 80 + 80u * 81);
  SurfaceFixture nan("0.5");
  nan.ctx.settings.u_lines = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(nan.plot(), 0u);
  SurfaceFixture wide("x*y");
  wide.ctx.settings.x_min = -1e308, wide.ctx.settings.x_max = 1e308;
  wide.ctx.settings.z_min = -1e308, wide.ctx.settings.z_max = 1e308;
  wide.plot();  // ends, whatever it draws
  EXPECT_EQ(wide.ctx.functions.point_valid, 1);
}

}  // namespace
}  // namespace zylo
