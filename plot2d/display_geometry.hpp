// SPDX-License-Identifier: MIT
#pragma once
// The pixel extents and drawing constants of a display mode; and the picture
// of the last finished plot.
#include "screen/screen.hpp"

namespace zylo {

struct DisplayGeometry {
  double last_column = 639;  // largest pixel x
  double last_row = 349;     // largest pixel y
  float column_divisor = 1;  // 80 divided by the number of text columns
  float polar_divisor = 1;   // divides polar offsets and the spacing of rectangular samples
  float axis_color = 8;      // border, centre axes, ticks, circles, radial lines
  double ring_scale = 1;     // factor of the coordinate-circle radii
  float ring_aspect = 0.82f; // vertical over horizontal radius of the coordinate circles
};

// The plot area that the geometry implies; exact in all three modes.
struct PlotArea {
  double width;       // W = last_column + 1; W/2 is the column of the vertical centre axis
  double centre_row;  // Y0: row of the horizontal centre axis
  double height;      // H = 2 Y0: row of the bottom edge; the plot area is rows 0 to H
  double tick_dx;     // horizontal tick spacing, W/20
  double tick_dy;     // vertical tick spacing, H/20
  int text_columns;   // C: text columns of the graphics screen
};

PlotArea plot_area(const DisplayGeometry& geometry);

// Two bands made with save_region; empty until the first plot has finished.
// Each band remembers the mode it was saved in; the bottom band goes back at
// `bottom_row` (160 after a 2-D plot, another row after a 3-D plot).
struct SavedPicture {
  PixelBuffer top;
  PixelBuffer bottom;
  int bottom_row = 160;
};

}  // namespace zylo
