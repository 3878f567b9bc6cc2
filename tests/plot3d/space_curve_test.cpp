// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "plot3d/space_curve.hpp"
#include "plot3d/view_box.hpp"
#include "plot3d_support.hpp"

namespace zylo {
namespace {

using testing::display_case;

// A context on the named display with the three curve texts translated into the slots curve_slots
// picks for the graph kind. Pass plot() the same kind as the constructor, since the kind decides
// which slots are filled.
struct CurveFixture {
  ProgramContext ctx;
  explicit CurveFixture(const char* display, Graph3d graph = Graph3d::rectangular,
                        const char* f = "t", const char* g = "t", const char* h = "t") {
    testing::enter_display(ctx, display_case(display));
    const PointSlots slots = curve_slots(graph);
    testing::translate_into(ctx, f, slots.f);
    testing::translate_into(ctx, g, slots.g);
    testing::translate_into(ctx, h, slots.h);
  }
  // Number of lines drawn by the plot.
  std::uint64_t plot(Graph3d graph = Graph3d::rectangular) {
    // The tests rely on the revision rising by one per line drawn, so the difference counts the
    // segments of this plot alone.
    const std::uint64_t before = ctx.screen.revision;
    plot_space_curve(testing::plot_parts(ctx), graph);
    return ctx.screen.revision - before;
  }
};

TEST(SpaceCurve, DefaultCurveIsTheDiagonalInFortySegments) {
  struct Row { const char* display; Graph3d graph; int color; };
  const Row rows[] = {
      {"ega", Graph3d::rectangular, 15}, {"cga hi", Graph3d::rectangular, 1},
      {"cga lo", Graph3d::rectangular, 3}, {"ega", Graph3d::parametric, 14},
      {"cga lo", Graph3d::parametric, 1},
  };
  for (const Row& row : rows) {
    CurveFixture f(row.display, row.graph);
    // A parametric curve is drawn in second_color. A rectangular one must get its colour from the
    // display, so second_color is set to 99, which no row expects.
    f.ctx.settings.second_color = row.graph == Graph3d::parametric ? static_cast<float>(row.color) : 99;
    EXPECT_EQ(f.plot(row.graph), 40u) << row.display;
    const ViewConstants view = view_constants(testing::geometry_of(f.ctx));
    const ScreenPoint p8 = box_corner(view, BoxCorner::p8), p6 = box_corner(view, BoxCorner::p6);
    EXPECT_TRUE(testing::all_lit_pixels_on(f.ctx.screen, p8, p6)) << row.display;
    EXPECT_EQ(pixel_at(f.ctx.screen, static_cast<int>(p8.column), static_cast<int>(p8.row)), row.color);
    EXPECT_EQ(pixel_at(f.ctx.screen, static_cast<int>(p6.column), static_cast<int>(p6.row)), row.color);
    // Equal counts mean that no pixel was lit in another colour.
    EXPECT_EQ(testing::lit_pixels(f.ctx.screen), testing::pixels_of_color(f.ctx.screen, row.color));
    EXPECT_EQ(f.ctx.functions.vars.t, 1);
  }
}

TEST(SpaceCurve, GAndHReadTheXAndYOfTheSameT) {
  // y = x and z = y reproduce the diagonal only if x and y are those of the same t.
  CurveFixture f("ega", Graph3d::rectangular, "t", "x", "y");
  EXPECT_EQ(f.plot(), 40u);
  const ViewConstants view = view_constants(testing::geometry_of(f.ctx));
  // If h read the y of the step before, z would lag by 1/40, or 232 / 40 = 5.8 rows, more than the
  // one pixel allowed here.
  EXPECT_TRUE(testing::all_lit_pixels_on(f.ctx.screen, box_corner(view, BoxCorner::p8),
                                         box_corner(view, BoxCorner::p6)));
}

TEST(SpaceCurve, OnlyTheNewerEndOfASegmentIsTested) {
  // z = t over t 0..2 in two steps: the points at t = 0 and 1 lie in the box
  // (1 on its top face), the point at t = 2 above it.
  CurveFixture forward("ega", Graph3d::rectangular, "0", "0", "t");
  forward.ctx.settings.t_max = 2;
  forward.ctx.settings.t_count = 2;
  EXPECT_EQ(forward.plot(), 1u);  // 0 -> 1; 1 -> 2 ends outside
  const ViewConstants view = view_constants(testing::geometry_of(forward.ctx));
  // One unit of z is 232 rows, so z = 2 lands at 232 - 2 * 232 = -232, above the screen.
  const ScreenPoint outside = project_point(forward.ctx.settings, view, 0, 0, 2);
  EXPECT_EQ(pixel_at(forward.ctx.screen, 160, 232), 15);  // z = 0
  EXPECT_EQ(pixel_at(forward.ctx.screen, 160, 0), 15);    // z = 1
  EXPECT_EQ(outside.row, -232);

  // Backwards the segment from outside ends inside and is drawn whole.
  CurveFixture backward("ega", Graph3d::rectangular, "0", "0", "t");
  backward.ctx.settings.t_min = 2;
  backward.ctx.settings.t_max = 0;
  // The step is negative, (0 - 2) / 4 = -0.5. Of the four segments only 2 -> 1.5 is missing,
  // because its newer end is still above the box.
  backward.ctx.settings.t_count = 4;  // t = 2, 1.5, 1, 0.5, 0
  EXPECT_EQ(backward.plot(), 3u);     // 1.5 -> 1 (whole), 1 -> 0.5, 0.5 -> 0
  EXPECT_EQ(pixel_at(backward.ctx.screen, 160, 0), 15);
  EXPECT_EQ(backward.ctx.functions.vars.t, 0);
}

TEST(SpaceCurve, CurveLeavingThroughTheTopAndComingBack) {
  // z = 3t(1 - t) peaks at 0.75 above z_max = 0.5: t = 0.25 .. 0.75 lie above the box.
  CurveFixture f("ega", Graph3d::rectangular, "t", "t", "3*t*(1-t)");
  // Already at t = 0.25 the curve is too high: 3 * 0.25 * 0.75 = 0.5625. So 1 -> 2 is dropped
  // although it starts inside.
  f.ctx.settings.z_max = 0.5;
  f.ctx.settings.t_count = 8;  // t = 0, 1/8, .., 1
  // z(t) = 0, .328, .5625, .703, .75, .703, .5625, .328, 0: points 2..6 above.
  // Drawn: 0->1, 6->7 (whole, from outside), 7->8.
  EXPECT_EQ(f.plot(), 3u);
}

TEST(SpaceCurve, OneStepIsOneSegmentBackToTheStart) {
  CurveFixture f("ega");
  f.ctx.settings.t_count = 1;
  EXPECT_EQ(f.plot(), 1u);
  // With x = y = z = t, t = 0 lands at (160, 232) and t = 1 at (320, 116), so the single segment
  // spans the whole diagonal.
  EXPECT_EQ(pixel_at(f.ctx.screen, 160, 232), 15);
  EXPECT_EQ(pixel_at(f.ctx.screen, 320, 116), 15);
}

TEST(SpaceCurve, FractionalStepsStopShortOfTMax) {
  CurveFixture f("ega");
  // The step is 1 / 2.5 = 0.4, giving t = 0, 0.4 and 0.8. A third step would reach 1.2, past
  // t_max, so t stays at 0.8.
  f.ctx.settings.t_count = 2.5;
  EXPECT_EQ(f.plot(), 2u);
  EXPECT_DOUBLE_EQ(f.ctx.functions.vars.t, 2 / 2.5);
}

TEST(SpaceCurve, ReversedLimitsOfAParametricGraphStillDrawTheCurve) {
  CurveFixture f("ega", Graph3d::parametric);
  f.ctx.settings.second_color = 14;
  f.ctx.settings.x_min = 1;
  f.ctx.settings.x_max = 0;
  f.ctx.settings.z_min = 1;
  f.ctx.settings.z_max = 0;
  // All 40 segments count only if a value between swapped limits is accepted as inside.
  EXPECT_EQ(f.plot(Graph3d::parametric), 40u);
  EXPECT_GT(testing::pixels_of_color(f.ctx.screen, 14), 100);
}

TEST(SpaceCurve, FailedEvaluationsOfGLeaveNoSegment) {
  CurveFixture f("ega", Graph3d::rectangular, "t", "ln 0", "t");
  // ln 0 fails at every t, so no segment has a valid newer end.
  EXPECT_EQ(f.plot(), 0u);
  EXPECT_EQ(testing::lit_pixels(f.ctx.screen), 0);
}

TEST(SpaceCurve, HugeOrMissingStepCountsEndInBoundedTime) {
  CurveFixture huge("ega");
  huge.ctx.settings.t_count = 1e30;
  // The number of steps is capped at 1000, however large t_count is.
  EXPECT_EQ(huge.plot(), 1000u);
  CurveFixture nan("ega");
  nan.ctx.settings.t_count = std::numeric_limits<double>::quiet_NaN();
  // A NaN count must end the plot with no segment instead of looping.
  EXPECT_EQ(nan.plot(), 0u);
  // The product exceeds the range of a double for every t above 0. Only the point at t = 0 is
  // usable, and it has no older point to join.
  CurveFixture far("ega", Graph3d::rectangular, "t*1e300*1e300", "t", "t");
  EXPECT_EQ(far.plot(), 0u);
}

}  // namespace
}  // namespace zylo
