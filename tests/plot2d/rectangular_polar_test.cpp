// SPDX-License-Identifier: MIT
// Rectangular and polar curves: samples, joins, gaps and substitutes.
#include <cmath>

#include "plot2d_support.hpp"

namespace zylo::testing {
namespace {

// Draws rectangular and polar curves on an emulated screen without a frame, so a pixel of the
// curve's colour can come from nothing but the curve. Each test changes the settings, translates a
// function into slot 1, plots, and then reads the screen or the function variables. Those
// variables are shared with the plotter: it puts the sample's position and value there, and what
// remains after the last sample is checked too. curve_color is read after plotting, since the plot
// moves it on.
class RectangularCurveTest : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(RectangularCurveTest, DefaultWindowTakesOneSampleEveryTenColumnsUpToW) {
  const DisplayCase& d = GetParam();
  auto ctx = plot_context(d, CoordKind::rectangular);
  set_counting_function(*ctx);
  draw_rectangular_curve(plot_parts(*ctx));
  EXPECT_EQ(ctx->functions.vars.v, d.width / 10 + 1);  // 65, or 33 in "cga lo"
  EXPECT_EQ(ctx->functions.vars.u, d.width);
  EXPECT_EQ(ctx->functions.vars.x, 1) << "column W stands for x_max";
}

TEST_P(RectangularCurveTest, DiagonalJoinsEverySampleAndRunsOffTheRightEdge) {
  const DisplayCase& d = GetParam();
  auto ctx = plot_context(d, CoordKind::rectangular);
  set_function(*ctx, "x");
  draw_rectangular_curve(plot_parts(*ctx));
  const Screen& s = ctx->screen;
  const int c = static_cast<int>(ctx->settings.curve_color);
  for (int p = 0; p < d.width; p += 10) {
    // Rectangular rows use the full H, unlike parametric ones: in EGA column 320 is y = 0.5 and
    // row 160.
    const double row = d.height - d.height * (static_cast<double>(p) / d.width);
    EXPECT_TRUE(color_near(s, c, p, row, 0)) << "sample at column " << p;
  }
  // The last sample sits at column W, one past the screen. In EGA the segment from (630, 5) to
  // (640, 0) crosses column 639 at row 0.5.
  EXPECT_TRUE(color_near(s, c, d.last_column, d.height / static_cast<double>(d.width), 1))
      << "the visible part of the last segment";
  // A joined curve: some pixel of the colour in every column.
  for (int x = 0; x <= d.last_column; ++x) ASSERT_GT(count_color(s, c, x, 0, x, d.height), 0) << x;
}

TEST_P(RectangularCurveTest, SampleAtPOneIsAPixelThatStartsNoSegment) {
  const DisplayCase& d = GetParam();
  auto ctx = plot_context(d, CoordKind::rectangular);
  // A step of 1 makes the second sample fall on p = 1; the default step of 10 would pass over it.
  ctx->settings.pixel_step = 1;
  // u is the sample's column p: y(0) = 0.25, y(1) = y(2) = 0.75, outside from p = 3 on.
  set_function(*ctx, "u sgn 0.5 * 0.25 + u 3 / int sgn 2 * +", 1, Notation::postfix);
  draw_rectangular_curve(plot_parts(*ctx));
  const Screen& s = ctx->screen;
  const int c = static_cast<int>(ctx->settings.curve_color);
  const int row_low = static_cast<int>(std::lround(d.height * 0.75)), row_high = static_cast<int>(std::lround(d.height * 0.25));
  EXPECT_EQ(pixel_at(s, 0, row_low), c);
  EXPECT_EQ(pixel_at(s, 1, row_high), c);
  EXPECT_EQ(pixel_at(s, 2, row_high), c);
  EXPECT_EQ(count_color(s, c, 0, row_high + 1, 1, row_low - 1), 0) << "no segment from p = 1 to p = 0";
  // Samples 0 and 1 are one pixel each, and the segment between p = 2 and p = 1 adds just one
  // more, at column 2. The sample at p = 3 is outside and adds nothing.
  EXPECT_EQ(count_color(s, c), 3);
}

TEST_P(RectangularCurveTest, UndefinedPartOfTheWindowLeavesAGap) {
  const DisplayCase& d = GetParam();
  auto ctx = plot_context(d, CoordKind::rectangular);
  ctx->settings.x_min = -1;
  ctx->settings.pixel_step = 5;
  set_function(*ctx, "sqrt(x)");
  draw_rectangular_curve(plot_parts(*ctx));
  const Screen& s = ctx->screen;
  const int c = static_cast<int>(ctx->settings.curve_color);
  EXPECT_EQ(count_color(s, c, 0, 0, d.width / 2 - 1, d.last_row), 0);
  // Column W / 2 is x = 0 and a multiple of the step in every mode, so a sample falls exactly on
  // it.
  EXPECT_EQ(pixel_at(s, d.width / 2, d.height), c) << "sqrt 0 sits on the bottom edge";
  EXPECT_TRUE(color_near(s, c, d.last_column, 0, 2)) << "sqrt 1 reaches the top";
}

TEST_P(RectangularCurveTest, MirroredWindowNeverDrawsTheSubstituteOfAnUndefinedSample) {
  const DisplayCase& d = GetParam();
  auto ctx = plot_context(d, CoordKind::rectangular);
  ctx->settings.x_min = -1;
  ctx->settings.y_min = 1;  // y runs downwards; the substitute y_min - 1 = 0 lies mid-window
  ctx->settings.y_max = -1;
  set_function(*ctx, "sqrt(x)");
  draw_rectangular_curve(plot_parts(*ctx));
  const Screen& s = ctx->screen;
  const int c = static_cast<int>(ctx->settings.curve_color);
  EXPECT_EQ(count_color(s, c, 0, 0, d.width / 2 - 1, d.last_row), 0);
  // With y from 1 down to -1, y = 0 is half the window: 320 - 320 * 0.5 = 160 in EGA. y = 1 is
  // y_min and so maps to the bottom row H.
  EXPECT_EQ(pixel_at(s, d.width / 2, d.centre_row), c) << "sqrt 0 on the centre axis";
  EXPECT_TRUE(color_near(s, c, d.last_column, d.height, 3)) << "sqrt 1 at the bottom of the mirrored window";
}

TEST_P(RectangularCurveTest, ReversedXLimitsMirrorTheCurve) {
  const DisplayCase& d = GetParam();
  auto ctx = plot_context(d, CoordKind::rectangular);
  ctx->settings.x_min = 1;
  ctx->settings.x_max = 0;
  set_function(*ctx, "x");
  draw_rectangular_curve(plot_parts(*ctx));
  const int c = static_cast<int>(ctx->settings.curve_color);
  // Column 0 now stands for x = 1, whose value 1 is the top row.
  EXPECT_EQ(pixel_at(ctx->screen, 0, 0), c);
  EXPECT_EQ(pixel_at(ctx->screen, d.width / 2, d.centre_row), c);
}

TEST_P(RectangularCurveTest, FunctionVariablesAfterTheLastSample) {
  const DisplayCase& d = GetParam();
  auto ctx = plot_context(d, CoordKind::rectangular);
  // A marker value: a rectangular plot must not write t, so 123 has to survive it.
  ctx->functions.vars.t = 123;
  set_function(*ctx, "x*0.5");
  draw_rectangular_curve(plot_parts(*ctx));
  const FunctionVariables& v = ctx->functions.vars;
  EXPECT_EQ(v.x, 1);
  EXPECT_EQ(v.u, d.width);
  EXPECT_EQ(v.v, 0.5);
  // v keeps the function value 0.5, while y is overwritten with its row, 320 - 320 * 0.5 = 160 in
  // EGA.
  EXPECT_EQ(v.y, d.height / 2.0) << "y holds the last sample's pixel row";
  EXPECT_EQ(v.t, 123) << "t is left over";
}

TEST_P(RectangularCurveTest, YSeesThePreviousSamplesRow) {
  const DisplayCase& d = GetParam();
  auto ctx = plot_context(d, CoordKind::rectangular);
  // The function returns pixel rows as values, so the window must reach well above the largest row
  // for the samples to stay visible.
  ctx->settings.y_max = 1000;
  ctx->functions.vars.y = 7;
  ctx->settings.pixel_step = 160;
  set_function(*ctx, "y");
  draw_rectangular_curve(plot_parts(*ctx));
  // First sample: y = 7 (left over); then each sample sees the row before it.
  const double row0 = d.height - d.height * 7 / 1000.0;
  // In EGA row0 is 320 - 320 * 7 / 1000 = 317.76, and feeding that back gives 320 - 320 * 317.76 /
  // 1000, about 218.3.
  const double row1 = d.height - d.height * row0 / 1000;
  EXPECT_EQ(pixel_at(ctx->screen, 0, static_cast<int>(std::lround(row0))), static_cast<int>(ctx->settings.curve_color));
  EXPECT_TRUE(color_near(ctx->screen, static_cast<int>(ctx->settings.curve_color), 160, row1, 0));
}

INSTANTIATE_TEST_SUITE_P(Modes, RectangularCurveTest, ::testing::ValuesIn(kDisplayCases), display_case_name);

// Polar samples advance u by the pixel step, with the angle t = u / 456, and y_max is the largest
// radius R that is drawn.
class PolarCurveTest : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(PolarCurveTest, OneRevolutionInStepsOfTenTakes289Samples) {
  auto ctx = plot_context(GetParam(), CoordKind::polar);
  set_counting_function(*ctx);
  draw_polar_curve(plot_parts(*ctx));
  // u runs from 0 to 2880 in tens, both ends included: 2880 / 10 + 1 = 289.
  EXPECT_EQ(ctx->functions.vars.v, 289);
  EXPECT_EQ(ctx->functions.vars.u, 2880);
  // 2880 / 456 is about 6.316, while a full turn is about 6.283, so the curve closes with a small
  // overlap.
  EXPECT_DOUBLE_EQ(ctx->functions.vars.t, 2880.0 / 456) << "a little past one full turn";
}

TEST_P(PolarCurveTest, UnitRadiusFollowsTheTenthCircle) {
  const DisplayCase& d = GetParam();
  auto ctx = plot_context(d, CoordKind::polar);
  set_function(*ctx, "1");
  draw_polar_curve(plot_parts(*ctx));
  const Screen& s = ctx->screen;
  const int c = static_cast<int>(ctx->settings.curve_color);
  const double d_div = testing::geometry_of(*ctx).polar_divisor;
  for (double t = 0.1; t < 6.2; t += 0.5) {
    // Radius R reaches 193 pixels sideways, or 96.5 in "cga lo" where the divisor is 2, and
    // centre_row - 2 rows up or down. The sine is subtracted because rows grow downwards.
    const double x = d.width / 2.0 + 193 * std::cos(t) / d_div, y = d.centre_row - (d.centre_row - 2) * std::sin(t);
    EXPECT_TRUE(color_near(s, c, x, y, 1)) << "t = " << t;
  }
  EXPECT_EQ(count_color(s, c, d.width / 2 - 20, d.centre_row - 20, d.width / 2 + 20, d.centre_row + 20), 0)
      << "no single pixels and nothing at the centre";
}

TEST_P(PolarCurveTest, UndefinedRadiusComesBackAsROnePlusAndIsNotDrawn) {
  auto ctx = plot_context(GetParam(), CoordKind::polar);
  ctx->settings.y_max = 2;
  set_function(*ctx, "sqrt(t - 100)");
  draw_polar_curve(plot_parts(*ctx));
  // t stays far below 100, so each radius is undefined and v holds the substitute R + 1 = 2 + 1 =
  // 3.
  EXPECT_EQ(ctx->functions.vars.v, 3);
  EXPECT_EQ(count_color(ctx->screen, static_cast<int>(ctx->settings.curve_color)), 0);
}

TEST_P(PolarCurveTest, RadiusBeyondTheMaximumBreaksTheCurve) {
  const DisplayCase& d = GetParam();
  auto ctx = plot_context(d, CoordKind::polar);
  set_function(*ctx, "1 + 0.5 * sgn(sin(t))");  // 1.5 above the centre axis, 0.5 below
  draw_polar_curve(plot_parts(*ctx));
  const int c = static_cast<int>(ctx->settings.curve_color);
  // At t = 0 the sine is 0 and the radius exactly 1, which lies on the centre row itself, so the
  // area that must be empty ends one row above it.
  EXPECT_EQ(count_color(ctx->screen, c, 0, 0, d.last_column, d.centre_row - 1), 0);
  EXPECT_GT(count_color(ctx->screen, c, 0, d.centre_row + 5, d.last_column, d.height), 20);
}

TEST_P(PolarCurveTest, NegativeRadiusPlotsThroughTheCentre) {
  const DisplayCase& d = GetParam();
  auto ctx = plot_context(d, CoordKind::polar);
  ctx->settings.t_max = 0.25;  // a quarter turn, first quadrant
  set_function(*ctx, "-0.5");
  draw_polar_curve(plot_parts(*ctx));
  const int c = static_cast<int>(ctx->settings.curve_color);
  // Radius -0.5 at angle t is the point 0.5 away in the opposite direction, so a first-quadrant
  // sweep must appear at the lower left and leave the upper right empty.
  EXPECT_EQ(count_color(ctx->screen, c, d.width / 2 + 1, 0, d.last_column, d.centre_row - 1), 0);
  EXPECT_GT(count_color(ctx->screen, c, 0, d.centre_row + 1, d.width / 2 - 1, d.height), 10);
}

INSTANTIATE_TEST_SUITE_P(Modes, PolarCurveTest, ::testing::ValuesIn(kDisplayCases), display_case_name);

}  // namespace
}  // namespace zylo::testing
