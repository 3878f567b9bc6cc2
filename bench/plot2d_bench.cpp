// SPDX-License-Identifier: MIT
// Two-dimensional graphs drawn on the emulated display in "ega", frame and
// curve: a typical rectangular graph, and the largest sample counts any
// setting can ask for (pixel steps below 1/16 are taken as 1/16).
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>
#include <utility>

#include "forms/context.hpp"
#include "language/translate.hpp"
#include "plot2d/curve_plotters.hpp"
#include "plot2d/plot_screen.hpp"

namespace {

using namespace zylo;

// The default g, "t", gives slot 2 a readable text even for the kinds of graph that are defined by
// f alone. A text that cannot be translated throws, so no benchmark runs on a missing function.
void set_up(ProgramContext& ctx, CoordKind kind, const std::string& f, const std::string& g = "t") {
  set_screen_mode(ctx.screen, 9, 1);
  ctx.settings.coord_kind = kind;
  for (auto [text, slot] : {std::pair{f, 1}, std::pair{g, 2}})
    if (translate_function(ctx.functions, text + " ", slot, zylo::Notation::infix) != Translation::ok)
      throw std::runtime_error("cannot translate " + text);
}

// Repeats the plot's own steps in order: ready the screen, draw the frame, then the curve over it.
// DoNotOptimize keeps the compiler from treating the drawing as unused.
void draw(ProgramContext& ctx, void (*curve)(const PlotParts&)) {
  const PlotParts plot = plot_parts(ctx, display_mode_of(DisplayKind::ega));
  ready_plot_screen(plot, ctx.settings.coord_kind == CoordKind::polar ? PlotScreen::polar_curve : PlotScreen::curve);
  draw_old_picture_or_frame(plot);
  curve(plot);
  benchmark::DoNotOptimize(ctx.screen.framebuffer.data());
}

void BM_RectangularEveryTenthPixel(benchmark::State& state) {
  ProgramContext ctx;
  set_up(ctx, CoordKind::rectangular, "sin x");
  ctx.settings.x_min = -3, ctx.settings.x_max = 3, ctx.settings.y_min = -1;
  // The context and the translated function are made once, outside the timed loop, so only drawing
  // is measured.
  for (auto _ : state) draw(ctx, draw_rectangular_curve);
}
BENCHMARK(BM_RectangularEveryTenthPixel);

void BM_RectangularPixelStepOneBillionth(benchmark::State& state) {
  ProgramContext ctx;
  set_up(ctx, CoordKind::rectangular, "sin x");
  ctx.settings.x_min = -3, ctx.settings.x_max = 3, ctx.settings.y_min = -1;
  // Taken as 1/16, this step gives 640 * 16 + 1 = 10241 samples across the 640-pixel width.
  ctx.settings.pixel_step = 1e-9;  // 10241 samples
  for (auto _ : state) draw(ctx, draw_rectangular_curve);
}
BENCHMARK(BM_RectangularPixelStepOneBillionth);

void BM_PolarPixelStepTiny(benchmark::State& state) {
  ProgramContext ctx;
  set_up(ctx, CoordKind::polar, "cos(2*t)");
  // Also taken as 1/16: 2880 * 16 + 1 = 46081, where 2880 is the largest polar step the form
  // accepts.
  ctx.settings.pixel_step = 1e-14;  // 46081 samples, with circles
  for (auto _ : state) draw(ctx, draw_polar_curve);
}
BENCHMARK(BM_PolarPixelStepTiny);

void BM_ParametricThousandTValues(benchmark::State& state) {
  ProgramContext ctx;
  set_up(ctx, CoordKind::parametric, "sin(3*t)", "sin(2*t)");
  PlotSettings& s = ctx.settings;
  // Sines stay within -1 to 1, so limits of 1.2 leave a margin, and t runs over about one full
  // turn, which closes the curve.
  s.x_min = s.y_min = -1.2, s.x_max = s.y_max = 1.2, s.t_max = 6.2832, s.t_count = 1000;
  for (auto _ : state) draw(ctx, draw_parametric_curve);
}
BENCHMARK(BM_ParametricThousandTValues);

}  // namespace

BENCHMARK_MAIN();
