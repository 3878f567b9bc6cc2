// SPDX-License-Identifier: MIT
// The page's link reader, as a link from someone else reaches it: the input
// is the address's fragment. Holding, beside no crash: a fragment over the
// limit is refused unread; a set-up comes only from a link that reads whole,
// no larger than its link allows, and reads as a script does (a refusal of
// one line); and the input taken as a set-up script makes a link that reads
// back as that script without its line ends. Time and memory are bounded by
// libFuzzer's -timeout and -rss_limit_mb (fuzz/run.sh).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "hosts/page_link.hpp"
#include "hosts/script.hpp"

namespace {

// The longest text one letter of a link stands for ("<right>").
constexpr std::size_t kLongestCode = 7;

[[noreturn]] void fail(const char* problem) {
  std::fprintf(stderr, "link fuzz: %s\n", problem);
  __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);

  const zylo::PageLink link = zylo::read_page_link(input);
  if (size > zylo::kLongestPageLink && link.status != zylo::PageLinkStatus::too_long)
    fail("a fragment over the limit was read");
  if (link.status != zylo::PageLinkStatus::script && !link.script.empty()) fail("a set-up from a refused link");
  if (link.script.size() > kLongestCode * size) fail("a set-up larger than its link allows");
  if (link.status == zylo::PageLinkStatus::script) {
    const zylo::ParsedScript parsed = zylo::parse_script(link.script);
    if (!parsed.ok() && parsed.error->describe() != zylo::one_line(parsed.error->describe()))
      fail("a refusal of more than one line");
  }

  std::string without_line_ends;
  for (const char c : input)
    if (c != '\n' && c != '\r') without_line_ends += c;
  const std::string made = zylo::page_link_of_script(input);
  const zylo::PageLink back = zylo::read_page_link(made);
  if (made.size() <= zylo::kLongestPageLink &&
      (back.status != zylo::PageLinkStatus::script || back.script != without_line_ends))
    fail("a link made of a set-up does not read back as it");
  return 0;
}
