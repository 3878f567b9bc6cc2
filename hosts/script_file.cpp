#include "hosts/script_file.hpp"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace zylo {

std::optional<std::string> read_text_file(const std::string& path) {
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) return std::nullopt;  // opens, but reads nothing
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return text.str();
}

LoadedScript load_script(const std::optional<std::string>& keys, const std::string& path) {
  std::string text;
  std::string source = "--keys";
  if (keys) {
    text = *keys;
  } else {
    std::optional<std::string> file_text = read_text_file(path);
    if (!file_text) return {{}, "cannot read the script file " + path};
    text = std::move(*file_text);
    source = path;
  }
  ParsedScript parsed = parse_script(text);
  if (!parsed.ok()) return {{}, "malformed script (" + source + "), " + parsed.error->describe()};
  return {std::move(parsed.script), ""};
}

}  // namespace zylo
