// SPDX-License-Identifier: MIT
#pragma once
// One two-dimensional graph, its texts translated and its screen readied, to
// the key after it: old picture or fresh frame, curve, saved picture, caption.
#include "plot2d/plot_parts.hpp"

namespace zylo {

// The graph of the settings' coord_kind; the plot screen stays until the dispatch leaves it.
void run_2d_plot(const PlotParts& plot);

}  // namespace zylo
