// SPDX-License-Identifier: MIT
#include "hosts/script_file.hpp"

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace zylo {

namespace {

std::string too_large(const std::string& source) {
  return "the script (" + source + ") is larger than " + std::to_string(kLargestScriptBytes >> 20) + " MiB";
}

}  // namespace

// Reads at most one byte past the limit, whatever the file is: its size says
// nothing for a pipe, a device such as /dev/zero or a file still growing.
ScriptFile read_script_file(const std::string& path) {
  ScriptFile file;
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) return file;  // opens, but reads nothing
  std::ifstream in(path, std::ios::binary);
  if (!in) return file;
  constexpr std::size_t kChunk = std::size_t{1} << 16;
  while (in && file.text.size() <= kLargestScriptBytes) {
    const std::size_t had = file.text.size();
    file.text.resize(had + kChunk);
    in.read(file.text.data() + had, static_cast<std::streamsize>(kChunk));
    file.text.resize(had + static_cast<std::size_t>(in.gcount()));
  }
  if (in.bad()) return file;
  file.readable = true;
  file.too_large = file.text.size() > kLargestScriptBytes;
  return file;
}

LoadedScript load_script(const std::optional<std::string>& keys, const std::string& path) {
  std::string text;
  std::string source = "--keys";
  if (keys) {
    if (keys->size() > kLargestScriptBytes) return {{}, too_large(source)};
    text = *keys;
  } else {
    ScriptFile file = read_script_file(path);
    if (!file.readable) return {{}, "cannot read the script file " + path};
    if (file.too_large) return {{}, too_large(path)};
    text = std::move(file.text);
    source = path;
  }
  ParsedScript parsed = parse_script(text);
  if (!parsed.ok()) return {{}, "malformed script (" + source + "), " + parsed.error->describe()};
  return {std::move(parsed.script), ""};
}

}  // namespace zylo
