// SPDX-License-Identifier: MIT
// Which files each picture key saves, and their names.
#include "hosts/picture_keys.hpp"

#include <cstdio>

namespace zylo {

// The lists are built on the first call and live until the program ends, so callers may keep the
// reference. A value outside the enum gets the list of `shown`.
const std::vector<PictureKeyFile>& files_of(PictureKey key) {
  static const std::vector<PictureKeyFile> shown{{".png", PictureFormat::png, Rendition::screen}};
  static const std::vector<PictureKeyFile> svg{{".svg", PictureFormat::svg, Rendition::screen}};
  static const std::vector<PictureKeyFile> print{{"-print.png", PictureFormat::png, Rendition::print},
                                                 {"-print.svg", PictureFormat::svg, Rendition::print}};
  switch (key) {
    case PictureKey::shown: return shown;
    case PictureKey::svg: return svg;
    case PictureKey::print: return print;
  }
  return shown;
}

std::string picture_stem(const std::tm& local_time, int attempt) {
  char stamp[64];  // room for any int the fields may hold
  // std::tm counts years from 1900 and months from 0, so 126 and 11 print as 2026-12. Fixed widths
  // make names sort by time.
  std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d-%02d%02d%02d", local_time.tm_year + 1900, local_time.tm_mon + 1,
                local_time.tm_mday, local_time.tm_hour, local_time.tm_min, local_time.tm_sec);
  std::string name = std::string("zylometra-") + stamp;
  // An attempt of 1 or less adds nothing; attempt 2 ends the stem in "-2".
  if (attempt > 1) name += "-" + std::to_string(attempt);
  return name;
}

}  // namespace zylo
