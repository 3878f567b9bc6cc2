// SPDX-License-Identifier: MIT
#include "hosts/script_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>

namespace zylo {

namespace {

std::string too_large(const std::string& source) {
  return "the script (" + source + ") is larger than " + std::to_string(kLargestScriptBytes >> 20) + " MiB";
}

// Reads at most one byte past the limit, whatever the file is: a size says
// nothing for a pipe, a device such as /dev/zero or a file still growing.
ScriptFile read_script_fd(int fd) {
  ScriptFile file;
  struct stat status {};
  if (::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode)) {
    file.problem = "it is a folder";
    return file;
  }
  constexpr std::size_t kChunk = std::size_t{1} << 16;
  while (file.text.size() <= kLargestScriptBytes) {
    const std::size_t had = file.text.size();
    file.text.resize(had + kChunk);
    const ssize_t got = ::read(fd, file.text.data() + had, kChunk);
    file.text.resize(had + static_cast<std::size_t>(got > 0 ? got : 0));
    if (got == 0) break;
    if (got < 0 && errno != EINTR) {
      file.problem = std::strerror(errno);
      return file;
    }
  }
  file.readable = true;
  file.too_large = file.text.size() > kLargestScriptBytes;
  return file;
}

// "a folder", "a FIFO", ... for a file that is not a regular file; "" for one.
std::string kind_of_special_file(mode_t mode) {
  if (S_ISREG(mode)) return "";
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a FIFO (a named pipe)";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

}  // namespace

ScriptFile read_regular_script_file(const std::string& path) {
  ScriptFile file;
  // Looked at before it is opened, so that opening a device does nothing to
  // it; opened without waiting, and looked at again, so that nothing swapped
  // in between can hold the program either.
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return file.problem = std::strerror(errno), file;
  if (file.other_kind = kind_of_special_file(status.st_mode); !file.other_kind.empty()) return file;
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return file.problem = std::strerror(errno), file;
  if (::fstat(fd, &status) != 0 || !(file.other_kind = kind_of_special_file(status.st_mode)).empty()) {
    ::close(fd);
    return file;
  }
  file = read_script_fd(fd);  // a regular file never waits, O_NONBLOCK or not
  ::close(fd);
  return file;
}

// A pipe or FIFO is read as standard input is: until its writer ends it.
ScriptFile read_script_file(const std::string& path) {
  if (path == kStandardInputName) return read_script_fd(STDIN_FILENO);
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    ScriptFile file;
    file.problem = std::strerror(errno);
    return file;
  }
  ScriptFile file = read_script_fd(fd);
  ::close(fd);
  return file;
}

LoadedScript load_script(const std::optional<std::string>& keys, const std::string& path, SpecialFiles special) {
  const std::string limit = "larger than " + std::to_string(kLargestScriptBytes >> 20) + " MiB";
  std::string text;
  std::string source = "--keys";
  if (keys) {
    if (keys->size() > kLargestScriptBytes) return {{}, too_large(source), ScriptProblem::too_large, limit};
    text = *keys;
  } else {
    const bool standard_input = path == kStandardInputName;
    ScriptFile file = special == SpecialFiles::refuse && !standard_input ? read_regular_script_file(path)
                                                                         : read_script_file(path);
    source = standard_input ? "standard input" : path;
    if (!file.other_kind.empty())
      return {{}, path + " is " + file.other_kind + ", not a script file", ScriptProblem::not_a_file,
              file.other_kind};
    if (!file.readable)
      return {{},
              (standard_input ? "cannot read the script from standard input" : "cannot read the script file " + path) +
                  ": " + file.problem,
              ScriptProblem::unreadable, file.problem};
    if (file.too_large) return {{}, too_large(source), ScriptProblem::too_large, limit};
    text = std::move(file.text);
  }
  ParsedScript parsed = parse_script(text);
  if (!parsed.ok())
    return {{}, "malformed script (" + source + "), " + parsed.error->describe(), ScriptProblem::malformed,
            parsed.error->describe()};
  return {std::move(parsed.script), "", ScriptProblem::none, ""};
}

}  // namespace zylo
