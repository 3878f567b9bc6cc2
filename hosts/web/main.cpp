// SPDX-License-Identifier: MIT
// Program entry of the web page: the same program as the window, on the
// page's canvas. When the program ends by itself (quit) the page says so and
// a key starts a fresh run, as a page has no shell to return to.
//
// A set-up in the page's address (zylometra.html#keys=SCRIPT, the script
// URL-encoded, as F2 makes it) is typed ahead of the first run, read as
// zylometra-snap reads a script; one that cannot be read is said under the
// display and the program starts without it.
#include <memory>
#include <string>
#include <vector>

#include "forms/context.hpp"
#include "app/main_cycle.hpp"
#include "hosts/script.hpp"
#include "hosts/setup_file.hpp"
#include "hosts/web/page_host.hpp"

#include <emscripten.h>

namespace {

// The script of the page's address, decoded; "" when there is none.
EM_JS(int, page_address_script_size, (), { return lengthBytesUTF8(Module.zylometraPage.addressScript()) + 1; });
EM_JS(void, page_address_script, (char* buffer, int capacity), {
  stringToUTF8(Module.zylometraPage.addressScript(), buffer, capacity);
});

std::string address_script() {
  std::string script(static_cast<size_t>(page_address_script_size()), '\0');
  page_address_script(script.data(), static_cast<int>(script.size()));
  script.resize(script.size() - 1);  // the terminating zero
  return script;
}

// Types the address's script ahead; what is wrong with it, or "".
std::string type_address_script(zylo::PageHost& host) {
  const zylo::ParsedScript parsed = zylo::parse_script(address_script());
  if (!parsed.ok()) return "The set-up in the address cannot be read (" + parsed.error->describe() + ").";
  host.type_ahead(parsed.script.keys);
  return "";
}

}  // namespace

int main() {
  zylo::PageHost host;
  const std::string address_problem = type_address_script(host);
  if (!address_problem.empty()) host.show_notice(address_problem);
  for (;;) {
    auto ctx = std::make_unique<zylo::ProgramContext>();
    ctx->screen.host = &host;
    host.share_setups_from([&ctx] { return zylo::setup_script(*ctx); });
    zylo::run_program(*ctx);
    host.present(ctx->screen);
    host.show_notice("The program has ended. Press any key to start it again.");
    zylo::wait_key(ctx->screen);
    host.show_notice("");
  }
}
