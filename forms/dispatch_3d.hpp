#pragma once
// A three-dimensional graph from given settings, as ESC on the 3-D form
// would start it: for tests and scripted runs while no form sets them.
#include "forms/context.hpp"
#include "forms/stage.hpp"

namespace zylo {

// Takes the settings over (dimension 3) and runs validate_3d on them;
// returns the stage validate_3d returns.
Stage plot_3d_from_settings(ProgramContext& ctx, const PlotSettings& settings);

}  // namespace zylo
