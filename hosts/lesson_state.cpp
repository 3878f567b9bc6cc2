// SPDX-License-Identifier: MIT
#include "hosts/lesson_state.hpp"

#include <fstream>
#include <system_error>

namespace zylo {

// Picks the path of the last lesson from the two environment values and replaces the file there as
// a whole; save_lesson_file needs only a path and a record, and reports problems as text.
std::optional<std::filesystem::path> last_lesson_file(const char* xdg_state_home, const char* home) {
  std::filesystem::path folder;
  // An empty value is not an absolute path either, so it falls through to home.
  if (xdg_state_home && std::filesystem::path(xdg_state_home).is_absolute())
    folder = xdg_state_home;
  else if (home && *home)
    folder = std::filesystem::path(home) / ".local" / "state";
  else
    return std::nullopt;
  return folder / "zylometra" / kLastLessonName;
}

std::string save_lesson_file(const SessionRecord& lesson, const std::filesystem::path& file) {
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  if (error) return "cannot make the folder " + file.parent_path().string() + ": " + error.message();
  std::filesystem::path temporary = file;
  // The temporary file lies in the same folder, so the rename does not have to cross file systems.
  temporary += ".new";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    lesson.write(out);
    // Closed before the test, because closing writes out the buffer and may be the first step to
    // fail; the old lesson is then still in place.
    out.close();
    if (!out) {
      std::filesystem::remove(temporary, error);
      return "cannot write " + temporary.string();
    }
  }
  std::filesystem::rename(temporary, file, error);
  if (error) return "cannot replace " + file.string() + ": " + error.message();
  return "";
}

}  // namespace zylo
