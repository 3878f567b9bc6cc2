// SPDX-License-Identifier: MIT
#include "hosts/window/lesson_refusal.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "hosts/script_file.hpp"

namespace zylo {
namespace {

// Checks how a lesson file is sorted by what it is and how a refusal is worded for the user. The
// fixture gives each test a fresh folder, and its tests send real paths through load_script, which
// fills in a kind, a short detail and a full problem text. The kind and detail then go into
// lesson_refusal_sentence. The plain tests need no disk: they start from results filled in by
// hand, or from bare text to be wrapped.
class LessonFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs that run at the same time out of each other's folders.
    dir_ = std::filesystem::temp_directory_path() / ("zylometra-lessons-" + std::to_string(::getpid()));
    // A run that died before TearDown may have left a folder under the same process id. A pipe
    // left in it would make mkfifo fail.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string file(const std::string& name, const std::string& text) {
    // The stream is a temporary, closed at the end of this statement, so the whole text is on disk
    // before the path is returned.
    std::ofstream(dir_ / name, std::ios::binary) << text;
    return (dir_ / name).string();
  }
  std::filesystem::path dir_;
};

// The window opens regular files only, and never waits on another kind: a
// FIFO with no writer would hang this test if it were opened to be read.
TEST_F(LessonFiles, OnlyRegularFilesAreReadAndNothingWaits) {
  const std::string fifo = (dir_ / "pipe.keys").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  struct Case {
    std::string path;
    ScriptProblem kind;
    std::string detail;
  };
  // The files are written while this list is built, so they exist before the loop starts. Columns
  // count from 1: in "ab<foo>" the "<" is at column 3.
  const std::vector<Case> cases = {
      {file("good.keys", "ab<ret>"), ScriptProblem::none, ""},
      {fifo, ScriptProblem::not_a_file, "a FIFO (a named pipe)"},
      {dir_.string(), ScriptProblem::not_a_file, "a folder"},
      {"/dev/zero", ScriptProblem::not_a_file, "a device"},
      {"/dev/null", ScriptProblem::not_a_file, "a device"},
      {(dir_ / "missing.keys").string(), ScriptProblem::unreadable, "No such file or directory"},
      {file("bad.keys", "ab<foo>"), ScriptProblem::malformed, "line 1, column 3: "},
  };
  for (const Case& c : cases) {
    const LoadedScript loaded = load_script(std::nullopt, c.path, SpecialFiles::refuse);
    EXPECT_EQ(loaded.kind, c.kind) << c.path << ": " << loaded.problem;
    // Only the beginning is compared, so the malformed case can give the place and leave the rest
    // of the wording open.
    EXPECT_TRUE(loaded.detail.starts_with(c.detail)) << c.path << ": " << loaded.detail;
    EXPECT_EQ(loaded.problem.empty(), c.kind == ScriptProblem::none) << c.path;
  }
  EXPECT_EQ(load_script(std::nullopt, fifo, SpecialFiles::refuse).problem,
            fifo + " is a FIFO (a named pipe), not a script file");
  // The runner's way: a device is read like a stream, to the limit.
  EXPECT_EQ(load_script(std::nullopt, "/dev/zero").kind, ScriptProblem::too_large);
}

TEST_F(LessonFiles, ALessonOverTheLimitIsTooLarge) {
  // One byte over the limit is the smallest size that must be refused.
  const std::string big = file("big.keys", std::string(kLargestScriptBytes + 1, 'x'));
  const LoadedScript loaded = load_script(std::nullopt, big, SpecialFiles::refuse);
  EXPECT_EQ(loaded.kind, ScriptProblem::too_large);
  EXPECT_EQ(lesson_refusal_sentence(loaded, big),
            "The lesson " + big + " cannot be opened: it is larger than 16 MiB, far larger than any lesson.");
}

TEST(LessonRefusal, OneSentenceThatSaysWhy) {
  struct Case {
    LoadedScript loaded;
    std::string expected;
  };
  // The kind picks the form of the sentence and the detail gives the reason, so nothing has to
  // exist at /m/a.keys.
  const std::vector<Case> cases = {
      {{{}, "", ScriptProblem::unreadable, "Permission denied"},
       "The lesson /m/a.keys cannot be opened: it cannot be read (Permission denied)."},
      {{{}, "", ScriptProblem::not_a_file, "a folder"},
       "/m/a.keys cannot be opened as a lesson: it is a folder, not a file."},
      {{{}, "", ScriptProblem::malformed, "line 2, column 7: <foo> is not a key"},
       "The lesson /m/a.keys cannot be opened: it is not a ZYLOMETRA lesson, or it is damaged "
       "at line 2, column 7: <foo> is not a key."},
  };
  for (const Case& c : cases) EXPECT_EQ(lesson_refusal_sentence(c.loaded, "/m/a.keys"), c.expected);
}

TEST(LessonRefusal, WrappedBetweenWordsForTheBox) {
  EXPECT_EQ(wrapped_for_box("short"), "short");
  const std::string long_word(80, 'w');
  // A long word is kept in one piece: the spaces on both sides of it become the line ends.
  EXPECT_EQ(wrapped_for_box("a " + long_word + " b"), "a\n" + long_word + "\nb");
  const std::string sentence =
      "The lesson /home/teacher/Documents/zylometra-2026-12-20-081502.keys cannot be opened: it is a folder.";
  const std::string wrapped = wrapped_for_box(sentence);
  std::string joined = wrapped;
  for (char& c : joined) c = c == '\n' ? ' ' : c;
  EXPECT_EQ(joined, sentence);  // only spaces became line ends
  std::size_t start = 0;
  // Each round starts just past the last line end, so end - start is the length of a line without
  // its line end.
  for (std::size_t end; (end = wrapped.find('\n', start)) != std::string::npos; start = end + 1)
    EXPECT_LE(end - start, kBoxLineWidth) << wrapped;
}

}  // namespace
}  // namespace zylo
