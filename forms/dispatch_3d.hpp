// SPDX-License-Identifier: MIT
#pragma once
// ESC on the three-dimensional form: its checks, then the plot; and the same
// from given settings, for tests and scripted runs that set them directly.
#include "forms/context.hpp"
#include "forms/stage.hpp"

namespace zylo {

// ESC on the 3-D form: end, restart, back to the form, or plot (and back to
// the form start afterwards).
Stage validate_3d(ProgramContext& ctx);

// Takes the settings over (dimension 3) and runs validate_3d on them;
// returns the stage validate_3d returns.
Stage plot_3d_from_settings(ProgramContext& ctx, const PlotSettings& settings);

}  // namespace zylo
