// SPDX-License-Identifier: MIT
// Display geometry of the three modes and the colour of the next curve.
#include <vector>

#include "plot2d_support.hpp"

namespace zylo::testing {
namespace {

// Checks the fixed numbers of the display modes, then the colour that the next curve takes. The
// first part looks a mode up with display_mode_of and compares its geometry, and the plot_area
// worked out from it, with expected values. The second calls advance_curve_color repeatedly on one
// PlotSettings, because a step starts from the curve_color that the call before left there.
class DisplayGeometryTest : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(DisplayGeometryTest, PlotAreaIsExact) {
  const DisplayCase& d = GetParam();
  const DisplayGeometry g = display_mode_of(d.display_mode).geometry;
  EXPECT_EQ(g.last_column, d.last_column);
  EXPECT_EQ(g.last_row, d.last_row);
  EXPECT_EQ(g.axis_color, d.axis_color);
  const PlotArea a = plot_area(g);
  EXPECT_EQ(a.width, d.width);
  EXPECT_EQ(a.centre_row, d.centre_row);
  EXPECT_EQ(a.height, d.height);
  EXPECT_EQ(a.tick_dx, d.dx);
  EXPECT_EQ(a.tick_dy, d.dy);
  EXPECT_EQ(a.text_columns, d.text_columns);
}

INSTANTIATE_TEST_SUITE_P(Modes, DisplayGeometryTest, ::testing::ValuesIn(kDisplayCases), display_case_name);

TEST(DisplayGeometry, CircleConstantsOfEachMode) {
  // EXPECT_EQ compares exactly, so Row keeps ring_scale as double and the other two numbers as
  // float: 0.82f and 0.82 are different values. polar_divisor also serves as the expected
  // column_divisor.
  struct Row {
    DisplayKind mode;
    float polar_divisor;
    double ring_scale;
    float ring_aspect;
  };
  for (const Row& row : {Row{DisplayKind::ega, 1, 1, 0.82f}, Row{DisplayKind::cga_lo, 2, 0.88, 0.91f},
                         Row{DisplayKind::cga_hi, 1, 1.75, 0.46f}}) {
    const DisplayMode& mode = display_mode_of(row.mode);
    const DisplayGeometry& g = mode.geometry;
    EXPECT_EQ(mode.kind, row.mode) << mode.name;
    EXPECT_EQ(g.polar_divisor, row.polar_divisor) << mode.name;
    EXPECT_EQ(g.column_divisor, row.polar_divisor) << mode.name;
    EXPECT_EQ(g.ring_scale, row.ring_scale) << mode.name;
    EXPECT_EQ(g.ring_aspect, row.ring_aspect) << mode.name;
  }
}

std::vector<int> colors_of(DisplayKind display_mode, float start, int curves) {
  // The settings outlive the loop, so a curve steps on from the colour of the one before. The
  // start colour itself is not in front of the list: from 10 in EGA it begins with 11.
  PlotSettings s;
  s.curve_color = start;
  std::vector<int> colors;
  for (int i = 0; i < curves; ++i) colors.push_back(advance_curve_color(s, display_mode_of(display_mode)));
  return colors;
}

TEST(CurveColor, EgaStepsThroughTenToFifteen) {
  EXPECT_EQ(colors_of(DisplayKind::ega, 10, 8), (std::vector<int>{11, 12, 13, 14, 15, 10, 11, 12}));
}

TEST(CurveColor, CgaLoAlternatesOneAndTwo) {
  EXPECT_EQ(colors_of(DisplayKind::cga_lo, 10, 4), (std::vector<int>{1, 2, 1, 2}));
}

TEST(CurveColor, CgaHiIsAlwaysOne) { EXPECT_EQ(colors_of(DisplayKind::cga_hi, 10, 3), (std::vector<int>{1, 1, 1})); }

TEST(CurveColor, SixteenOrMoreIsNotWrapped) {
  // A value left by a 3-D plot keeps growing; the screen reduces it when drawing.
  EXPECT_EQ(colors_of(DisplayKind::ega, 16, 2), (std::vector<int>{17, 18}));
}

TEST(CurveColor, NeverLandsOnTheBackground) {
  // 32 would be drawn in attribute 0: the step goes on to 33 (attribute 1).
  EXPECT_EQ(colors_of(DisplayKind::ega, 30, 3), (std::vector<int>{31, 33, 34}));
  // One step up from -1 gives 0, the background, so the first curve goes on to 1.
  EXPECT_EQ(colors_of(DisplayKind::cga_lo, -1, 2), (std::vector<int>{1, 2}));
}

TEST(CurveColor, SameColorRepeatsThePreviousCurve) {
  PlotSettings s;
  EXPECT_EQ(advance_curve_color(s, display_mode_of(DisplayKind::ega)), 11);
  s.curve_color -= 1;  // what dispatch does for "same"
  EXPECT_EQ(advance_curve_color(s, display_mode_of(DisplayKind::ega)), 11);
  // Taking one off beforehand cancels the step: 9 goes to 10, so the first curve keeps the
  // starting colour.
  s.curve_color = 10 - 1;  // "same" on the very first curve
  EXPECT_EQ(advance_curve_color(s, display_mode_of(DisplayKind::ega)), 10);
}

}  // namespace
}  // namespace zylo::testing
