// SPDX-License-Identifier: MIT
#pragma once
// Set-up files: the key script that rebuilds a set-up, as F2 in the window,
// the page's link and zylometra-snap --setup-out write it.
#include <string>

#include "forms/context.hpp"
#include "plot2d/plot_settings.hpp"

namespace zylo {

// One line per step: the opening keys, then one line for each entry reached
// and changed, and for each change of the kind of graph.
std::string setup_script(const PlotSettings& settings);

// The set-up of a running program, the entry being typed in included.
std::string setup_script(const ProgramContext& ctx);

}  // namespace zylo
