// SPDX-License-Identifier: MIT
#include "hosts/snap/run_files.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <algorithm>
#include <string>

#include "screen/draw.hpp"
#include "screen/render.hpp"
#include "support/scratch_folder.hpp"

namespace zylo {
namespace {

using testing::file_text;

std::span<const std::uint8_t> bytes_of(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// A "cga hi" screen with a caption.
Screen plot_fixture() {
  Screen s;
  set_screen_mode(s, 2, 1);
  print_text(s, "r = cos(2*t) ", LineEnd::end);
  return s;
}

class RunFiles : public testing::ScratchFolder {
 protected:
  RunFiles() : ScratchFolder("run-files") {}
  // The names in the folder, temporary ones included.
  std::vector<std::string> names() const {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(dir_)) found.push_back(entry.path().filename());
    std::sort(found.begin(), found.end());
    return found;
  }
};

TEST_F(RunFiles, WritesEveryFileOfAPictureAndNothingElse) {
  RunOutput run;
  const Screen s = plot_fixture();
  ASSERT_EQ(write_picture_files(run, s, dir_, "shot"), "");
  EXPECT_EQ(names(), (std::vector<std::string>{"shot.attr", "shot.pgm", "shot.png", "shot.txt"}));
  EXPECT_EQ(file_text(dir_ / "shot.pgm"), encode_pgm(picture_frame(s)));
  EXPECT_EQ(file_text(dir_ / "shot.txt"), text_grid_file(s));
  EXPECT_EQ(run.bytes_written, std::filesystem::file_size(dir_ / "shot.pgm") +
                                   std::filesystem::file_size(dir_ / "shot.png") + 25u * 81u + 25u * 161u);
}

// The run writes over its own files; what was there before, longer, does not show through.
TEST_F(RunFiles, WritingOverOldFilesLeavesOnlyTheNewPicture) {
  for (const char* extension : {".png", ".pgm", ".txt", ".attr"})
    std::ofstream(dir_ / (std::string("shot") + extension), std::ios::binary) << std::string(300000, '#');
  RunOutput run;
  run.may_replace = true;
  const Screen s = plot_fixture();
  for (int time = 0; time < 2; ++time) {
    ASSERT_EQ(write_picture_files(run, s, dir_, "shot"), "");
    const std::vector<std::uint8_t> png = encode_png(picture_frame(s), frame_palette(s));
    EXPECT_EQ(file_text(dir_ / "shot.png"), std::string(png.begin(), png.end()));
    EXPECT_EQ(file_text(dir_ / "shot.pgm"), encode_pgm(picture_frame(s)));
    EXPECT_EQ(file_text(dir_ / "shot.txt"), text_grid_file(s));
    EXPECT_EQ(file_text(dir_ / "shot.attr"), attribute_grid_file(s));
  }
  discard_spares(run);  // the old files, kept to be written over
  EXPECT_EQ(names(), (std::vector<std::string>{"shot.attr", "shot.pgm", "shot.png", "shot.txt"}));
}

// A file the run did not write is kept, even one made after the run began;
// the run's own files it writes again.
TEST_F(RunFiles, KeepsAFileTheRunDidNotWrite) {
  RunOutput run;
  ASSERT_EQ(write_run_file(run, dir_ / "mine.txt", {bytes_of("first")}), "");
  ASSERT_EQ(write_run_file(run, dir_ / "mine.txt", {bytes_of("second")}), "");
  EXPECT_EQ(file_text(dir_ / "mine.txt"), "second");

  std::ofstream(dir_ / "notes.txt") << "the teacher's notes";
  const std::string error = write_run_file(run, dir_ / "notes.txt", {bytes_of("a text grid")});
  EXPECT_NE(error.find("notes.txt"), std::string::npos) << error;
  EXPECT_NE(error.find("--force"), std::string::npos) << error;
  EXPECT_EQ(file_text(dir_ / "notes.txt"), "the teacher's notes");
  EXPECT_EQ(names(), (std::vector<std::string>{"mine.txt", "notes.txt"}));
}

// With leave to replace, a symbolic link at the name is replaced by the file,
// and what it pointed to stays as it was.
TEST_F(RunFiles, ReplacesALinkRatherThanFollowingIt) {
  std::ofstream(dir_ / "target") << "precious";
  std::filesystem::create_symlink(dir_ / "target", dir_ / "final.txt");
  RunOutput run;
  run.may_replace = true;
  ASSERT_EQ(write_run_file(run, dir_ / "final.txt", {bytes_of("grid")}), "");
  EXPECT_EQ(file_text(dir_ / "target"), "precious");
  EXPECT_FALSE(std::filesystem::is_symlink(dir_ / "final.txt"));
  EXPECT_EQ(file_text(dir_ / "final.txt"), "grid");

  // A second name of another file: the file is not written through it, then or later.
  std::filesystem::create_hard_link(dir_ / "target", dir_ / "final.attr");
  for (const char* grid : {"first", "second", "third"}) {
    ASSERT_EQ(write_run_file(run, dir_ / "final.attr", {bytes_of(grid)}), "");
    ASSERT_EQ(write_run_file(run, dir_ / "other.attr", {bytes_of(grid)}), "");
  }
  EXPECT_EQ(file_text(dir_ / "target"), "precious");
  EXPECT_EQ(file_text(dir_ / "final.attr"), "third");
}

TEST_F(RunFiles, FailuresSayWhatAndWhy) {
  RunOutput run;
  const std::string missing = write_run_file(run, dir_ / "none" / "x.keys", {bytes_of("x")}, "the set-up file ");
  EXPECT_EQ(missing, "cannot write the set-up file " + (dir_ / "none" / "x.keys").string() + ": the folder " +
                         (dir_ / "none").string() + ": No such file or directory");
  std::filesystem::create_directory(dir_ / "folder");
  RunOutput replacing;
  replacing.may_replace = true;
  const std::string folder = write_run_file(replacing, dir_ / "folder", {bytes_of("x")});
  EXPECT_EQ(folder, "cannot write " + (dir_ / "folder").string() + ": it is a folder");
  EXPECT_EQ(names(), std::vector<std::string>{"folder"});  // no temporary file left behind
}

// The budget counts every byte the run writes; a picture that would pass it
// is not written at all, and what was written stays.
TEST_F(RunFiles, StopsAtItsByteBudgetKeepingWhatItWrote) {
  const Screen s = plot_fixture();
  RunOutput measure;
  ASSERT_EQ(write_picture_files(measure, s, dir_, "first"), "");
  const std::uint64_t one_picture = measure.bytes_written;

  RunOutput run;
  run.byte_budget = 2 * one_picture + one_picture / 2;
  run.may_replace = true;
  ASSERT_EQ(write_picture_files(run, s, dir_, "first"), "");
  ASSERT_EQ(write_picture_files(run, s, dir_, "second"), "");
  const std::string error = write_picture_files(run, s, dir_, "third");
  EXPECT_NE(error.find("would pass " + std::to_string(run.byte_budget) + " bytes"), std::string::npos) << error;
  EXPECT_NE(error.find("third.png"), std::string::npos) << error;
  EXPECT_EQ(names().size(), 8u);
  EXPECT_EQ(run.bytes_written, 2 * one_picture);

  RunOutput gib;
  gib.bytes_written = kLargestRunOutputBytes - 10;
  EXPECT_NE(write_run_file(gib, dir_ / "big", {bytes_of("more than ten bytes")}).find("would pass 1 GiB"),
            std::string::npos);
}

TEST(PathKinds, AreToldApartWithoutFollowingLinks) {
  const auto dir = std::filesystem::temp_directory_path() / ("zylometra-kinds-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "file") << "x";
  std::filesystem::create_symlink(dir / "file", dir / "link");
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  EXPECT_EQ(look_at(dir / "file").kind, PathKind::regular_file);
  EXPECT_EQ(look_at(dir / "link").kind, PathKind::symbolic_link);
  EXPECT_EQ(look_at(dir / "fifo").kind, PathKind::fifo);
  EXPECT_EQ(look_at(dir).kind, PathKind::folder);
  EXPECT_EQ(look_at("/dev/null").kind, PathKind::device);
  EXPECT_EQ(look_at(dir / "none").kind, PathKind::missing);
  EXPECT_EQ(look_at(dir / "file" / "below").kind, PathKind::missing);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace zylo
