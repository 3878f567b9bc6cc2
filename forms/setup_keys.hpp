// SPDX-License-Identifier: MIT
#pragma once
// A set-up as keys: what to type, from the program's start, to bring both
// forms to a given set of settings.
#include <string>
#include <vector>

#include "forms/context.hpp"
#include "plot2d/plot_settings.hpp"

namespace zylo {

// The keys of one step of a set-up: reaching an entry and changing it, or
// passing on to the next kind of graph.
using SetupStep = std::vector<Key>;

// Keys that, typed from the program's start (the welcome and help screens
// included), set every value of both forms to `settings` and leave the form
// of `settings.dimension` showing with its coordinate-system entry selected,
// drawn afresh. Values that are the defaults are left alone.
//
// What is restored is what the forms show: the kind of graph, the function
// texts, notation, display mode, limits, counts, the choices and the editing
// mode. The colour state (curve_color, second_color) is not a form value: it
// is left as a fresh start has it. Each value is typed where its field is
// widest; a value no typing could have made is typed as near as its field
// allows, and characters that are no typing keys are left out of a text.
std::vector<SetupStep> setup_keys(const PlotSettings& settings);

// The settings as they would stand if the entry being edited were left now,
// so that a set-up saved while typing keeps what was typed.
PlotSettings settings_as_committed(const ProgramContext& ctx);

}  // namespace zylo
