// SPDX-License-Identifier: MIT
#pragma once
// Typed text as keys, for every host: the window's text input, the page's
// typed characters and the characters of a script.
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "screen/key.hpp"

namespace zylo {

// One character of UTF-8 text. A malformed byte counts as one character of
// its own value, so every byte of any text is accounted for.
struct TypedChar {
  size_t length = 1;       // bytes it takes in the text
  char32_t code_point = 0;
};
TypedChar next_typed_char(std::string_view text);

// The key of a typed character: the display's character set is 8-bit
// (ISO-8859-1 order), so code points up to 255 are one key and others none.
std::optional<Key> key_of_char(char32_t code_point);

// All keys of a piece of typed text, in order; characters without a key are skipped.
std::vector<Key> keys_of_text(std::string_view utf8);

}  // namespace zylo
