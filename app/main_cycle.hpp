// SPDX-License-Identifier: MIT
#pragma once
// The main cycle: a loop over stages, each a call that returns the next stage.
#include "forms/context.hpp"
#include "forms/stage.hpp"

namespace zylo {

// Runs the program from start-up until it ends by itself. The front end may
// stop it earlier by throwing ProgramStopped from its KeyHost.
void run_program(ProgramContext& ctx);

// One stage; returns the next.
Stage run_stage(ProgramContext& ctx, Stage stage);

// Start-up sequence steps: welcome and help screens, defaults; returns form_2d_start.
Stage run_opening(ProgramContext& ctx);
void show_welcome(ProgramContext& ctx);
void show_help(ProgramContext& ctx);
void wait_any_key(ProgramContext& ctx);

}  // namespace zylo
