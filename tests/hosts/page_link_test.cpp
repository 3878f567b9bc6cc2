// SPDX-License-Identifier: MIT
// Set-ups in page links: written short and in characters a mail program
// keeps whole, read back exactly, and a link cut short, changed or huge
// found out before anything is typed.
#include <gtest/gtest.h>

#include <cfloat>
#include <string>

#include "hosts/page_link.hpp"
#include "hosts/script.hpp"
#include "hosts/setup_file.hpp"
#include "plot2d/plot_settings.hpp"

namespace zylo {
namespace {

// A typical page address of a school server.
constexpr std::string_view kTypicalPage = "https://maths.example-school.org/zylometra/zylometra.html#";

// Every byte but the line ends, and the keys set-ups are made of.
std::string every_character() {
  // Counting from 1 leaves out the zero byte. With the two line ends skipped, 253 characters
  // remain, those above 127 as raw bytes.
  std::string text;
  for (int c = 1; c < 256; ++c)
    if (c != '\n' && c != '\r') text += static_cast<char>(c);
  return text;
}

std::string typical_setup() {
  PlotSettings settings;
  // The reset comes first, so that the fields not set below hold their defaults too.
  reset_settings(settings);
  settings.coord_kind = CoordKind::rectangular;
  settings.f_of_x = "sin(2*x)+0.5*cos(3*x)";
  settings.x_min = -3.14159;
  settings.x_max = 3.14159;
  settings.y_min = -1.5;
  settings.y_max = 1.5;
  return setup_script(settings);
}

// Every function text full and every limit as long as a number gets.
std::string largest_setup() {
  PlotSettings settings;
  reset_settings(settings);
  settings.dimension = 3;
  const std::string full(56, '!');  // a character with no code of its own
  for (std::string* text : {&settings.f_of_x, &settings.f_of_t, &settings.g_of_t, &settings.h_of_t,
                            &settings.f_of_uv, &settings.g_of_uv, &settings.h_of_uv})
    *text = full;
  for (double* limit : {&settings.x_min, &settings.y_min, &settings.z_min, &settings.u_min, &settings.v_min,
                        &settings.t_min})
    *limit = -DBL_MAX;
  return setup_script(settings);
}

// Gives what a link is expected to read back as, since links drop line ends. Even one inside an
// element goes: "<ret\n><down>" comes back as "<ret><down>".
std::string without_line_ends(std::string text) {
  std::erase_if(text, [](char c) { return c == '\n' || c == '\r'; });
  return text;
}

TEST(PageLink, ReadsBackWhatItWrites) {
  // The scripts run from nothing at all to every byte, with names, digits and elements mixed in
  // between. The empty one must still read as a script, not as a page without a link.
  for (const std::string& script :
       {std::string(), typical_setup(), largest_setup(), every_character(), std::string("<down><down>x<lt>y"),
        std::string("ABC_x_4f<snap one_two-3><step><pgdn>..."), std::string("<ret\n><down>")}) {
    const std::string link = page_link_of_script(script);
    const PageLink read = read_page_link(link);
    ASSERT_EQ(read.status, PageLinkStatus::script) << link;
    EXPECT_EQ(read.script, without_line_ends(script)) << link;
  }
}

TEST(PageLink, IsShortAndHasOnlyCharactersMailKeepsWhole) {
  // The page address counts towards the 200 characters, since the user mails the whole link.
  const std::string link = std::string(kTypicalPage) + page_link_of_script(typical_setup());
  EXPECT_LE(link.size(), 200u) << link;
  // Only the fragment is checked, because the address has characters such as ':' and '/' outside
  // this set. The '=' is allowed for the prefix.
  const std::string fragment = page_link_of_script(every_character());
  for (const char c : fragment)
    EXPECT_TRUE((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                c == '_' || c == '=')
        << "'" << c << "' in " << fragment;
}

TEST(PageLink, ALinkCutShortOrChangedIsIncomplete) {
  const std::string link = page_link_of_script(typical_setup());
  // Two characters are the bare prefix "s=", which already marks a set-up link. From there up to
  // one character short of the whole, each cut must be noticed.
  for (std::size_t length = 2; length < link.size(); ++length)
    EXPECT_EQ(read_page_link(link.substr(0, length)).status, PageLinkStatus::incomplete) << length;
  // Each place after the prefix is changed on its own, so a single wrong character anywhere must
  // be found.
  for (std::size_t at = 2; at < link.size(); ++at)
    for (const char other : {'a', 'z', '0', 'D', '_', '.'}) {
      // Putting the same character back would leave the link whole, and it would rightly read as a
      // script.
      if (link[at] == other) continue;
      std::string changed = link;
      changed[at] = other;
      EXPECT_EQ(read_page_link(changed).status, PageLinkStatus::incomplete) << changed;
    }
  // With "s=" in front, these count as damaged set-up links and not as ordinary page anchors,
  // however little follows.
  for (const char* damaged : {"s=", "s=.", "s=abc.0000000", "s=_.00000000", "s=_4.00000000", "s=_4g.00000000",
                              "s=#.00000000", "s=ab.ABCDEF12"})
    EXPECT_EQ(read_page_link(damaged).status, PageLinkStatus::incomplete) << damaged;
}

TEST(PageLink, OlderLinksOfUrlEncodedKeysStillOpen) {
  struct Case {
    const char* fragment;
    PageLinkStatus status;
    const char* script;
  };
  // Hex digits may be of either case: %3C and %3c both give "<". An escape with one digit, as at
  // the end of "%E0%A4%A", or with none, as in "%zz", makes the whole link unreadable. Without a
  // known prefix, as in "top", there is no link to read.
  const Case cases[] = {
      {"keys=ab%3Cret%3E%3cdown%3esin%20x", PageLinkStatus::script, "ab<ret><down>sin x"},
      {"keys=", PageLinkStatus::script, ""},
      {"keys=%E0%A4%A", PageLinkStatus::unreadable, ""},
      {"keys=%zz", PageLinkStatus::unreadable, ""},
      {"", PageLinkStatus::none, ""},
      {"top", PageLinkStatus::none, ""},
  };
  for (const Case& c : cases) {
    const PageLink read = read_page_link(c.fragment);
    EXPECT_EQ(read.status, c.status) << c.fragment;
    EXPECT_EQ(read.script, c.script) << c.fragment;
  }
}

TEST(PageLink, RefusesLinksPastItsLimitWhichHoldsTheLargestSetup) {
  const std::string largest = page_link_of_script(largest_setup());
  // The largest set-up must take less than a quarter of the limit, which leaves room for longer
  // ones.
  EXPECT_LT(largest.size() * 4, kLongestPageLink) << largest.size();
  // The text read back must also parse as keys, not only match what was written.
  EXPECT_TRUE(parse_script(read_page_link(largest).script).ok());
  // The prefix adds five characters to a text already as long as the limit, so this link is five
  // over it.
  const std::string huge = "keys=" + std::string(kLongestPageLink, 'x');
  EXPECT_EQ(read_page_link(huge).status, PageLinkStatus::too_long);
  // Cut to exactly the limit, the same link is read: the limit itself is still allowed.
  EXPECT_EQ(read_page_link(huge.substr(0, kLongestPageLink)).status, PageLinkStatus::script);
}

}  // namespace
}  // namespace zylo
