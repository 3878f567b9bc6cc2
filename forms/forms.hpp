#pragma once
// The two set-up forms and the checks and dispatch after ESC.
#include "forms/context.hpp"
#include "forms/stage.hpp"

namespace zylo {

enum class FormWayIn {
  start,          // mode switch and form colours first, then as `first_entry`
  first_entry,    // entry 1 (2-D) or 30 (3-D), then as `current_entry`
  current_entry,  // clear, draw the form, select the current entry
};

Stage run_form_2d(ProgramContext& ctx, FormWayIn way_in);
Stage run_form_3d(ProgramContext& ctx, FormWayIn way_in);

// ESC on a form: end, restart, back to the form, or plot (and back to the form
// start afterwards).
Stage validate_2d(ProgramContext& ctx);
Stage validate_3d(ProgramContext& ctx);

}  // namespace zylo
