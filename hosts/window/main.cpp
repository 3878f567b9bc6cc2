// SPDX-License-Identifier: MIT
// ZYLOMETRA in a window.
//
//   zylometra                      the program from its start
//   zylometra FILE                 with the key script in FILE typed ahead
//                                  (- for standard input)
//   zylometra --keys 'TEXT'        with the script TEXT typed ahead
//
// A script is read as zylometra-snap reads it; its <snap NAME> requests do
// nothing here, and when it is used up the keyboard takes over. A script that
// cannot be read is refused before the window opens: one line on standard
// error, exit status 2.
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "app/main_cycle.hpp"
#include "forms/context.hpp"
#include "hosts/command_line.hpp"
#include "hosts/script_file.hpp"
#include "hosts/setup_file.hpp"
#include "hosts/window/window_host.hpp"

namespace {

struct Arguments {
  zylo::ScriptSource script;
};

constexpr zylo::Option<Arguments> kOptions[] = {
    {{"--keys", "'SCRIPT TEXT'", "type the script ahead, as if it were in a SCRIPT_FILE"},
     zylo::script_keys_option<Arguments>},
};

const zylo::ProgramAbout kAbout{
    "zylometra",
    {"[SCRIPT_FILE | --keys 'SCRIPT TEXT']"},
    "A keyboard-driven function plotter for mathematics teaching, in a window that\n"
    "shows an emulated PC display: fill in the form, ESC draws the graph. A key\n"
    "script (as zylometra-snap reads it, F2 saves one) is typed ahead, then the\n"
    "keyboard takes over; a SCRIPT_FILE of - is read from standard input. It\n"
    "needs a desktop (X11 or Wayland); zylometra-snap runs the same program\n"
    "without one. The user guide: docs/guide.md in the source."};

int fail(int status, const std::string& message) {
  std::fprintf(stderr, "zylometra: %s\n", message.c_str());
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  Arguments args;
  const zylo::CommandOutcome outcome =
      zylo::read_command_line<Arguments>(kOptions, argc, argv, args, zylo::script_file_operand<Arguments>);
  if (const int status = zylo::answer_command_line(outcome, kAbout, zylo::option_helps<Arguments>(kOptions));
      status >= 0)
    return status;
  std::vector<zylo::Key> typed_ahead;
  if (args.script.given()) {
    const zylo::LoadedScript loaded = zylo::load_script(args.script.keys, args.script.script_file.value_or(""));
    if (!loaded.problem.empty()) return fail(2, loaded.problem);
    typed_ahead = loaded.script.keys;
  }

  std::string error;
  std::unique_ptr<zylo::WindowHost> window = zylo::WindowHost::open(error);
  if (!window) return fail(1, error);
  auto ctx = std::make_unique<zylo::ProgramContext>();
  ctx->screen.host = window.get();
  window->type_ahead(std::move(typed_ahead));
  window->save_setups_from([&ctx] { return zylo::setup_script(*ctx); });
  try {
    zylo::run_program(*ctx);
  } catch (const zylo::ProgramStopped&) {
    // The window was closed.
  } catch (const std::exception& e) {
    return fail(1, e.what());
  }
  ctx->screen.host = nullptr;
  return 0;
}
