#pragma once
// Files the window saves: screenshots of the emulated display (F12) and
// set-up files (F2).
//
// A screenshot is the display as the program holds it, at the mode's native
// size in its palette colours: the same picture zylometra-snap writes as
// NAME.png, whatever the size of the window. Its file is named with the local
// date and time, zylometra-2026-12-20-031502.png, and goes into
// $XDG_PICTURES_DIR when that is set, otherwise into the folder the program
// was started from. Nothing here knows SDL, so it is tested like any library.
#include <ctime>
#include <filesystem>
#include <string>

#include "screen/screen.hpp"

namespace zylo {

// The name of the `attempt`-th try for a picture taken at `local_time`: the
// first is zylometra-YYYY-MM-DD-HHMMSS.png, later ones add -2, -3, ... so two
// shots in the same second keep both pictures.
std::string screenshot_file_name(const std::tm& local_time, int attempt = 1);

// The folder screenshots go to: `pictures_dir` (the value of XDG_PICTURES_DIR,
// nullptr when unset) unless it is unset or empty; a relative value is taken
// from `start_dir` like the default.
std::filesystem::path screenshot_folder(const char* pictures_dir, const std::filesystem::path& start_dir);

struct ScreenshotResult {
  std::filesystem::path path;  // the file written; empty when none was
  std::string error;           // "" when the picture was saved
};

// Writes the picture of `s` as a new file in `folder` (created if missing)
// under the first free name for `local_time`; never replaces a file.
ScreenshotResult save_screenshot(const Screen& s, const std::filesystem::path& folder, const std::tm& local_time);

// What the window title says for a while after F12.
std::string screenshot_title(const ScreenshotResult& result);

// The name of a set-up file: zylometra-YYYY-MM-DD-HHMMSS.keys, and -2, -3, ...
std::string setup_file_name(const std::tm& local_time, int attempt = 1);

// Writes a set-up script as a new file in `folder` (created if missing), beside
// the screenshots and named like them; never replaces a file.
ScreenshotResult save_setup_file(const std::string& script, const std::filesystem::path& folder,
                                 const std::tm& local_time);

// What the window title says for a while after F2.
std::string setup_file_title(const ScreenshotResult& result);

}  // namespace zylo
