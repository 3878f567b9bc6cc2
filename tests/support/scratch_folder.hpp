// SPDX-License-Identifier: MIT
#pragma once
// A fresh folder under the system's temporary folder for a test that writes
// files, removed at the end; and a file's bytes as a string.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace zylo::testing {

class ScratchFolder : public ::testing::Test {
 protected:
  explicit ScratchFolder(const std::string& name)
      : dir_(std::filesystem::temp_directory_path() / ("zylometra-" + name + "-" + std::to_string(::getpid()))) {}
  void SetUp() override {
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::filesystem::path dir_;
};

inline std::string file_text(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace zylo::testing
