#pragma once
// A two-dimensional graph from given settings, as ESC on the 2-D form would
// start it: for tests, tools and scripted runs that set the settings directly.
#include "forms/context.hpp"
#include "forms/stage.hpp"

namespace zylo {

// Takes the settings over (dimension 2) and runs validate_2d on them;
// returns the stage validate_2d returns.
Stage plot_2d_from_settings(ProgramContext& ctx, const PlotSettings& settings);

}  // namespace zylo
