// SPDX-License-Identifier: MIT
#pragma once
// Keys for tests: typed text as keys, and keys as readable test output.
#include <ostream>
#include <string_view>
#include <vector>

#include "screen/key.hpp"

namespace zylo {

// One character key for each byte of `text`.
inline std::vector<Key> char_keys(std::string_view text) {
  std::vector<Key> keys;
  for (char c : text) keys.push_back(char_key(static_cast<unsigned char>(c)));
  return keys;
}

// GoogleTest shows a key by its code.
inline void PrintTo(Key key, std::ostream* os) {
  if (key == Key::none) *os << "Key::none";
  else if (is_extended(key)) *os << "extended key " << (key_code(key) - kExtendedKey);
  else *os << "key " << key_code(key);
}

}  // namespace zylo
