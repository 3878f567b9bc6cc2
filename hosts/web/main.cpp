// SPDX-License-Identifier: MIT
// Program entry of the web page: the same program as the window, on the
// page's canvas. When the program ends by itself (quit) the page says so and
// a key starts a fresh run, as a page has no shell to return to.
//
// A set-up in the page's address (zylometra.html#s=..., as F2 makes it, or
// an older page's #keys=SCRIPT) is typed ahead of the first run, read as
// zylometra-snap reads a script (hosts/page_link.hpp). One that is cut short,
// changed, too long or unreadable is said in one line under the display, and
// the program starts without it. A lesson of steps in the address opens at
// its first step, and #resume opens the lesson the page last kept on this
// device at its last step (hosts/web/page_host.hpp).
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/context.hpp"
#include "app/main_cycle.hpp"
#include "plot2d/plot_settings.hpp"
#include "hosts/page_link.hpp"
#include "hosts/script.hpp"
#include "hosts/setup_file.hpp"
#include "hosts/warm_up.hpp"
#include "hosts/web/page_host.hpp"

#include <emscripten.h>

namespace {

// The page address's fragment, without its '#'; "" when there is none.
EM_JS(int, page_address_fragment_size, (), { return lengthBytesUTF8(Module.zylometraPage.addressFragment()) + 1; });
EM_JS(void, page_address_fragment, (char* buffer, int capacity), {
  stringToUTF8(Module.zylometraPage.addressFragment(), buffer, capacity);
});

std::string address_fragment() {
  std::string fragment(static_cast<size_t>(page_address_fragment_size()), '\0');
  page_address_fragment(fragment.data(), static_cast<int>(fragment.size()));
  fragment.resize(fragment.size() - 1);  // the terminating zero
  return fragment;
}

// The keys that open the form with every value at its default.
std::vector<zylo::Key> default_form_keys() {
  zylo::PlotSettings defaults;
  zylo::reset_settings(defaults);
  return zylo::parse_script(zylo::setup_script(defaults)).script.keys;
}

// A lesson of steps opens at a step; a set-up of one form is typed ahead as
// ever. What is wrong with it, or "".
std::string open_script(zylo::PageHost& host, zylo::Script script, zylo::LessonStart start) {
  if (script.cut_short()) return "This lesson is incomplete (cut short): nothing of it is typed.";
  if (script.steps.empty() && !script.lesson_file) {
    host.type_ahead(std::move(script.keys));
    return "";
  }
  host.open_lesson(std::make_shared<const zylo::Script>(std::move(script)), start);
  return "";
}

// The address #resume: the lesson the page last kept, at its last step.
constexpr std::string_view kResumeFragment = "resume";

std::string resume_stored_lesson(zylo::PageHost& host) {
  zylo::ParsedScript parsed = zylo::parse_script(zylo::PageHost::stored_lesson());
  if (!parsed.ok() || parsed.script.keys.empty()) return "There is no last lesson to continue on this device.";
  return open_script(host, std::move(parsed.script), zylo::LessonStart::last_step);
}

// Types the set-up of the address ahead; what is wrong with it, or "".
std::string type_address_setup(zylo::PageHost& host) {
  const std::string fragment = address_fragment();
  if (fragment == kResumeFragment) return resume_stored_lesson(host);
  const zylo::PageLink link = zylo::read_page_link(fragment);
  switch (link.status) {
    case zylo::PageLinkStatus::none:
      return "";
    case zylo::PageLinkStatus::incomplete:
      host.type_ahead(default_form_keys());
      return "This link is incomplete; the form is at its defaults.";
    case zylo::PageLinkStatus::too_long:
      return "This link is too long (over " + std::to_string(zylo::kLongestPageLink) +
             " characters); the program starts without it.";
    case zylo::PageLinkStatus::unreadable:
      return "The set-up in the address is not URL-encoded; the program starts without it.";
    case zylo::PageLinkStatus::script:
      break;
  }
  zylo::ParsedScript parsed = zylo::parse_script(link.script);
  if (!parsed.ok()) return "The set-up in the address cannot be read (" + parsed.error->describe() + ").";
  return open_script(host, std::move(parsed.script), zylo::LessonStart::first_step);
}

// Types the warm-up script; it quits the program at its end (a test holds
// it to that). Its keys go through the lesson keys as a user's keys do on
// the page, and each finished graph is made into a frame as the page's
// canvas would have it, on a canvas shown nowhere: the code of the page's
// own first graph is then compiled before the user's first graph.
class WarmUpHost : public zylo::KeyHost {
 public:
  explicit WarmUpHost(std::vector<zylo::Key> keys) : keys_(std::move(keys)) {}
  void idle(zylo::Screen& s) override {
    lesson_.take_user_key(next_ < keys_.size() ? keys_[next_++] : zylo::Key::esc);
    if (const std::optional<zylo::Key> key = lesson_.next_key()) s.keys.push_back(*key);
  }
  void milestone(zylo::Screen& s, zylo::Milestone reached) override {
    lesson_.milestone(reached);
    if (reached == zylo::Milestone::graph_shown)
      zylo::update_canvas_frame(canvas_, s, 0, kWarmUpRoomWidth, kWarmUpRoomHeight);
  }
  // What the page makes once the user pauses at a key wait: the link that
  // keeps the work in the address, and the lesson for the browser's storage.
  void keep_work(const zylo::ProgramContext& ctx) {
    kept_ = zylo::page_link_of_script(zylo::setup_script(ctx)) + lesson_.record().text();
  }

 private:
  static constexpr int kWarmUpRoomWidth = 1280;  // a desk page's
  static constexpr int kWarmUpRoomHeight = 960;
  std::vector<zylo::Key> keys_;
  std::size_t next_ = 0;
  zylo::LessonKeys lesson_;
  zylo::CanvasFrame canvas_;
  std::string kept_;  // made only to have its code compiled
};

// The warm-up run (hosts/warm_up.hpp), in a program of its own.
void warm_up() {
  WarmUpHost host(zylo::parse_script(zylo::kWarmUpScript).script.keys);
  auto ctx = std::make_unique<zylo::ProgramContext>();
  ctx->screen.host = &host;
  zylo::run_program(*ctx);
  host.keep_work(*ctx);
}

}  // namespace

int main() {
  zylo::PageHost host;
  host.warm_up_with(warm_up);
  const std::string address_problem = type_address_setup(host);
  if (!address_problem.empty()) host.show_notice(address_problem);
  for (;;) {
    auto ctx = std::make_unique<zylo::ProgramContext>();
    ctx->screen.host = &host;
    host.share_setups_from([&ctx] { return zylo::setup_script(*ctx); });
    try {
      zylo::run_program(*ctx);
    } catch (const zylo::ProgramReplay&) {
      continue;  // a lesson's step back: typed again from the start
    }
    host.present(ctx->screen);
    host.show_notice("The program has ended. Press any key to start it again.");
    zylo::wait_key(ctx->screen);
    host.show_notice("");
  }
}
