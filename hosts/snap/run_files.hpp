// SPDX-License-Identifier: MIT
#pragma once
// The files a scripted run writes. Their names come from a script, which may
// come from someone else, so each file is written whole under a temporary
// name in its folder and then renamed into place: a full disk or any other
// failure leaves no half-written file, a symbolic link at the name is
// replaced rather than followed, and a file the run did not write itself is
// not replaced unless the run may (--force). All of a run's files together
// stay within a byte budget.
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "hosts/picture_files.hpp"
#include "screen/screen.hpp"

namespace zylo {

// What is at a path, its symbolic link itself rather than what it names.
enum class PathKind { missing, regular_file, symbolic_link, folder, fifo, device, socket, unknown };
struct PathLook {
  PathKind kind = PathKind::missing;
  int error = 0;  // with unknown: why it could not be looked at
};
PathLook look_at(const std::filesystem::path& path);
// "a folder", "a symbolic link", ..., as a message names the kind.
std::string_view kind_words(PathKind kind);

// Far more than the largest run of pictures of a lesson needs, and far less
// than a disk holds.
constexpr std::uint64_t kLargestRunOutputBytes = std::uint64_t{1} << 30;

struct RunOutput {
  bool may_replace = false;  // files that were there before the run may be replaced
  std::uint64_t byte_budget = kLargestRunOutputBytes;
  std::uint64_t bytes_written = 0;
  std::set<std::string> written;  // the paths the run has written
  // A file replaced by the run is kept under a temporary name, one for each
  // folder and extension, and the next file of that kind is written over it
  // there: freeing a file's blocks and taking new ones costs more than the
  // writing. Keyed by the folder and the extension.
  std::map<std::string, std::filesystem::path> spares;
};

// Makes the folder and those above it that are missing. "" or one line: the
// folder that could not be made and the system's reason, or what is there
// instead of a folder.
[[nodiscard]] std::string make_folder(const std::filesystem::path& dir);

// Removes the files kept for writing over; at the end of a run.
void discard_spares(RunOutput& run);

// Writes the pieces one after the other as the file `path`. Returns "" or
// one line: what `role` the file has ("the set-up file "), its path, and the
// system's reason with what it was about (the file or its folder).
[[nodiscard]] std::string write_run_file(RunOutput& run, const std::filesystem::path& path,
                                         std::initializer_list<std::span<const std::uint8_t>> pieces,
                                         std::string_view role = "");

// Writes dir/NAME.png, .svg (when asked), .pgm, .txt and .attr: all of them,
// or, when they would take the run past its budget, none. "" or what failed.
[[nodiscard]] std::string write_picture_files(RunOutput& run, const Screen& s, const std::filesystem::path& dir,
                                              std::string_view name, const PictureOptions& options = {});

}  // namespace zylo
