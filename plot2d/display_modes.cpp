// SPDX-License-Identifier: MIT
#include "plot2d/display_modes.hpp"

namespace zylo {

// Searches the mode table row by row; a name that matches no row yields the first one, "ega", so
// callers need no failure path.
const DisplayMode& display_mode_named(std::string_view name) {
  for (const DisplayMode& mode : kDisplayModes)
    if (name == mode.name) return mode;
  return kDisplayModes[0];
}

const DisplayMode& display_mode_of(char letter) {
  for (const DisplayMode& mode : kDisplayModes)
    if (letter == mode.letter) return mode;
  return kDisplayModes[0];
}

}  // namespace zylo
