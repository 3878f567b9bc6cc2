// SPDX-License-Identifier: MIT
// ZYLOMETRA in a window.
//
//   zylometra                      the program from its start
//   zylometra FILE                 with the key script in FILE typed ahead
//                                  (- for standard input)
//   zylometra --keys 'TEXT'        with the script TEXT typed ahead
//   zylometra --resume             the last lesson, as it stood when the program ended
//
// A script is read as zylometra-snap reads it; its <snap NAME> requests do
// nothing here. A lesson of steps is typed ahead to its first step, then
// Page Down and Page Up step it and every other key is the user's own
// (hosts/lesson_keys.hpp). A script that cannot be read is refused before the
// window opens: one line on standard error, exit status 2, and for a file a
// message box that says why (a double click shows no standard error); a
// lesson file cut short opens nothing of it, and says so. Only a regular file
// is opened: a FIFO, a device or a folder is refused without waiting on it.
//
// The lesson so far is kept in the state folder (hosts/lesson_state.hpp)
// whenever a graph is finished and when the program ends, however it ends:
// quit, the window closed, or SIGTERM or SIGINT (which SDL turns into the
// window's quit event).
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <optional>
#include <system_error>
#include <memory>
#include <string>
#include <vector>

#include "app/main_cycle.hpp"
#include "forms/context.hpp"
#include "hosts/command_line.hpp"
#include "hosts/lesson_keys.hpp"
#include "hosts/lesson_state.hpp"
#include "hosts/script_file.hpp"
#include "hosts/window/lesson_refusal.hpp"
#include "hosts/window/window_host.hpp"

namespace {

struct Arguments {
  zylo::ScriptSource script;
  bool resume = false;
};

std::string set_resume(Arguments& args, const std::string&) {
  args.resume = true;
  return "";
}

constexpr zylo::Option<Arguments> kOptions[] = {
    {{"--keys", "'SCRIPT TEXT'", "type the script ahead, as if it were in a SCRIPT_FILE"},
     zylo::script_keys_option<Arguments>},
    {{"--resume", "", "continue the last lesson, as it stood when the program last ended"}, set_resume},
};

const zylo::ProgramAbout kAbout{
    "zylometra",
    {"[SCRIPT_FILE | --keys 'SCRIPT TEXT' | --resume]"},
    "A keyboard-driven function plotter for mathematics teaching, in a window that\n"
    "shows an emulated PC display: fill in the form, ESC draws the graph. A key\n"
    "script (as zylometra-snap reads it, F2 saves one) is typed ahead, then the\n"
    "keyboard takes over; a lesson of steps (F2 saves one) is typed a step at a\n"
    "time, Page Down and Page Up step it. A SCRIPT_FILE of - is read from\n"
    "standard input. It needs a desktop (X11 or Wayland); zylometra-snap runs the\n"
    "same program without one."};

int fail(int status, const std::string& message) {
  std::fprintf(stderr, "zylometra: %s\n", message.c_str());
  return status;
}

// The lesson to open and where it stops first; nothing without one. A lesson
// cut short, or no last lesson to resume, is said in `notice`.
struct Opening {
  std::shared_ptr<const zylo::Script> lesson;
  zylo::LessonStart start = zylo::LessonStart::first_step;
  std::string notice;
  std::string refusal;  // for a lesson file that cannot be opened: what its message box says
  bool cut_short = false;  // the notice says the lesson lost its end: the program starts without it
  // The notice as a sentence of its own, for a message box.
  std::string notice_sentence() const {
    std::string sentence = notice;
    if (!sentence.empty()) sentence[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(sentence[0])));
    return sentence + "; the program starts without it.";
  }
};

std::string load_opening(const Arguments& args, const std::optional<std::filesystem::path>& state_file,
                         Opening& opening) {
  std::string source = args.script.script_file.value_or("--keys");
  zylo::LoadedScript loaded;
  if (args.resume) {
    std::error_code missing;
    if (!state_file || !std::filesystem::exists(*state_file, missing)) {
      opening.notice = "there is no last lesson to continue";
      return "";
    }
    source = state_file->string();
    loaded = zylo::load_script(std::nullopt, source);
    opening.start = zylo::LessonStart::last_step;
  } else if (args.script.given()) {
    loaded = zylo::load_script(args.script.keys, args.script.script_file.value_or(""), zylo::SpecialFiles::refuse);
  } else {
    return "";
  }
  if (!loaded.problem.empty()) {
    if (args.script.script_file && source != zylo::kStandardInputName)
      opening.refusal = zylo::lesson_refusal_sentence(loaded, source);
    return loaded.problem;
  }
  if (loaded.script.cut_short()) {
    opening.notice = zylo::incomplete_lesson_message(source);
    opening.cut_short = true;
    return "";
  }
  opening.lesson = std::make_shared<const zylo::Script>(std::move(loaded.script));
  return "";
}

}  // namespace

int main(int argc, char** argv) {
  Arguments args;
  zylo::CommandOutcome outcome =
      zylo::read_command_line<Arguments>(kOptions, argc, argv, args, zylo::script_file_operand<Arguments>);
  if (outcome.action == zylo::CommandAction::run && args.resume && args.script.given())
    outcome = {zylo::CommandAction::refuse, "--resume takes no script"};
  if (const int status = zylo::answer_command_line(outcome, kAbout, zylo::option_helps<Arguments>(kOptions));
      status >= 0)
    return status;
  const std::optional<std::filesystem::path> state_file =
      zylo::last_lesson_file(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"));
  Opening opening;
  if (const std::string problem = load_opening(args, state_file, opening); !problem.empty()) {
    fail(2, problem);
    if (!opening.refusal.empty()) zylo::show_lesson_refusal(opening.refusal);
    return 2;
  }
  if (!opening.notice.empty()) std::fprintf(stderr, "zylometra: %s\n", opening.notice.c_str());
  // Started from a file manager, nobody sees standard error: a lesson cut short says so in a box too.
  if (opening.cut_short) zylo::show_lesson_refusal(opening.notice_sentence());

  std::string error;
  std::unique_ptr<zylo::WindowHost> window = zylo::WindowHost::open(error);
  if (!window) return fail(1, error);
  window->keep_lesson_in(state_file);
  window->open_lesson(std::move(opening.lesson), opening.start);
  if (!opening.notice.empty()) window->say(opening.notice);
  for (bool replay = true; replay;) {
    replay = false;
    auto ctx = std::make_unique<zylo::ProgramContext>();
    ctx->screen.host = window.get();
    try {
      zylo::run_program(*ctx);
      window->program_ended();
    } catch (const zylo::ProgramStopped&) {
      // The window was closed, or a signal asked the program to end.
    } catch (const zylo::ProgramReplay&) {
      replay = true;  // a step back: the lesson is typed again from the start
    } catch (const std::exception& e) {
      window->keep_lesson();
      return fail(1, e.what());
    }
    ctx->screen.host = nullptr;
  }
  if (const std::string problem = window->keep_lesson(); !problem.empty())
    std::fprintf(stderr, "zylometra: the lesson so far is not kept: %s\n", problem.c_str());
  return 0;
}
