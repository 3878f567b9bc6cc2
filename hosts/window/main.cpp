// ZYLOMETRA in a window.
#include <cstdio>
#include <exception>
#include <memory>
#include <string>

#include "forms/context.hpp"
#include "app/main_cycle.hpp"
#include "hosts/command_line.hpp"
#include "hosts/window/window_host.hpp"

namespace {

struct Arguments {};

std::string refuse_operand(Arguments&, const std::string& operand) {
  return "unexpected argument " + operand;
}

const zylo::ProgramAbout kAbout{
    "zylometra",
    {""},
    "A keyboard-driven function plotter for mathematics teaching, in a window that\n"
    "shows an emulated PC display: fill in the form, ESC draws the graph. It needs\n"
    "a desktop (X11 or Wayland); zylometra-snap runs the same program without one.\n"
    "The user guide: docs/guide.md in the source."};

}  // namespace

int main(int argc, char** argv) {
  Arguments args;
  const zylo::CommandOutcome outcome =
      zylo::read_command_line<Arguments>({}, argc, argv, args, refuse_operand);  // no options of its own
  if (const int status = zylo::answer_command_line(outcome, kAbout, {}); status >= 0) return status;

  std::string error;
  std::unique_ptr<zylo::WindowHost> window = zylo::WindowHost::open(error);
  if (!window) {
    std::fprintf(stderr, "zylometra: %s\n", error.c_str());
    return 1;
  }
  auto ctx = std::make_unique<zylo::ProgramContext>();
  ctx->screen.host = window.get();
  try {
    zylo::run_program(*ctx);
    if (!ctx->end_message.empty()) {
      // The terminal keeps what the program said on ending; the window keeps it on
      // the screen until a key, so a user started from the desktop menu reads it too.
      std::fprintf(stderr, "%s\n", ctx->end_message.c_str());
      zylo::wait_key(ctx->screen);
    }
  } catch (const zylo::ProgramStopped&) {
    // The window was closed.
  } catch (const std::exception& e) {
    std::fprintf(stderr, "zylometra: %s\n", e.what());
    return 1;
  }
  ctx->screen.host = nullptr;
  return 0;
}
