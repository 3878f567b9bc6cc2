// SPDX-License-Identifier: MIT
#pragma once
// The one fixed oblique view of every three-dimensional graph: the box spanned
// by the x, y and z limits is drawn with x pointing to the viewer and the lower
// left, y to the right and z up, each axis scaled on its own so the box always
// fills the same screen area.
#include "plot2d/plot_settings.hpp"
#include "plot2d/display_geometry.hpp"

namespace zylo {

// W is the frame width, H the row of the bottom of the box (one above the last
// pixel row).
struct ViewConstants {
  double width;   // W = last_column + 1
  double height;  // H = last_row - 1
};

ViewConstants view_constants(const DisplayGeometry& geometry);

// Screen positions of the 3-D plots are single precision.
struct ScreenPoint {
  float column;
  float row;
};

// Double to single precision without undefined behaviour: values beyond the
// single range become infinities, NaN stays NaN.
float to_single(double value);

// The projection of a world point; points outside the box land outside the
// box outline. A reversed pair of limits mirrors that axis.
ScreenPoint project_point(const PlotSettings& settings, const ViewConstants& view, double x,
                          double y, double z);

}  // namespace zylo
