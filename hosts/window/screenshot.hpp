// SPDX-License-Identifier: MIT
#pragma once
// Files the window saves: pictures of the emulated display, taken by the
// picture keys (hosts/picture_keys.hpp), and lesson files (F2).
//
// F12 saves the picture as shown, 1280 by 960, Shift+F12 the same as SVG,
// Ctrl+F12 both in the print rendition: the files zylometra-snap writes with
// --png shown, --svg and --print, whatever the size of the window, showing
// the display as the program holds it (no cursor). Files are named with the
// local date and time, zylometra-2026-12-20-031502.png; the window puts them
// in the desktop's pictures folder, set-up files in its documents folder
// (hosts/window/user_folders.hpp). Nothing here knows SDL, so it is tested
// like any library.
#include <ctime>
#include <filesystem>
#include <string>

#include <vector>

#include "hosts/picture_keys.hpp"
#include "screen/screen.hpp"

namespace zylo {

// The name of the `attempt`-th try for a picture taken at `local_time`: the
// first is zylometra-YYYY-MM-DD-HHMMSS.png, later ones add -2, -3, ... so two
// shots in the same second keep both pictures.
std::string screenshot_file_name(const std::tm& local_time, int attempt = 1);

struct ScreenshotResult {
  std::filesystem::path path;                // the (first) file written; empty when none was
  std::string error;                         // "" when the pictures were saved
  std::vector<std::filesystem::path> paths;  // every file written
};

// The bytes of one picture file of a key.
std::vector<std::uint8_t> picture_key_bytes(const Screen& s, const PictureKeyFile& file);

// Writes the pictures `key` saves of `s` as new files in `folder` (created if
// missing) under the first stem free for all of them at `local_time`; never
// replaces a file.
ScreenshotResult save_screenshot(const Screen& s, const std::filesystem::path& folder, const std::tm& local_time,
                                 PictureKey key = PictureKey::shown);

// What the window title says for a while after a picture key.
std::string screenshot_title(const ScreenshotResult& result);

// The name of a set-up file: zylometra-YYYY-MM-DD-HHMMSS.keys, and -2, -3, ...
std::string setup_file_name(const std::tm& local_time, int attempt = 1);

// Writes a set-up script as a new file in `folder` (created if missing), named
// like the screenshots; never replaces a file.
ScreenshotResult save_setup_file(const std::string& script, const std::filesystem::path& folder,
                                 const std::tm& local_time);

// What the window title says for a while after F2.
std::string lesson_file_title(const ScreenshotResult& result);

}  // namespace zylo
