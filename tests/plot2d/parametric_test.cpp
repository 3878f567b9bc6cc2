// SPDX-License-Identifier: MIT
// Parametric curves: sample counts, the segment rule, reversed ranges and
// undefined samples.
#include <cmath>

#include "plot2d_support.hpp"

namespace zylo::testing {
namespace {

// Draws parametric curves and checks how many samples are taken and which segments appear. Slot 1
// gives x and slot 2 gives y, evaluated in that order for one t, with shared variables and a
// shared stack. The fixture's plotted sets the t range and both functions and draws at once, so
// tests that change the window or count evaluations build their own context. column_of and row_of
// turn window fractions into the expected pixels.
class ParametricCurveTest : public ::testing::TestWithParam<DisplayCase> {
 protected:
  std::unique_ptr<ProgramContext> plotted(std::string_view f, std::string_view g, double t_min, double t_max,
                                          double t_count) {
    auto ctx = plot_context(GetParam(), CoordKind::parametric);
    ctx->settings.t_min = t_min;
    ctx->settings.t_max = t_max;
    ctx->settings.t_count = t_count;
    set_function(*ctx, f, 1);
    set_function(*ctx, g, 2);
    draw_parametric_curve(plot_parts(*ctx));
    return ctx;
  }
  int color(const ProgramContext& ctx) const { return static_cast<int>(ctx.settings.curve_color); }
  double column_of(double x) const { return GetParam().last_column * x; }  // window 0..1
  // The top of the window is row 1, not row 0: in EGA y = 0 gives 320, y = 1 gives 1 and y = 0.5
  // gives 160.5.
  double row_of(double y) const { return GetParam().height - (GetParam().height - 1) * y; }
};

TEST_P(ParametricCurveTest, SampleCountIsTCountPlusOneUnlessRoundingDropsTheLast) {
  // With t_count 2.5 the step is 0.4, so t = 0, 0.4 and 0.8 are sampled; with 0.5 the step is 2
  // and t = 0 stands alone. Steps of 1/4 and 1/32 are exact in binary, so the last sample lands on
  // 1 and counts.
  struct Case {
    double t_count;
    double samples;
  };
  // Forty steps of 0.025 (and a thousand of 0.001) add up to just over 1.
  for (Case c : {Case{40, 40}, Case{4, 5}, Case{2.5, 3}, Case{0.5, 1}, Case{1000, 1000}, Case{32, 33}}) {
    auto ctx = plot_context(GetParam(), CoordKind::parametric);
    ctx->settings.t_count = c.t_count;
    set_counting_function(*ctx, 1);
    set_counting_function(*ctx, 2);  // the two share the stack: two evaluations per sample
    draw_parametric_curve(plot_parts(*ctx));
    EXPECT_EQ(ctx->functions.vars.y, 2 * c.samples) << "t_count " << c.t_count;
  }
}

// sgn is 0 at t = 0.5 and 1 at the other samples, so y is 2 there and 0.5 elsewhere. A segment is
// drawn when its newer sample lies inside the window, even if the older one does not.
TEST_P(ParametricCurveTest, SegmentIntoTheWindowIsDrawnFromOutsideButNotOutOfIt) {
  const DisplayCase& d = GetParam();
  // t = 0, .25, .5, .75, 1; at t = .5 the curve jumps to y = 2, above the window.
  auto ctx = plotted("t", "0.5 + 1.5 * (1 - sgn(abs(t - 0.5)))", 0, 1, 4);
  const Screen& s = ctx->screen;
  const int c = color(*ctx);
  const double mid_row = row_of(0.5), out_row = row_of(2);
  EXPECT_EQ(count_color(s, c, 0, 0, d.width / 2 - 2, static_cast<int>(mid_row) - 2), 0) << "the way out is not drawn";
  // The way back in runs from the sample at t = .75 towards the one at t = .5, up to the screen edge.
  const double from_x = column_of(0.75), to_x = column_of(0.5);
  // Where the segment meets row 0, by proportion. In EGA it runs from (479.25, 160.5) towards
  // (319.5, -318), so it has covered 160.5 / 478.5 of the way and edge_x is about 425.7.
  const double edge_x = from_x + (to_x - from_x) * (mid_row - 0) / (mid_row - out_row);
  EXPECT_TRUE(color_near(s, c, edge_x, 0, 1));
  EXPECT_TRUE(color_near(s, c, (from_x + edge_x) / 2, mid_row / 2, 1));
  EXPECT_TRUE(color_near(s, c, column_of(0.125), mid_row, 0)) << "first segment";
  EXPECT_TRUE(color_near(s, c, column_of(0.875), mid_row, 0)) << "last segment";
}

TEST_P(ParametricCurveTest, ReversedTRangeIsDrawnAsACurve) {
  const DisplayCase& d = GetParam();
  auto ctx = plotted("t", "t", 1, 0, 40);
  const Screen& s = ctx->screen;
  // Rounding of the sum of steps may drop the sample at t = 0.
  for (int x = d.last_column / 40 + 1; x <= d.last_column; ++x)
    ASSERT_GT(count_color(s, color(*ctx), x, 0, x, d.last_row), 0) << x;
  EXPECT_TRUE(color_near(s, color(*ctx), column_of(0.5), row_of(0.5), 1));

  auto counted = plot_context(d, CoordKind::parametric);
  counted->settings.t_min = 1;
  counted->settings.t_max = 0;
  set_counting_function(*counted, 1);
  set_counting_function(*counted, 2);
  draw_parametric_curve(plot_parts(*counted));
  // Two evaluations per sample, and rounding decides whether t = 0 is still reached, so 40 and 41
  // samples are both right.
  EXPECT_GE(counted->functions.vars.y, 2 * 40);
  EXPECT_LE(counted->functions.vars.y, 2 * 41);
}

TEST_P(ParametricCurveTest, YFunctionSeesTheXFunctionOfTheSameT) {
  auto ctx = plotted("t*t", "x", 0, 1, 40);
  // The second function hands back x unchanged, so the two are equal to the last bit.
  EXPECT_EQ(ctx->functions.vars.y, ctx->functions.vars.x);
  EXPECT_TRUE(color_near(ctx->screen, color(*ctx), column_of(0.25), row_of(0.25), 1));
}

TEST_P(ParametricCurveTest, NoSegmentReachesAnUndefinedSample) {
  const DisplayCase& d = GetParam();
  auto ctx = plot_context(d, CoordKind::parametric);
  ctx->settings.x_min = -1;
  ctx->settings.t_min = -1;
  set_function(*ctx, "t", 1);
  set_function(*ctx, "sqrt(t)", 2);
  draw_parametric_curve(plot_parts(*ctx));
  const int c = color(*ctx);
  EXPECT_EQ(count_color(ctx->screen, c, 0, d.height + 1, d.last_column, d.last_row), 0) << "nothing runs down to y_min - 1";
  EXPECT_EQ(count_color(ctx->screen, c, 0, 0, d.last_column / 2 - 1, d.last_row), 0);
  // The window is 2 wide, so x = 0.9 lies at (0.9 + 1) / 2 of the last column.
  EXPECT_TRUE(color_near(ctx->screen, c, d.last_column * 1.9 / 2, row_of(std::sqrt(0.9)), 1));
}

TEST_P(ParametricCurveTest, MirroredYNeverJoinsTheSubstituteInsideTheWindow) {
  const DisplayCase& d = GetParam();
  auto ctx = plot_context(d, CoordKind::parametric);
  ctx->settings.x_min = -1;
  ctx->settings.y_min = 1;  // the substitute y_min - 1 = 0 is the window's top
  ctx->settings.y_max = 0;
  ctx->settings.t_min = -1;
  set_function(*ctx, "t", 1);
  set_function(*ctx, "sqrt(t)", 2);
  draw_parametric_curve(plot_parts(*ctx));
  const int c = color(*ctx);
  EXPECT_EQ(count_color(ctx->screen, c, 0, 0, d.last_column / 2 - 1, d.last_row), 0);
  // With y_min = 1 and y_max = 0 the window fraction of y is 1 - y, which is what row_of expects.
  // At x = 0.9 y is about 0.949, the fraction 0.051 and the EGA row about 304, near the bottom.
  EXPECT_TRUE(color_near(ctx->screen, c, d.last_column * 1.9 / 2, row_of(1 - std::sqrt(0.9)), 1))
      << "the mirrored curve runs down to the right";
}

TEST_P(ParametricCurveTest, SegmentTowardsAPositionBeyondSinglePrecisionStillShows) {
  const DisplayCase& d = GetParam();
  // t = 0, .5, 1: the middle sample lies at x = 1e300, far right of the window.
  auto ctx = plotted("0.5 + 1e300 * (1 - sgn(abs(t - 0.5)))", "0.25", 0, 1, 2);
  const int row = static_cast<int>(std::lround(row_of(0.25)));
  EXPECT_EQ(pixel_at(ctx->screen, d.last_column, row), color(*ctx));
  // The exact count proves a single horizontal run from x = 0.5 to the right edge: 639 - 320 + 1 =
  // 320 pixels in EGA.
  EXPECT_EQ(count_color(ctx->screen, color(*ctx)), d.last_column - static_cast<int>(std::lround(column_of(0.5))) + 1);
}

INSTANTIATE_TEST_SUITE_P(Modes, ParametricCurveTest, ::testing::ValuesIn(kDisplayCases), display_case_name);

}  // namespace
}  // namespace zylo::testing
