// SPDX-License-Identifier: MIT
#pragma once
// What a scripted run will write, found before anything runs: every file of
// every picture the script asks for (and of "final"), and the files written
// at the end (--setup-out). A run that would write over a file it did not
// make, write anything but a regular file, or take more pictures than its
// limit is refused before it starts.
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "hosts/picture_files.hpp"
#include "hosts/script.hpp"

namespace zylo {

// Far more pictures than a lesson needs; a script that asks for more is
// refused unless its limit is raised (--max-pictures).
constexpr std::size_t kMostPictures = 1000;

// A file written when the run ends, and what it is to the user.
struct EndFile {
  std::string role;  // "the set-up file"
  std::filesystem::path path;
};

struct OutputRequest {
  std::filesystem::path out_dir;
  PictureOptions pictures;
  bool may_replace = false;  // --force
  std::size_t most_pictures = kMostPictures;
  std::vector<EndFile> end_files;
};

// The pictures a script asks for: each <snap> is one.
std::size_t picture_count(const Script& script);

// The files of the run's pictures, each once, in the order they are first written.
std::vector<std::filesystem::path> picture_paths(const Script& script, const OutputRequest& request);

// "" when the run may go ahead; otherwise the one line that refuses it.
std::string check_run_output(const Script& script, const OutputRequest& request);

}  // namespace zylo
