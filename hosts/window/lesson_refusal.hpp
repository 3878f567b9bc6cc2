// SPDX-License-Identifier: MIT
#pragma once
// What the window says when it cannot open a lesson: started from a file
// manager, nobody sees standard error, so a message box says it too.
#include <cstddef>
#include <string>
#include <string_view>

#include "hosts/script_file.hpp"

namespace zylo {

// The title of the message box.
inline constexpr std::string_view kLessonRefusalTitle = "ZYLOMETRA - lesson not opened";

// One sentence: which file, and why it cannot be opened.
std::string lesson_refusal_sentence(const LoadedScript& loaded, const std::string& path);

// A message box does not wrap its text: lines of at most this many
// characters, broken between words (a longer word keeps a line of its own).
inline constexpr std::size_t kBoxLineWidth = 64;
std::string wrapped_for_box(const std::string& sentence);

// Shows `sentence` in an error box with an OK button and waits until it is
// dismissed; does nothing when no box can be shown (no desktop).
void show_lesson_refusal(const std::string& sentence);

}  // namespace zylo
