// SPDX-License-Identifier: MIT
#pragma once
// Keys as the page's keyboard handler reports them, turned into the
// program's keys. The page sends one short text per key press:
//   "key:NAME"   a key that types nothing, NAME as the browser calls it
//                ("Enter", "Escape", "Backspace", "Tab", "ArrowUp", "ArrowDown",
//                "ArrowLeft", "ArrowRight", "Insert", "Delete");
//   "ctrl:L"     Ctrl held with the letter L;
//   "text:T"     the character T typed, UTF-8.
// Anything else gives no key.
#include <string_view>
#include <vector>

#include "screen/key.hpp"

namespace zylo {

std::vector<Key> keys_of_browser_event(std::string_view event);

}  // namespace zylo
