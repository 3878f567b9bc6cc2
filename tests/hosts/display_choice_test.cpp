// SPDX-License-Identifier: MIT
#include "hosts/window/display_choice.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace zylo {
namespace {

using Environment = std::map<std::string, std::string>;

// Runs choose_display on a map in place of the process environment, so a case depends only on the
// variables it lists and not on the desktop the tests run on.
DisplayChoice choice_in(const Environment& environment) {
  return choose_display([&environment](const char* variable) -> const char* {
    const auto found = environment.find(variable);
    // A missing variable gives a null pointer and one set to nothing gives "", as getenv does; the
    // cases below use both. The pointer leads into the map's own string, so it is good only while
    // the map lives unchanged.
    return found == environment.end() ? nullptr : found->second.c_str();
  });
}

struct ChoiceCase {
  Environment environment;
  std::string drivers;  // what SDL may try; empty when the user's driver or none
  std::string problem;  // the line when SDL cannot start on it
};

TEST(DisplayChoice, OnlyTheDesktopsTheEnvironmentNamesUnlessTheUserNamesADriver) {
  const std::vector<ChoiceCase> cases = {
      {{}, "", "no display found (neither DISPLAY nor WAYLAND_DISPLAY is set); zylometra-snap draws without one"},
      {{{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}, "",
       "no display found (neither DISPLAY nor WAYLAND_DISPLAY is set); zylometra-snap draws without one"},
      {{{"DISPLAY", ":77"}}, "x11",
       "no window: nothing answers at DISPLAY=:77 (no X server runs there, or it refuses this user); "
       "zylometra-snap draws without one"},
      // An empty SDL_VIDEODRIVER names no driver: SDL would fall back to one without a window.
      {{{"DISPLAY", ":77"}, {"SDL_VIDEODRIVER", ""}}, "x11",
       "no window: nothing answers at DISPLAY=:77 (no X server runs there, or it refuses this user); "
       "zylometra-snap draws without one"},
      {{{"WAYLAND_DISPLAY", "wayland-1"}}, "wayland",
       "no window: nothing answers at WAYLAND_DISPLAY=wayland-1 (no Wayland compositor runs there, or it refuses "
       "this user); zylometra-snap draws without one"},
      {{{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}}, "x11,wayland",
       "no window: nothing answers at DISPLAY=:0 (no X server runs there, or it refuses this user), nor at "
       "WAYLAND_DISPLAY=wayland-0 (no Wayland compositor runs there, or it refuses this user); "
       "zylometra-snap draws without one"},
      // The user's own driver is used as asked, whatever the displays.
      {{{"SDL_VIDEODRIVER", "offscreen"}}, "",
       "no window: the video driver of SDL_VIDEODRIVER=offscreen cannot start (offscreen not available)"},
      {{{"SDL_VIDEODRIVER", "kmsdrm"}, {"DISPLAY", ":0"}}, "",
       "no window: the video driver of SDL_VIDEODRIVER=kmsdrm cannot start (kmsdrm not available)"},
  };
  for (const ChoiceCase& c : cases) {
    const DisplayChoice choice = choice_in(c.environment);
    EXPECT_EQ(driver_list(choice), c.drivers) << c.problem;
    // Unset and empty both give "" here, so the case with an empty SDL_VIDEODRIVER expects no user
    // driver and the x11 line. The count comes first because at() throws for a missing key.
    const std::string user = c.environment.count("SDL_VIDEODRIVER") ? c.environment.at("SDL_VIDEODRIVER") : "";
    EXPECT_EQ(choice.user_driver, user) << c.problem;
    // The second argument plays the error text from SDL. Only a driver the user named shows it, as
    // in "(kmsdrm not available)"; the other cases pass "x11 not available" and expect a line
    // without it.
    EXPECT_EQ(no_window_problem(choice, user.empty() ? "x11 not available" : user + " not available"), c.problem);
  }
}

TEST(DisplayChoice, DriversThatShowNothingAreNamedAsSuch) {
  for (const char* driver : {"offscreen", "dummy", "evdev"}) EXPECT_TRUE(shows_no_window(driver)) << driver;
  for (const char* driver : {"x11", "wayland", "KMSDRM"}) EXPECT_FALSE(shows_no_window(driver)) << driver;
  // With a driver name as third argument the line changes from "nothing answers at" to what SDL
  // offers there, though the display setting is of the same kind as in the cases above. The error
  // text is empty here, and the line has no place for it.
  EXPECT_EQ(no_window_problem(choice_in({{"DISPLAY", ":3"}}), "", "offscreen"),
            "no window: at DISPLAY=:3 SDL offers only its \"offscreen\" driver, which shows nothing; "
            "zylometra-snap draws without one");
}

}  // namespace
}  // namespace zylo
