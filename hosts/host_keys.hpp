// SPDX-License-Identifier: MIT
#pragma once
// Keys as a host keyboard or a script gives them, turned into what read_key
// returns: one character, or "\0" and a scan code for the extended keys.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zylo {

// Keys that are not typed as text.
enum class HostKey { enter, escape, backspace, tab, up, down, left, right, insert, del };

std::string key_of(HostKey key);

// Ctrl with a letter 'a' to 'z' (either case): control codes 1 to 26.
std::optional<std::string> control_key(char letter);

// One character of UTF-8 text. A malformed byte counts as one character of
// its own value, so every byte of any text is accounted for.
struct TypedChar {
  size_t length = 1;       // bytes it takes in the text
  char32_t code_point = 0;
};
TypedChar next_typed_char(std::string_view text);

// The key of a typed character: the display's character set is 8-bit
// (ISO-8859-1 order), so code points up to 255 are one key and others none.
std::optional<std::string> key_of_char(char32_t code_point);

// All keys of a piece of typed text, in order; characters without a key are skipped.
std::vector<std::string> keys_of_text(std::string_view utf8);

}  // namespace zylo
