// Program entry of the web page: the same program as the window, on the
// page's canvas. When the program ends by itself (quit, or a function that
// cannot be read) the page says so and a key starts a fresh run, as a page
// has no shell to return to.
#include <memory>
#include <string>

#include "forms/context.hpp"
#include "app/main_cycle.hpp"
#include "hosts/web/page_host.hpp"

namespace {

std::string end_notice(const std::string& end_message) {
  std::string notice = "The program has ended. Press any key to start it again.";
  if (!end_message.empty()) notice = end_message + " - " + notice;
  return notice;
}

}  // namespace

int main() {
  zylo::PageHost host;
  for (;;) {
    auto ctx = std::make_unique<zylo::ProgramContext>();
    ctx->screen.host = &host;
    zylo::run_program(*ctx);
    host.present(ctx->screen);
    host.show_notice(end_notice(ctx->end_message));
    zylo::wait_key(ctx->screen);
    host.show_notice("");
  }
}
