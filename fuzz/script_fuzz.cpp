// SPDX-License-Identifier: MIT
// Scripts and lessons as documents from someone else. The input is read as a
// script file is; one that reads is checked and run as zylometra-snap runs
// it, into a pictures folder inside a scratch folder: as the user's keys, and
// when it is a lesson file, also opened as a lesson and stepped through.
// Holding, beside no crash: a refusal is one line; every file a run leaves
// is one the check before the run named, directly in the pictures folder,
// and nothing else appears anywhere in the scratch folder (the working
// folder too), not even a temporary file. Time and memory are bounded by
// libFuzzer's -timeout and -rss_limit_mb (fuzz/run.sh). Any broken
// invariant traps, so libFuzzer keeps the input.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <system_error>

#include "forms/context.hpp"
#include "hosts/lesson_keys.hpp"
#include "hosts/script.hpp"
#include "hosts/snap/output_plan.hpp"
#include "hosts/snap/run_files.hpp"
#include "hosts/snap/script_run.hpp"

namespace {

// What a user does with an opened lesson: steps on, back, on again.
constexpr std::string_view kLessonUserKeys = "<pgdn><pgdn><pgup>x<pgdn><snap stepped>";

[[noreturn]] void fail(const std::string& problem) {
  std::fprintf(stderr, "script fuzz: %s\n", problem.c_str());
  __builtin_trap();
}

// The scratch folder (also the working folder) and the pictures folder in it.
struct Scratch {
  std::filesystem::path root;
  std::filesystem::path out;
};

const Scratch& scratch() {
  static const Scratch folders = [] {
    // libFuzzer ends without running atexit: fuzz/run.sh gives a TMPDIR it removes.
    const char* base = std::getenv("TMPDIR");
    std::string name = std::string(base && *base ? base : "/tmp") + "/zylometra-script-fuzz-XXXXXX";
    if (!::mkdtemp(name.data())) fail("cannot make a scratch folder");
    std::filesystem::current_path(name);
    return Scratch{name, std::filesystem::path(name) / "out"};
  }();
  return folders;
}

bool one_line(std::string_view text) {
  for (const char c : text)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
  return true;
}

// Everything in the scratch folder is the pictures folder or a file the plan named in it.
void check_files(const std::set<std::filesystem::path>& planned) {
  std::error_code error;
  for (auto it = std::filesystem::recursive_directory_iterator(scratch().root, error);
       it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
    if (error) fail("cannot look through the scratch folder: " + error.message());
    const std::filesystem::path& path = it->path();
    if (path == scratch().out && it->is_directory() && !it->is_symlink()) continue;
    if (!planned.contains(path)) fail("a file the check before the run did not name: " + path.string());
    if (path.parent_path() != scratch().out) fail("a file outside the pictures folder: " + path.string());
    if (!it->is_regular_file() || it->is_symlink()) fail("not a regular file: " + path.string());
  }
  std::filesystem::remove_all(scratch().out);
}

// Checks and runs `script` as zylometra-snap does, with `lesson` opened when given.
void run_as_runner(const zylo::Script& script, zylo::LessonKeys* lesson) {
  zylo::OutputRequest request;
  request.out_dir = scratch().out;
  request.end_files.push_back({"the set-up file", scratch().out / "setup.keys"});
  const std::string refused = zylo::check_run_output(script, request);
  if (!one_line(refused)) fail("a refusal of more than one line");
  if (!refused.empty()) return;
  const std::vector<std::filesystem::path> paths = zylo::picture_paths(script, request);
  const std::set<std::filesystem::path> planned(paths.begin(), paths.end());
  if (const std::string problem = zylo::make_folder(scratch().out); !problem.empty()) fail(problem);
  {
    auto program = std::make_unique<zylo::ProgramContext>();
    zylo::stop_recording(program->screen.record);
    zylo::FolderPictureSink pictures(scratch().out.string(), {});
    const zylo::RunResult result = zylo::run_script(*program, script, pictures, zylo::run_program, {}, lesson);
    if (!result.error.empty()) fail("a run failed: " + result.error);
  }
  check_files(planned);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  scratch();
  const zylo::ParsedScript parsed = zylo::parse_script({reinterpret_cast<const char*>(data), size});
  if (!parsed.ok()) {
    const std::string message = parsed.error->describe();
    if (!one_line(message)) fail("a parse message of more than one line: " + zylo::one_line(message));
    if (parsed.error->line < 1 || parsed.error->column < 1) fail("a parse message at no place");
    return 0;
  }
  for (const zylo::ScriptSnap& snap : parsed.script.snaps)
    if (!zylo::valid_picture_name(snap.name)) fail("a picture name the rule refuses: " + snap.name);
  if (parsed.script.cut_short()) return 0;  // refused by every program
  run_as_runner(parsed.script, nullptr);
  if (parsed.script.lesson_file) {
    zylo::LessonKeys lesson;
    lesson.open(std::make_shared<const zylo::Script>(parsed.script));
    const zylo::ParsedScript user = zylo::parse_script(kLessonUserKeys);
    run_as_runner(user.script, &lesson);
  }
  return 0;
}
