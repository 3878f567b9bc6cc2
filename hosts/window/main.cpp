// ZYLOMETRA in a window.
#include <cstdio>
#include <exception>
#include <memory>
#include <string>

#include "forms/context.hpp"
#include "app/main_cycle.hpp"
#include "hosts/window/window_host.hpp"

int main(int, char**) {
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
