// SPDX-License-Identifier: MIT
#include "hosts/window/display_choice.hpp"

#include <algorithm>
#include <array>

namespace zylo {

namespace {

// Turns the environment into either the user's own driver or an ordered list of desktops, and
// words the message when no window comes of it. The table of desktops serves both ends:
// choose_display walks it to build the candidates, and kind_of looks a candidate up in it again to
// name the server expected there. driver_list and no_window_problem read the same DisplayChoice,
// so the message can name the very desktops that were tried. No state is kept between calls.
struct DesktopKind {
  const char* driver;
  const char* variable;
  const char* server;  // what should answer there
};

// SDL's own order of trying them.
constexpr std::array<DesktopKind, 2> kDesktops{{
    {"x11", "DISPLAY", "X server"},
    {"wayland", "WAYLAND_DISPLAY", "Wayland compositor"},
}};

// SDL's drivers that draw into memory or nowhere.
constexpr std::array<std::string_view, 3> kWindowlessDrivers{"offscreen", "dummy", "evdev"};

constexpr const char* kNoDisplay = "no display found (neither DISPLAY nor WAYLAND_DISPLAY is set)";
constexpr const char* kWithoutDisplay = "; zylometra-snap draws without one";

const DesktopKind& kind_of(const DisplayCandidate& candidate) {
  for (const DesktopKind& kind : kDesktops)
    if (candidate.driver == kind.driver) return kind;
  // Candidates from choose_display carry a driver copied from the table, so they match above; this
  // row only answers for one built elsewhere with another driver.
  return kDesktops.front();
}

std::string named(const DisplayCandidate& candidate) { return candidate.variable + "=" + candidate.name; }

std::string candidates_named(const DisplayChoice& choice) {
  std::string text;
  for (const DisplayCandidate& candidate : choice.candidates) text += (text.empty() ? "" : ", ") + named(candidate);
  return text;
}

// Unset and empty alike: no value.
std::string value_of(const EnvironmentLookup& environment, const char* variable) {
  const char* value = environment(variable);
  // A std::string must not be built from a null pointer, which is what an unset variable gives.
  return value ? value : "";
}

}  // namespace

DisplayChoice choose_display(const EnvironmentLookup& environment) {
  DisplayChoice choice;
  choice.user_driver = value_of(environment, "SDL_VIDEODRIVER");
  // The candidates stay empty here, so driver_list gives "", and no_window_problem has to test
  // user_driver before it takes an empty list for a missing desktop.
  if (!choice.user_driver.empty()) return choice;
  for (const DesktopKind& kind : kDesktops) {
    std::string name = value_of(environment, kind.variable);
    if (!name.empty()) choice.candidates.push_back(DisplayCandidate{kind.driver, kind.variable, std::move(name)});
  }
  return choice;
}

std::string driver_list(const DisplayChoice& choice) {
  std::string list;
  for (const DisplayCandidate& candidate : choice.candidates) list += (list.empty() ? "" : ",") + candidate.driver;
  return list;
}

bool shows_no_window(std::string_view driver) {
  return std::find(kWindowlessDrivers.begin(), kWindowlessDrivers.end(), driver) != kWindowlessDrivers.end();
}

std::string no_window_problem(const DisplayChoice& choice, std::string_view sdl_error, std::string_view started) {
  if (!choice.user_driver.empty())
    return "no window: the video driver of SDL_VIDEODRIVER=" + choice.user_driver + " cannot start (" +
           std::string(sdl_error) + ")";
  if (choice.candidates.empty()) return std::string(kNoDisplay) + kWithoutDisplay;
  if (!started.empty())
    return "no window: at " + candidates_named(choice) + " SDL offers only its \"" + std::string(started) +
           "\" driver, which shows nothing" + kWithoutDisplay;
  std::string text = "no window: nothing answers at ";
  for (const DisplayCandidate& candidate : choice.candidates) {
    // The first candidate is recognised by its address, so the loop must go by reference: a copy
    // would never match, and "nor at" would come before the first name too.
    if (&candidate != &choice.candidates.front()) text += ", nor at ";
    text += named(candidate) + " (no " + kind_of(candidate).server + " runs there, or it refuses this user)";
  }
  return text + kWithoutDisplay;
}

std::string silent_x_server_problem(const DisplayCandidate& candidate, int waited_ms) {
  // Whole seconds, rounded down: 2500 ms reads as 2 s.
  return "no window: the X server at " + named(candidate) + " does not answer (it took the connection and said " +
         "nothing in " + std::to_string(waited_ms / 1000) + " s: it may be stopped or hung)" + kWithoutDisplay;
}

}  // namespace zylo
