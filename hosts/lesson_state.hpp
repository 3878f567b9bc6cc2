// SPDX-License-Identifier: MIT
#pragma once
// Where the window keeps the lesson so far, so that nothing is lost when the
// program ends, however it ends: $XDG_STATE_HOME/zylometra/last-lesson.keys,
// else ~/.local/state/zylometra/last-lesson.keys (zylometra --resume opens it).
#include <filesystem>
#include <optional>
#include <string>

#include "hosts/lesson_record.hpp"

namespace zylo {

inline constexpr const char* kLastLessonName = "last-lesson.keys";

// The file, from the values of XDG_STATE_HOME and HOME (nullptr when unset);
// a relative XDG_STATE_HOME is ignored, as the XDG rules say. Nothing when
// neither gives a folder.
std::optional<std::filesystem::path> last_lesson_file(const char* xdg_state_home, const char* home);

// Writes the lesson to `file` (its folder made if missing) under a temporary
// name, then renames it into place, so an end in the middle leaves the last
// whole one. Returns "" or what went wrong.
std::string save_lesson_file(const SessionRecord& lesson, const std::filesystem::path& file);

}  // namespace zylo
