// SPDX-License-Identifier: MIT
#pragma once
// What the three-dimensional plotters need to know about the graph and the
// display, and small helpers they share.
#include "plot2d/display_modes.hpp"
#include "plot2d/plot_settings.hpp"

namespace zylo {

enum class Graph3d { rectangular, parametric };

// A colour setting held in single precision as a drawing attribute.
int color_attribute(float color);

// True when value lies between the two limits, both included, whichever of
// them is the larger. NaN lies nowhere.
bool within_limits(double value, double limit_a, double limit_b);

}  // namespace zylo
