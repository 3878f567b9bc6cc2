// SPDX-License-Identifier: MIT
#pragma once
// The end of a two-dimensional plot: saved picture, caption, key.
#include "plot2d/plot_parts.hpp"

namespace zylo {

// Saves the picture in two bands, writes the caption on row 23 and waits for a key.
void finish_plot(const PlotParts& plot, CoordKind kind);

}  // namespace zylo
