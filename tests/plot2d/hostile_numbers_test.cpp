// SPDX-License-Identifier: MIT
// Numbers a user can type that break naive sample loops and mappings: every
// plot ends after a bounded number of samples and draws only what it should.
#include <cmath>

#include "plot2d_support.hpp"

namespace zylo::testing {
namespace {

// Plots curves with extreme limits, steps and function values, and checks that sampling stays
// bounded and drawing stays in its place. Two tables drive it: one expects an exact number of
// samples, measured with counting functions, the other says whether any pixel of the curve
// appears. For a table row a fresh context is built, the row's setter changes its settings, and
// draw_curve picks the plotter from coord_kind, so the setter has to run before the plot.
void draw_curve(ProgramContext& ctx) {
  switch (ctx.settings.coord_kind) {
    case CoordKind::rectangular: draw_rectangular_curve(plot_parts(ctx)); break;
    case CoordKind::polar: draw_polar_curve(plot_parts(ctx)); break;
    case CoordKind::parametric: draw_parametric_curve(plot_parts(ctx)); break;
  }
}

// Evaluations of slot 1 in one plot; parametric plots evaluate both slots per sample.
double samples_taken(ProgramContext& ctx) {
  set_counting_function(ctx, 1);
  set_counting_function(ctx, 2);
  draw_curve(ctx);
  const FunctionVariables& v = ctx.functions.vars;
  // Rectangular and polar plots leave the last function value in v, which is the count; y will not
  // do there, as a rectangular plot puts a pixel row in it. A parametric plot leaves the second
  // function's value in y, and both slots add to the same stack, so 5 samples read as 10.
  return ctx.settings.coord_kind == CoordKind::parametric ? v.y / 2 : v.v;
}

struct CountCase {
  const char* what;
  CoordKind kind;
  void (*set)(PlotSettings& s);
  // Also the expected count for "cga hi", which has the same 640 columns as EGA.
  double samples_ega;
  double samples_cga_lo;
};

// The counts show a smallest pixel step of 1/16: 640 * 16 + 1 = 10241 samples, 320 * 16 + 1 =
// 5121, and 2880 * 16 + 1 = 46081 for a polar turn. The parametric rows show t_count held to 1000
// steps, and a loop that stops after one sample when the step is too small to move t: a fortieth
// of 1e-15 added to 1 leaves 1.
const CountCase kCountCases[] = {
    {"pixel step 1e-14", CoordKind::rectangular, [](PlotSettings& s) { s.pixel_step = 1e-14; }, 10241, 5121},
    {"pixel step 1e-9", CoordKind::rectangular, [](PlotSettings& s) { s.pixel_step = 1e-9; }, 10241, 5121},
    {"pixel step 0.01", CoordKind::rectangular, [](PlotSettings& s) { s.pixel_step = 0.01; }, 10241, 5121},
    {"pixel step 1/16", CoordKind::rectangular, [](PlotSettings& s) { s.pixel_step = 0.0625; }, 10241, 5121},
    {"polar pixel step 1e-14", CoordKind::polar, [](PlotSettings& s) { s.pixel_step = 1e-14; }, 46081, 46081},
    {"polar pixel step 1e-300", CoordKind::polar, [](PlotSettings& s) { s.pixel_step = 1e-300; }, 46081, 46081},
    {"t from 1 to 1 + 1e-15", CoordKind::parametric,
     [](PlotSettings& s) { s.t_min = 1; s.t_max = 1 + 1e-15; }, 1, 1},
    {"t from 1e300 to -1e300", CoordKind::parametric,
     [](PlotSettings& s) { s.t_min = 1e300; s.t_max = -1e300; s.t_count = 4; }, 5, 5},
    {"t_count 1e-300", CoordKind::parametric, [](PlotSettings& s) { s.t_count = 1e-300; }, 1, 1},
    {"t_count 1e12 (not clamped by a check)", CoordKind::parametric,
     [](PlotSettings& s) { s.t_count = 1e12; s.t_max = 1e-300; }, 1001, 1001},
};

class HostileCountTest : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(HostileCountTest, SampleLoopsEndAfterABoundedNumberOfSamples) {
  const bool cga_lo = GetParam().display_mode == DisplayKind::cga_lo;
  for (const CountCase& c : kCountCases) {
    // A new context for each row puts the evaluation stack back to 0; otherwise the counts would
    // add up.
    auto ctx = plot_context(GetParam(), c.kind);
    c.set(ctx->settings);
    EXPECT_EQ(samples_taken(*ctx), cga_lo ? c.samples_cga_lo : c.samples_ega) << c.what;
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, HostileCountTest, ::testing::ValuesIn(kDisplayCases), display_case_name);

struct DrawCase {
  const char* what;
  CoordKind kind;
  void (*set)(PlotSettings& s);
  const char* f;
  const char* g;
  bool draws;  // whether any of the curve shows
};

// Limits of 1e300 and -1e300 still have a finite span of 2e300, but 1e308 - -1e308 passes the
// largest double, about 1.8e308, and becomes infinite. Near 1e17 doubles lie 16 apart, so the
// substitute y_min - 1 rounds back to y_min, a value inside the window; an undefined sample must
// stay hidden even then. The same happens to R + 1 at 1e300.
const DrawCase kDrawCases[] = {
    {"limits 1e300 and -1e300", CoordKind::rectangular,
     [](PlotSettings& s) { s.x_min = s.y_min = -1e300; s.x_max = s.y_max = 1e300; }, "x", "", true},
    {"x span overflowing to infinity", CoordKind::rectangular,
     [](PlotSettings& s) { s.x_min = -1e308; s.x_max = 1e308; }, "x", "", false},
    // H times (y - y_min) overflows too: every row is NaN and nothing shows.
    {"y span overflowing to infinity", CoordKind::rectangular,
     [](PlotSettings& s) { s.y_min = -1e308; s.y_max = 1e308; }, "x * 1e300", "", false},
    {"limits 1e-300 apart", CoordKind::rectangular,
     [](PlotSettings& s) { s.x_max = 1e-300; s.y_max = 1e-300; }, "x", "", true},
    {"huge function values", CoordKind::rectangular, [](PlotSettings&) {}, "1e300 * x ^ 3", "", true},
    {"substitute equal to y_min", CoordKind::rectangular,
     [](PlotSettings& s) { s.y_min = 1e17; s.y_max = 2e17; }, "sqrt(x - 2)", "", false},
    {"polar limits 1e300", CoordKind::polar,
     [](PlotSettings& s) { s.y_max = 1e300; s.t_min = -1e300; s.t_max = 1e300; }, "t", "", true},
    {"polar substitute equal to R", CoordKind::polar, [](PlotSettings& s) { s.y_max = 1e300; }, "sqrt(0 - 1)", "", false},
    // Only the sample at the centre lies on the screen, and one sample makes no segment.
    {"polar huge radius", CoordKind::polar, [](PlotSettings&) {}, "-1e300 * t", "", false},
    {"parametric huge values", CoordKind::parametric,
     [](PlotSettings& s) { s.t_min = -1; }, "1e300 * t ^ 3", "1e300 * t", false},
    // From the sample at t = 0.5 a segment runs towards rows beyond single precision.
    {"parametric value beyond single precision", CoordKind::parametric, [](PlotSettings& s) { s.t_count = 4; }, "t",
     "1e300 * (t - 0.5) ^ 9 + 0.5", true},
    {"parametric limits 1e300", CoordKind::parametric,
     [](PlotSettings& s) { s.x_min = s.y_min = -1e300; s.x_max = s.y_max = 1e300; s.t_max = 1e300; s.t_min = -1e300; },
     "t", "t", true},
    {"parametric x span infinite", CoordKind::parametric,
     [](PlotSettings& s) { s.x_min = -1e308; s.x_max = 1e308; }, "t", "t", false},
};

class HostileDrawTest : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(HostileDrawTest, CurvesStayOnTheirPartOfTheScreen) {
  const DisplayCase& d = GetParam();
  for (const DrawCase& c : kDrawCases) {
    auto ctx = plot_context(d, c.kind);
    c.set(ctx->settings);
    set_function(*ctx, c.f, 1);
    if (c.kind == CoordKind::parametric) set_function(*ctx, c.g, 2);
    draw_curve(*ctx);
    const PlotSettings& s = ctx->settings;
    // Read after the plot, because the step to the next colour is written back into curve_color.
    const int color = static_cast<int>(s.curve_color);
    EXPECT_EQ(count_color(ctx->screen, color) > 0, c.draws) << c.what;
    // Rectangular and polar curves must leave the rows below H empty, 321 to 349 in EGA.
    // Parametric segments may run on to the screen edge, so they are exempt.
    if (c.kind != CoordKind::parametric) {
      EXPECT_EQ(count_color(ctx->screen, color, 0, d.height + 1, d.last_column, d.last_row), 0) << c.what;
    }
    // The table starts from just these three x_min values, 0 being the default, so any other value
    // means the plot changed the limits.
    EXPECT_EQ(s.x_min == -1e308 || s.x_min == -1e300 || s.x_min == 0, true) << "settings untouched: " << c.what;
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, HostileDrawTest, ::testing::ValuesIn(kDisplayCases), display_case_name);

}  // namespace
}  // namespace zylo::testing
