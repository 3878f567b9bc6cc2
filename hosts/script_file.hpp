#pragma once
// The key script a command line names: the text of --keys, or a file.
#include <optional>
#include <string>

#include "hosts/script.hpp"

namespace zylo {

struct LoadedScript {
  Script script;
  std::string problem;  // "" when the script is usable; otherwise one line saying why not
};

// Reads `keys` when given, otherwise the file at `path`, and parses it.
LoadedScript load_script(const std::optional<std::string>& keys, const std::string& path);

// The whole file, or nothing when it cannot be read (a folder counts as unreadable).
std::optional<std::string> read_text_file(const std::string& path);

}  // namespace zylo
