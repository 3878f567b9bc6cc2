// SPDX-License-Identifier: MIT
// Host keys and typed characters as the program's key codes.
#include "hosts/host_keys.hpp"

#include "screen/screen.hpp"

namespace zylo {

namespace {

struct HostKeyCode {
  HostKey key;
  const std::string* code;
};

const std::string kEnter{"\r"}, kEscape{"\x1b"}, kBackspace{"\b"}, kTab{"\t"};

const HostKeyCode kHostKeyCodes[] = {
    {HostKey::enter, &kEnter},   {HostKey::escape, &kEscape}, {HostKey::backspace, &kBackspace},
    {HostKey::tab, &kTab},       {HostKey::up, &keys::up},    {HostKey::down, &keys::down},
    {HostKey::left, &keys::left}, {HostKey::right, &keys::right}, {HostKey::insert, &keys::ins},
    {HostKey::del, &keys::del},
};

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

std::string key_of(HostKey key) {
  for (const HostKeyCode& entry : kHostKeyCodes)
    if (entry.key == key) return *entry.code;
  return "";
}

std::optional<std::string> control_key(char letter) {
  if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
  if (letter < 'a' || letter > 'z') return std::nullopt;
  return std::string(1, static_cast<char>(letter - 'a' + 1));
}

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

std::optional<std::string> key_of_char(char32_t code_point) {
  if (code_point > 0xFF) return std::nullopt;
  return std::string(1, static_cast<char>(code_point));
}

std::vector<std::string> keys_of_text(std::string_view utf8) {
  std::vector<std::string> keys;
  while (!utf8.empty()) {
    const TypedChar typed = next_typed_char(utf8);
    if (auto key = key_of_char(typed.code_point)) keys.push_back(*key);
    utf8.remove_prefix(typed.length);
  }
  return keys;
}

}  // namespace zylo
