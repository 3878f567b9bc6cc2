// SPDX-License-Identifier: MIT
#pragma once
// The curves of two-dimensional graphs, drawn on the plot screen that the
// dispatch readied (plot2d/plot_screen.hpp).
//
// Each plotter walks its samples by repeated addition, sets the function
// variables and undefined_floor, evaluates, maps the value to a pixel and
// joins neighbouring good samples. A sample where the function is undefined
// is never drawn and no segment ends at it, whichever way the window runs.
//
// Sample loops end in bounded time for any step the form accepts: the pixel
// step of rectangular and polar graphs is taken as at least one sixteenth
// (at most 10241 and 46081 samples), and the parametric walk stops when t no
// longer advances or after t_count + 1 samples.
#include "plot2d/plot_parts.hpp"

namespace zylo {

// The smallest pixel step the sample loops take; finer than any picture shows.
inline constexpr double kFinestPixelStep = 1.0 / 16;

// y = f(x) from slot 1: pixel columns p = 0, n, 2n, ... up to W.
void draw_rectangular_curve(const PlotParts& plot);

// r = f(t) from slot 1: p = 0, n, ... up to 2880, 456 steps per revolution.
void draw_polar_curve(const PlotParts& plot);

// x = f(t) from slot 1, y = g(t) from slot 2: t_count steps from t_min to
// t_max, in either direction. Segments run from each sample to the one before
// it, so a curve coming back into the window is drawn from outside.
void draw_parametric_curve(const PlotParts& plot);

}  // namespace zylo
