// SPDX-License-Identifier: MIT
#pragma once
// Which desktop the window may open on, decided from the environment before
// SDL starts, and the one line that says why no window could be opened.
//
// Left to itself SDL falls back from a desktop that does not answer to a
// video driver that draws into memory, and the program would sit invisibly
// waiting for keys nobody can type. So unless the user names a driver with
// SDL_VIDEODRIVER (a console, a test: theirs to choose), SDL is only allowed
// the desktops that DISPLAY and WAYLAND_DISPLAY name.
#include <string>
#include <string_view>
#include <vector>

#include "hosts/window/user_folders.hpp"

namespace zylo {

// A desktop named by the environment: its SDL driver and the variable that names it.
struct DisplayCandidate {
  std::string driver;    // "x11" or "wayland"
  std::string variable;  // "DISPLAY" or "WAYLAND_DISPLAY"
  std::string name;      // its value, e.g. ":0" or "wayland-0"
};

struct DisplayChoice {
  std::string user_driver;                   // SDL_VIDEODRIVER when set: SDL uses it as asked
  std::vector<DisplayCandidate> candidates;  // otherwise the desktops to try, in SDL's order
};

DisplayChoice choose_display(const EnvironmentLookup& environment);

// The drivers of the candidates as SDL_HINT_VIDEODRIVER takes them: "x11,wayland".
std::string driver_list(const DisplayChoice& choice);

// True for the drivers SDL offers that show nothing on any screen.
bool shows_no_window(std::string_view driver);

// The line to print when SDL could not start on the choice (`sdl_error` is
// SDL's own reason), or started only a driver without a window (`started`).
std::string no_window_problem(const DisplayChoice& choice, std::string_view sdl_error, std::string_view started = {});

// The line when the X server of `candidate` took the connection and said
// nothing in waited_ms.
std::string silent_x_server_problem(const DisplayCandidate& candidate, int waited_ms);

}  // namespace zylo
