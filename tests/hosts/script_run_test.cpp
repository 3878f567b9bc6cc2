// SPDX-License-Identifier: MIT
#include "hosts/snap/script_run.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "hosts/picture_files.hpp"

namespace zylo {
namespace {

Script script_of(std::string_view text) {
  ParsedScript parsed = parse_script(text);
  EXPECT_TRUE(parsed.ok()) << text;
  return parsed.script;
}

std::string row_of(const std::string& file, int row) {
  size_t start = 0;
  for (int r = 1; r < row; ++r) start = file.find('\n', start) + 1;
  return file.substr(start, file.find('\n', start) - start);
}

TEST(ScriptRun, EmptyScriptGivesTheWelcomeScreen) {
  const MemoryRun run = run_script_in_memory(script_of(""));
  EXPECT_FALSE(run.result.ended_by_itself);
  EXPECT_EQ(run.result.error, "");
  ASSERT_EQ(run.pictures.pictures.size(), 1u);
  const Screen& final = run.final_screen();
  EXPECT_EQ(final.info.mode, 0);
  const std::string text = text_grid_file(final);
  const std::string attributes = attribute_grid_file(final);
  EXPECT_EQ(row_of(text, 2), "   Welcome to" + std::string(67, ' '));
  EXPECT_EQ(row_of(text, 5), std::string(22, ' ') + "ZYLOMETRA" + std::string(49, ' '));
  EXPECT_EQ(row_of(text, 19), "Hit any key to continue... " + std::string(53, ' '));
  EXPECT_EQ(row_of(attributes, 5).substr(22 * 2, 4), "e1e1");  // yellow on blue
  EXPECT_EQ(row_of(attributes, 2).substr(3 * 2, 2), "b1");     // light cyan on blue
}

TEST(ScriptRun, SnapWritesTheHelpScreen) {
  const MemoryRun run = run_script_in_memory(script_of("a<snap help>"));
  const Screen* help = run.pictures.find("help");
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(text_row(*help, 2).substr(0, 39), "Enter the function in AOS notation usin");
  EXPECT_EQ(text_row(*help, 20).substr(0, 26), "Hit any key to continue...");
  EXPECT_EQ(text_grid_file(run.final_screen()), text_grid_file(*help));
  ASSERT_EQ(run.pictures.pictures.size(), 2u);
  EXPECT_EQ(run.pictures.pictures[0].first, "help");
}

TEST(ScriptRun, KeyTypedAheadIsTakenByTheFirstWait) {
  // One key: the welcome screen's wait takes it, the help screen's wait ends the script.
  const MemoryRun run = run_script_in_memory(script_of("x"));
  EXPECT_EQ(text_row(run.final_screen(), 2).substr(0, 9), "Enter the");

  // A key already in the keyboard buffer when the program starts does the same.
  ProgramContext ctx;
  ctx.screen.keys.push_back(char_key('x'));
  MemoryPictureSink pictures;
  run_script(ctx, Script{}, pictures);
  ASSERT_NE(pictures.find("final"), nullptr);
  EXPECT_EQ(text_row(*pictures.find("final"), 2).substr(0, 9), "Enter the");
}

// Stand-in for a program that ends by itself after one key, writing a last line.
void program_ending_after_a_key(ProgramContext& ctx) {
  wait_key(ctx.screen);
  print_text(ctx.screen, "the last line", LineEnd::end);
}

TEST(ScriptRun, ProgramEndingByItselfGivesItsLastDisplay) {
  ProgramContext ctx;
  MemoryPictureSink pictures;
  const RunResult result = run_script(ctx, script_of("a<snap never>bc"), pictures, program_ending_after_a_key);
  EXPECT_TRUE(result.ended_by_itself);
  EXPECT_EQ(result.error, "");
  // The program never waited again, so only "final" was taken, showing its last line.
  ASSERT_EQ(pictures.pictures.size(), 1u);
  EXPECT_EQ(text_row(*pictures.find("final"), 1).substr(0, 13), "the last line");
  EXPECT_EQ(ctx.screen.host, nullptr);
}

std::filesystem::path fresh_folder(const char* name) {
  const auto dir = std::filesystem::temp_directory_path() /
                   (std::string("zylometra-") + name + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  return dir;
}

TEST(ScriptRun, FolderRunWritesEveryPicture) {
  const auto dir = fresh_folder("run");
  std::filesystem::create_directories(dir);
  const RunResult result = run_script(script_of("<snap welcome>a"), dir.string());
  EXPECT_EQ(result.error, "");
  for (const char* name : {"welcome", "final"})
    for (const char* extension : {".png", ".pgm", ".txt", ".attr"})
      EXPECT_TRUE(std::filesystem::exists(dir / (std::string(name) + extension))) << name << extension;
  std::filesystem::remove_all(dir);
}

TEST(ScriptRun, UnwritableFolderIsReported) {
  const auto dir = fresh_folder("absent");
  const RunResult result = run_script(script_of("a"), dir.string());
  EXPECT_NE(result.error.find("cannot write"), std::string::npos) << result.error;
}

// Where the script stops the program, the runner hears of it once, after
// every picture is written, with the problem if one could not be.
std::vector<std::string> stops_heard;
void hear_stop(const std::string& error) { stops_heard.push_back(error); }

TEST(ScriptRun, StoppingIsToldOnceWithTheRunsProblem) {
  const auto dir = fresh_folder("stopping");
  std::filesystem::create_directories(dir);
  stops_heard.clear();
  const RunResult written = run_script(script_of("<snap welcome>a"), dir.string(), {}, hear_stop);
  EXPECT_EQ(stops_heard, std::vector<std::string>{""});
  EXPECT_TRUE(std::filesystem::exists(dir / "final.attr"));
  EXPECT_EQ(written.error, "");

  stops_heard.clear();
  const RunResult failed = run_script(script_of("a"), (dir / "absent").string(), {}, hear_stop);
  ASSERT_EQ(stops_heard.size(), 1u);
  EXPECT_EQ(stops_heard[0], failed.error);
  EXPECT_NE(failed.error.find("cannot write"), std::string::npos) << failed.error;
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace zylo
