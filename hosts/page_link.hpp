// SPDX-License-Identifier: MIT
#pragma once
// The set-up in a page link: the address's fragment (what follows '#') that
// F2 on the page writes and that a page opens typed ahead.
//
// "s=BODY.CHECK": BODY is the set-up script with its line ends left out,
// written with letters, digits, '.' and '_' only, so that a mail program
// finds no place to break the link; the keys that set-ups are made of are
// one capital letter each (the table in page_link.cpp), '_' and a capital is
// that capital, '_' and two small hex digits any other byte. CHECK is eight
// small hex digits of a checksum of the script: a link cut short or changed
// is found out, not half typed.
//
// "keys=SCRIPT", the script URL-encoded, is what older pages wrote; such
// links still open, without a check.
#include <cstddef>
#include <string>
#include <string_view>

namespace zylo {

// The most characters of a fragment a page reads. A set-up F2 writes needs a
// few thousand at the very most (every text full of characters that need
// escapes); anything longer is refused before any of it is decoded.
constexpr std::size_t kLongestPageLink = 65536;

// The fragment for a set-up script ("s=...").
std::string page_link_of_script(std::string_view script);

enum class PageLinkStatus {
  none,        // no set-up in the fragment (empty, or not one of ours)
  script,      // a whole set-up: `script`
  incomplete,  // "s=" whose check fails: cut short or changed
  too_long,    // longer than kLongestPageLink
  unreadable,  // "keys=" that is not URL-encoded
};

struct PageLink {
  PageLinkStatus status = PageLinkStatus::none;
  std::string script;  // the set-up script, when status is script
};

// Reads a fragment, without its '#'.
PageLink read_page_link(std::string_view fragment);

}  // namespace zylo
