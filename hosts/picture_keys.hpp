// SPDX-License-Identifier: MIT
#pragma once
// The picture keys of the window and the web page, and the files each saves:
// F12 the picture as shown (PNG), Shift+F12 the same as SVG, Ctrl+F12 both in
// the print rendition. Files are named after the local time they were taken,
// zylometra-2026-12-20-031502.png, the print ones with "-print" before the
// extension, so the two hosts name them alike.
#include <ctime>
#include <string>
#include <vector>

#include "screen/print_colours.hpp"

namespace zylo {

enum class PictureKey { shown, svg, print };
enum class PictureFormat { png, svg };

struct PictureKeyFile {
  const char* ending;  // what follows the stem: "-print.svg"
  PictureFormat format;
  Rendition rendition;
};

// The files of one key, in the order they are saved.
const std::vector<PictureKeyFile>& files_of(PictureKey key);

// zylometra-YYYY-MM-DD-HHMMSS for the first try at `local_time`; later tries
// add -2, -3, ... so two shots in the same second keep both pictures.
std::string picture_stem(const std::tm& local_time, int attempt = 1);

}  // namespace zylo
