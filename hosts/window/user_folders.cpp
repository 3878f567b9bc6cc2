// SPDX-License-Identifier: MIT
#include "hosts/window/user_folders.hpp"

#include <fstream>
#include <sstream>
#include <system_error>

namespace zylo {

namespace {

// Counts only as a whole path component: user_dirs_entry wants the value to end after it or go on
// with a slash, so "$HOMER/x" is not taken.
constexpr std::string_view kHomePrefix = "$HOME";
// A user-dirs.dirs larger than this is no such file.
constexpr std::streamsize kLargestUserDirsBytes = 64 * 1024;

// A variable set to the empty string is treated like one that is unset.
bool is_set(const char* value) { return value && *value; }

// Gives "" for a path that is missing, unreadable or not a regular file, which callers see as a
// file without entries. Of a longer file only the first kLargestUserDirsBytes are read.
std::string read_small_file(const std::filesystem::path& path) {
  std::error_code error;
  // Opening something like a named pipe could block, so only regular files get that far.
  if (!std::filesystem::is_regular_file(path, error)) return "";
  std::ifstream in(path, std::ios::binary);
  std::string text(static_cast<std::size_t>(kLargestUserDirsBytes), '\0');
  in.read(text.data(), kLargestUserDirsBytes);
  // A file shorter than the buffer ends the read in a failed state, yet gcount still holds the
  // bytes that arrived; the zero padding after them is cut off.
  text.resize(static_cast<std::size_t>(in.gcount()));
  return text;
}

// The value of one line VARIABLE="VALUE" (spaces around allowed), or nothing.
std::optional<std::string> quoted_value(std::string_view line, std::string_view variable) {
  const std::size_t start = line.find_first_not_of(" \t");
  // The npos test must come first, as substr would throw on a blank line. A commented line fails
  // here, since its first character is #.
  if (start == std::string_view::npos || line.substr(start, variable.size()) != variable) return std::nullopt;
  std::string_view rest = line.substr(start + variable.size());
  // find_first_not_of gives npos when only blanks are left; min turns that into the whole length,
  // which remove_prefix accepts.
  rest.remove_prefix(std::min(rest.find_first_not_of(" \t"), rest.size()));
  // Also refuses longer names: for XDG_PICTURES_DIR, a line XDG_PICTURES_DIR_OLD="/x" leaves _OLD
  // here.
  if (!rest.starts_with("=")) return std::nullopt;
  rest.remove_prefix(1);
  rest.remove_prefix(std::min(rest.find_first_not_of(" \t"), rest.size()));
  if (!rest.starts_with('"')) return std::nullopt;
  std::string value;
  // Starts after the opening quote and stops at the first unescaped one; the rest of the line is
  // ignored. "a\"b" gives a"b.
  for (std::size_t i = 1; i < rest.size(); ++i) {
    if (rest[i] == '"') return value;
    if (rest[i] == '\\' && i + 1 < rest.size()) ++i;  // the file is shell: \" and \\ stand for themselves
    value += rest[i];
  }
  return std::nullopt;  // unclosed
}

}  // namespace

std::string_view user_folder_variable(UserFolder folder) {
  switch (folder) {
    case UserFolder::pictures: return "XDG_PICTURES_DIR";
    case UserFolder::documents: return "XDG_DOCUMENTS_DIR";
  }
  return "";
}

// Reads to the end so that a later usable line replaces an earlier one. A later line with an
// unusable value, such as a relative path, leaves the earlier find in place.
std::optional<std::filesystem::path> user_dirs_entry(std::string_view user_dirs_text, std::string_view variable,
                                                     const std::filesystem::path& home) {
  std::optional<std::filesystem::path> found;
  std::istringstream lines{std::string(user_dirs_text)};
  for (std::string line; std::getline(lines, line);) {
    const std::optional<std::string> value = quoted_value(line, variable);
    if (!value) continue;
    if (value->starts_with('/')) {
      found = std::filesystem::path(*value);
    } else if (value->starts_with(kHomePrefix) &&
               (value->size() == kHomePrefix.size() || (*value)[kHomePrefix.size()] == '/')) {
      // Skips the prefix and its slash: "$HOME/Music" gives "Music". For a bare "$HOME" the start
      // would be 6 in a text of 5, where substr throws, so min holds it at 5 and the result is
      // empty, meaning the home folder itself.
      const std::string below = value->substr(std::min(value->size(), kHomePrefix.size() + 1));
      found = below.empty() ? home : home / below;
    }
  }
  return found;
}

// Only works out the path; it neither checks nor creates the folder.
std::filesystem::path user_folder(UserFolder folder, const EnvironmentLookup& environment,
                                  const std::filesystem::path& start_dir) {
  const char* home_value = environment("HOME");
  const std::filesystem::path home = is_set(home_value) ? std::filesystem::path(home_value) : start_dir;
  const std::string variable(user_folder_variable(folder));
  // With HOME=/home/u, a value of Shots gives /home/u/Shots, and /data/shots stays as it is.
  if (const char* value = environment(variable.c_str()); is_set(value)) return home / value;  // absolute replaces home

  // Only an absolute XDG_CONFIG_HOME counts, as the base directory rules say.
  const char* config_value = environment("XDG_CONFIG_HOME");
  const std::filesystem::path config =
      is_set(config_value) && config_value[0] == '/' ? std::filesystem::path(config_value) : home / ".config";
  // A missing user-dirs.dirs reads as empty text, gives no entry, and so falls through to the home
  // folder.
  if (std::optional<std::filesystem::path> entry = user_dirs_entry(read_small_file(config / "user-dirs.dirs"),
                                                                    variable, home))
    return *entry;
  return home;
}

}  // namespace zylo
