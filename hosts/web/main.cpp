// Program entry of the web page: the same program as the window, on the
// page's canvas. When the program ends by itself (quit) the page says so and
// a key starts a fresh run, as a page has no shell to return to.
#include <memory>

#include "forms/context.hpp"
#include "app/main_cycle.hpp"
#include "hosts/web/page_host.hpp"

int main() {
  zylo::PageHost host;
  for (;;) {
    auto ctx = std::make_unique<zylo::ProgramContext>();
    ctx->screen.host = &host;
    zylo::run_program(*ctx);
    host.present(ctx->screen);
    host.show_notice("The program has ended. Press any key to start it again.");
    zylo::wait_key(ctx->screen);
    host.show_notice("");
  }
}
