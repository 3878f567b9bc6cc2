// SPDX-License-Identifier: MIT
#pragma once
// The key script a command line names: the text of --keys, or a file.
#include <optional>
#include <string>
#include <string_view>

#include "hosts/script.hpp"

namespace zylo {

// Why a script could not be taken.
enum class ScriptProblem { none, unreadable, not_a_file, too_large, malformed };

struct LoadedScript {
  Script script;
  std::string problem;  // "" when the script is usable; otherwise one line saying why not
  ScriptProblem kind = ScriptProblem::none;
  std::string detail;   // the reason alone: the system's words, the kind of file, where it is malformed
};

// How a file that is not a regular file is met: read like standard input, or
// refused before anything is read from it, without waiting on it (a FIFO
// with no writer would otherwise hold the program before it starts).
enum class SpecialFiles { read, refuse };

// The file name that stands for standard input, as in other programs.
inline constexpr std::string_view kStandardInputName = "-";

// Reads `keys` when given, otherwise the file at `path` (standard input for
// "-"), and parses it. A script over kLargestScriptBytes is refused.
LoadedScript load_script(const std::optional<std::string>& keys, const std::string& path,
                         SpecialFiles special = SpecialFiles::read);

struct ScriptFile {
  bool readable = false;   // a folder counts as unreadable
  std::string problem;     // when not readable: the system's reason, or that it is a folder
  bool too_large = false;  // more than kLargestScriptBytes: only that much was read
  std::string text;
  std::string other_kind;  // with SpecialFiles::refuse: "a folder", "a FIFO", ... when no regular file
};
ScriptFile read_script_file(const std::string& path);
// Reads a regular file only; anything else is named in other_kind, unread.
ScriptFile read_regular_script_file(const std::string& path);

}  // namespace zylo
