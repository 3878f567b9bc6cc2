// SPDX-License-Identifier: MIT
#pragma once
// One two-dimensional graph, its texts translated, to the key after it:
// screen (old picture or fresh frame), curve, saved picture, caption.
#include "plot2d/plot_parts.hpp"

namespace zylo {

// The graph of the settings' coord_kind; back in text mode afterwards.
void run_2d_plot(const PlotParts& plot);

}  // namespace zylo
