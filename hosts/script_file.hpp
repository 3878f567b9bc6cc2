// SPDX-License-Identifier: MIT
#pragma once
// The key script a command line names: the text of --keys, or a file.
#include <optional>
#include <string>
#include <string_view>

#include "hosts/script.hpp"

namespace zylo {

struct LoadedScript {
  Script script;
  std::string problem;  // "" when the script is usable; otherwise one line saying why not
};

// The file name that stands for standard input, as in other programs.
inline constexpr std::string_view kStandardInputName = "-";

// Reads `keys` when given, otherwise the file at `path` (standard input for
// "-"), and parses it. A script over kLargestScriptBytes is refused.
LoadedScript load_script(const std::optional<std::string>& keys, const std::string& path);

struct ScriptFile {
  bool readable = false;   // a folder counts as unreadable
  std::string problem;     // when not readable: the system's reason, or that it is a folder
  bool too_large = false;  // more than kLargestScriptBytes: only that much was read
  std::string text;
};
ScriptFile read_script_file(const std::string& path);

}  // namespace zylo
