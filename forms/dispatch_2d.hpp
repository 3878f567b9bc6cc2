// SPDX-License-Identifier: MIT
#pragma once
// ESC on the two-dimensional form: its checks, then the plot; and the same
// from given settings, for tests and scripted runs that set them directly.
#include "forms/context.hpp"
#include "forms/stage.hpp"

namespace zylo {

// ESC on the 2-D form: end, restart, back to the form, or plot (and back to
// the form start afterwards).
Stage validate_2d(ProgramContext& ctx);

// Takes the settings over (dimension 2) and runs validate_2d on them;
// returns the stage validate_2d returns.
Stage plot_2d_from_settings(ProgramContext& ctx, const PlotSettings& settings);

}  // namespace zylo
