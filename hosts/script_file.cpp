// SPDX-License-Identifier: MIT
#include "hosts/script_file.hpp"

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <system_error>

namespace zylo {

namespace {

std::string too_large(const std::string& source) {
  return "the script (" + source + ") is larger than " + std::to_string(kLargestScriptBytes >> 20) + " MiB";
}

// Reads at most one byte past the limit, whatever the stream is: a size says
// nothing for a pipe, a device such as /dev/zero or a file still growing.
ScriptFile read_script_stream(std::istream& in) {
  ScriptFile file;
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

}  // namespace

ScriptFile read_script_file(const std::string& path) {
  if (path == kStandardInputName) return read_script_stream(std::cin);
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) return {};  // opens, but reads nothing
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  return read_script_stream(in);
}

LoadedScript load_script(const std::optional<std::string>& keys, const std::string& path) {
  std::string text;
  std::string source = "--keys";
  if (keys) {
    if (keys->size() > kLargestScriptBytes) return {{}, too_large(source)};
    text = *keys;
  } else {
    ScriptFile file = read_script_file(path);
    source = path == kStandardInputName ? "standard input" : path;
    if (!file.readable)
      return {{}, path == kStandardInputName ? "cannot read the script from standard input"
                                             : "cannot read the script file " + path};
    if (file.too_large) return {{}, too_large(source)};
    text = std::move(file.text);
  }
  ParsedScript parsed = parse_script(text);
  if (!parsed.ok()) return {{}, "malformed script (" + source + "), " + parsed.error->describe()};
  return {std::move(parsed.script), ""};
}

}  // namespace zylo
