// SPDX-License-Identifier: MIT
// Typed text as the program's keys.
#include "hosts/host_keys.hpp"

namespace zylo {

namespace {

// Length of the UTF-8 sequence a lead byte starts, with the bits it contributes; 0 if not a lead byte.
int sequence_length(unsigned char lead, char32_t& bits) {
  if (lead < 0x80) return bits = lead, 1;
  if ((lead & 0xE0) == 0xC0) return bits = lead & 0x1F, 2;
  if ((lead & 0xF0) == 0xE0) return bits = lead & 0x0F, 3;
  if ((lead & 0xF8) == 0xF0) return bits = lead & 0x07, 4;
  return 0;
}

// The smallest code point each length may carry (longer forms are malformed).
constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};

}  // namespace

TypedChar next_typed_char(std::string_view text) {
  if (text.empty()) return {0, 0};
  const auto lead = static_cast<unsigned char>(text[0]);
  char32_t code_point = 0;
  const int length = sequence_length(lead, code_point);
  const TypedChar lone_byte{1, lead};
  if (length == 0 || static_cast<size_t>(length) > text.size()) return lone_byte;
  for (int i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[i]);
    if ((next & 0xC0) != 0x80) return lone_byte;
    code_point = (code_point << 6) | (next & 0x3F);
  }
  if (code_point < kSmallestOfLength[length] || code_point > 0x10FFFF ||
      (code_point >= 0xD800 && code_point <= 0xDFFF))
    return lone_byte;
  return {static_cast<size_t>(length), code_point};
}

std::optional<Key> key_of_char(char32_t code_point) {
  if (code_point > 0xFF) return std::nullopt;
  return char_key(static_cast<unsigned char>(code_point));
}

std::vector<Key> keys_of_text(std::string_view utf8) {
  std::vector<Key> keys;
  while (!utf8.empty()) {
    const TypedChar typed = next_typed_char(utf8);
    if (auto key = key_of_char(typed.code_point)) keys.push_back(*key);
    utf8.remove_prefix(typed.length);
  }
  return keys;
}

}  // namespace zylo
