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

}  // namespace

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
      return {{}, (path == kStandardInputName ? "cannot read the script from standard input"
                                              : "cannot read the script file " + path) +
                      ": " + file.problem};
    if (file.too_large) return {{}, too_large(source)};
    text = std::move(file.text);
  }
  ParsedScript parsed = parse_script(text);
  if (!parsed.ok()) return {{}, "malformed script (" + source + "), " + parsed.error->describe()};
  return {std::move(parsed.script), ""};
}

}  // namespace zylo
