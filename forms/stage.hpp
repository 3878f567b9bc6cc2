// SPDX-License-Identifier: MIT
#pragma once
// The stages of the main cycle; each stage is a call that returns the next.

namespace zylo {

enum class Stage {
  opening,            // welcome, help, defaults
  form_2d_start,      // form colours, entry 1, then the 2-D form
  form_2d_entry_1,    // redraw the 2-D form with entry 1 selected
  form_2d_current,    // redraw the 2-D form with the current entry selected
  form_2d_after_error,  // after a function error: as form_2d_start, the current entry kept
  form_3d_start,      // after a 3-D plot: form colours, entry 30
  form_3d_entry_30,   // redraw the 3-D form with entry 30 selected
  form_3d_current,    // redraw the 3-D form with the current entry selected
  form_3d_after_error,  // after a function error: as form_3d_start, the current entry kept
  ended,
};

}  // namespace zylo
