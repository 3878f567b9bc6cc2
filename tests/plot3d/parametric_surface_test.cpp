// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "plot3d/parametric_surface.hpp"
#include "plot3d/view_box.hpp"
#include "plot3d_support.hpp"

namespace zylo {
namespace {

using testing::display_case;

struct MeshFixture {
  ProgramContext ctx;
  explicit MeshFixture(const char* f = "u", const char* g = "u", const char* h = "u",
                       const char* display = "ega") {
    testing::enter_display(ctx, display_case(display));
    testing::translate_into(ctx, f, 1);
    testing::translate_into(ctx, g, 2);
    testing::translate_into(ctx, h, 3);
    ctx.settings.curve_color = 11;
  }
  std::uint64_t plot() {
    const std::uint64_t before = ctx.screen.revision;
    plot_parametric_surface(testing::plot_parts(ctx), ctx.plot3d.rows);
    return ctx.screen.revision - before;
  }
};

// Every lit pixel of `a` has a lit pixel of `b` within one pixel.
bool covered_by(const Screen& a, const Screen& b) {
  for (int y = 0; y < a.info.height_px; ++y)
    for (int x = 0; x < a.info.width_px; ++x) {
      if (pixel_at(a, x, y) == 0) continue;
      bool near = false;
      for (int dy = -1; dy <= 1 && !near; ++dy)
        for (int dx = -1; dx <= 1 && !near; ++dx) near = pixel_at(b, x + dx, y + dy) != 0;
      if (!near) return false;
    }
  return true;
}

TEST(ParametricSurface, DefaultMeshCollapsesOntoTheDiagonal) {
  for (const char* display : {"ega", "cga lo"}) {
    MeshFixture f("u", "u", "u", display);
    // 21 u steps: 20 lines of constant u each, and 21 of constant v from the second on.
    EXPECT_EQ(f.plot(), 21u * 20 + 20u * 21) << display;
    const ViewConstants view = view_constants(testing::geometry_of(f.ctx));
    EXPECT_TRUE(testing::all_lit_pixels_on(f.ctx.screen, box_corner(view, BoxCorner::p8),
                                           box_corner(view, BoxCorner::p6)));
    EXPECT_GT(testing::lit_pixels(f.ctx.screen), 60);
    EXPECT_EQ(f.ctx.functions.vars.u, 1);
    EXPECT_EQ(f.ctx.functions.vars.v, 1);
  }
}

TEST(ParametricSurface, LinesInCurveColourOnly) {
  MeshFixture f("u", "v", "u*v");
  f.ctx.settings.curve_color = 12;
  f.plot();
  EXPECT_GT(testing::pixels_of_color(f.ctx.screen, 12), 1000);
  EXPECT_EQ(testing::lit_pixels(f.ctx.screen), testing::pixels_of_color(f.ctx.screen, 12));
}

TEST(ParametricSurface, ReversedURangeDrawsTheSameLines) {
  MeshFixture forward("u", "v", "u*v");
  MeshFixture backward("u", "v", "u*v");
  backward.ctx.settings.u_min = 1;
  backward.ctx.settings.u_max = 0;
  EXPECT_EQ(forward.plot(), backward.plot());
  EXPECT_TRUE(covered_by(forward.ctx.screen, backward.ctx.screen));
  EXPECT_TRUE(covered_by(backward.ctx.screen, forward.ctx.screen));
}

TEST(ParametricSurface, ReversedBoxLimitsAcceptValuesBetweenAndMirror) {
  // The plane z = 0.5 over x, y in 0..1 with the x limits swapped.
  MeshFixture f("u", "v", "0.5");
  f.ctx.settings.x_min = 1;
  f.ctx.settings.x_max = 0;
  EXPECT_EQ(f.plot(), 840u);
  const ViewConstants view = view_constants(testing::geometry_of(f.ctx));
  // u = 1 is x = x_min: the back edge at y_min lands at the hidden corner's column.
  const ScreenPoint back = project_point(f.ctx.settings, view, 1, 0, 0.5);
  EXPECT_EQ(back.column, 160);
  EXPECT_EQ(pixel_at(f.ctx.screen, 160, static_cast<int>(back.row)), 11);
  const ScreenPoint front = project_point(f.ctx.settings, view, 0, 0, 0.5);
  EXPECT_EQ(front.column, 0);
  EXPECT_EQ(pixel_at(f.ctx.screen, 0, static_cast<int>(front.row)), 11);
}

TEST(ParametricSurface, LeavingThroughTheTopLeavesARaggedEdge) {
  // z = 2u: the u steps above 0.5 lie above z_max; their lines are missing whole.
  MeshFixture f("u", "v", "2*u");
  EXPECT_EQ(f.plot(), 11u * 20 + 10u * 21);
  const ViewConstants view = view_constants(testing::geometry_of(f.ctx));
  const ScreenPoint top = project_point(f.ctx.settings, view, 0.5, 0, 1);
  for (int y = 0; y < static_cast<int>(top.row) - 1; ++y)
    for (int x = 0; x < 640; ++x) ASSERT_EQ(pixel_at(f.ctx.screen, x, y), 0) << x << "," << y;
}

TEST(ParametricSurface, OneVStepGivesOneSegmentPerUStep) {
  MeshFixture f("u", "v", "0.5");
  f.ctx.settings.u_lines = 2;
  f.ctx.settings.v_lines = 1;
  EXPECT_EQ(f.plot(), 3u + 2u * 2);
}

TEST(ParametricSurface, FailedYLeavesThePointOutUnlessTheLimitsAreReversed) {
  // g fails everywhere and gives y_min - 1.
  MeshFixture below("u", "ln 0", "u");
  EXPECT_EQ(below.plot(), 0u);
  // With y limits 0 and -2 the value -1 lies between them and is drawn.
  MeshFixture reversed("u", "ln 0", "u");
  reversed.ctx.settings.y_min = 0;
  reversed.ctx.settings.y_max = -2;
  EXPECT_EQ(reversed.plot(), 840u);
}

TEST(ParametricSurface, LeftOverRowsOfAnEarlierPlotAreNotJoined) {
  // The rows of the last plot are all valid when the next one starts; its
  // first u step and first v step must not join them.
  MeshFixture f("u", "v", "u*v");
  EXPECT_EQ(f.plot(), 840u);
  f.ctx.settings.v_lines = 10;
  EXPECT_EQ(f.plot(), 21u * 10 + 20u * 11);
}

TEST(ParametricSurface, LineCountsBeyondTheTablesAndNaNAreHarmless) {
  MeshFixture many("u", "v", "0.5");
  many.ctx.settings.u_lines = 1e9f;
  many.ctx.settings.v_lines = 500;
  EXPECT_EQ(many.plot(), 81u * 80 + 80u * 81);
  MeshFixture nan("u", "v", "0.5");
  nan.ctx.settings.v_lines = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(nan.plot(), 0u);
}

}  // namespace
}  // namespace zylo
