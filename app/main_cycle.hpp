#pragma once
// The main cycle: a loop over stages, each a call that returns the next stage.
#include "app/context.hpp"

namespace zylo {

enum class Stage {
  opening,            // welcome, help, defaults
  form_2d_start,      // mode switch, form colours, entry 1, then the 2-D form
  form_2d_entry_1,    // redraw the 2-D form with entry 1 selected
  form_2d_current,    // redraw the 2-D form with the current entry selected
  form_3d_start,      // after a 3-D plot: clear, mode switch, form colours, entry 30
  form_3d_entry_30,   // redraw the 3-D form with entry 30 selected
  form_3d_current,    // redraw the 3-D form with the current entry selected
  ended,
};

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
