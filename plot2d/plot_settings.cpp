// SPDX-License-Identifier: MIT
#include "plot2d/plot_settings.hpp"

namespace zylo {

void reset_settings(PlotSettings& settings) { settings = PlotSettings{}; }

}  // namespace zylo
