// SPDX-License-Identifier: MIT
#pragma once
// The three display modes of a plot, in the order the form's choice steps
// through them: everything that differs between them, in one table.
#include "plot2d/display_geometry.hpp"
#include "plot2d/plot_settings.hpp"

namespace zylo {

// How the colour of the next 2-D curve follows from the last one.
enum class ColorStep {
  ring,        // one past `last` becomes `first`; anything else is left as it is
  wrap_above,  // anything above `last` becomes `first`
  fixed,       // always `first`
};

struct CurveColorRule {
  int first;
  int last;
  ColorStep step;
};

// The last row of the bottom band that a finished 2-D plot saves, by kind of graph.
struct BandEnds {
  int rectangular;
  int polar;
  int parametric;
};

struct DisplayMode {
  const char* name;  // as the form shows it
  int screen_mode;
  DisplayKind kind;
  DisplayGeometry geometry;
  CurveColorRule curve_colors;
  BandEnds band_ends;
};

// last_column, last_row, column_divisor, polar_divisor, axis_color, ring_scale, ring_aspect
inline constexpr DisplayMode kDisplayModes[] = {
    {"ega", 9, DisplayKind::ega, {639, 349, 1, 1, 8, 1, 0.82f},
     {kFirstEgaCurveColor, kLastEgaCurveColor, ColorStep::ring}, {349, 320, 320}},
    {"cga lo", 1, DisplayKind::cga_lo, {319, 199, 2, 2, 3, 0.88, 0.91f},
     {1, 2, ColorStep::wrap_above}, {199, 199, 180}},
    {"cga hi", 2, DisplayKind::cga_hi, {639, 199, 1, 1, 1, 1.75, 0.46f},
     {1, 1, ColorStep::fixed}, {199, 199, 180}},
};

static_assert(kDisplayModes[static_cast<int>(DisplayKind::ega)].kind == DisplayKind::ega &&
              kDisplayModes[static_cast<int>(DisplayKind::cga_lo)].kind == DisplayKind::cga_lo &&
              kDisplayModes[static_cast<int>(DisplayKind::cga_hi)].kind == DisplayKind::cga_hi);

// The row of a display mode.
constexpr const DisplayMode& display_mode_of(DisplayKind kind) { return kDisplayModes[static_cast<int>(kind)]; }

}  // namespace zylo
