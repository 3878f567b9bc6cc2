// SPDX-License-Identifier: MIT
#pragma once
// A key as the program reads it: a typed character, by its code in the
// display's 8-bit character set (0-255), or an extended key of the PC
// keyboard (code 0 and a scan code), by its name. The hosts turn their own
// key events into keys in one place each: the SDL window in
// hosts/window/window_keys.cpp, the web page in hosts/web/browser_keys.cpp,
// scripts in hosts/script.cpp.
#include <cstdint>
#include <optional>

namespace zylo {

// An extended key is this plus its scan code; a character key is its code.
inline constexpr std::uint16_t kExtendedKey = 0x100;

enum class Key : std::uint16_t {
  // characters the program gives a meaning of their own
  ctrl_g = 7,  // delete the character under the cursor
  backspace = 8,
  tab = 9,
  ret = 13,
  ctrl_t = 20,  // delete to the end of the field
  ctrl_v = 22,  // insert or overwrite
  esc = 27,
  // extended keys
  up = kExtendedKey + 72,
  page_up = kExtendedKey + 73,  // steps a lesson back; the hosts keep it from the program
  left = kExtendedKey + 75,
  right = kExtendedKey + 77,
  down = kExtendedKey + 80,
  page_down = kExtendedKey + 81,  // steps a lesson on; the hosts keep it from the program
  ins = kExtendedKey + 82,
  del = kExtendedKey + 83,
  // no key: none waits, or none has been dispatched since start-up or ESC
  none = 0xFFFF,
};

constexpr std::uint16_t key_code(Key key) { return static_cast<std::uint16_t>(key); }

// The key that types the character `code`.
constexpr Key char_key(unsigned char code) { return static_cast<Key>(code); }

// Whether the key types a character (then char_of gives it), and which.
constexpr bool is_char(Key key) { return key_code(key) < kExtendedKey; }
constexpr unsigned char char_of(Key key) { return static_cast<unsigned char>(key_code(key)); }

// An extended key's scan code.
constexpr bool is_extended(Key key) { return key != Key::none && key_code(key) >= kExtendedKey; }
constexpr Key extended_key(unsigned char scan_code) { return static_cast<Key>(kExtendedKey + scan_code); }

// Ctrl with a letter 'a' to 'z' (either case): the control codes 1 to 26.
constexpr std::optional<Key> control_key(char letter) {
  if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
  if (letter < 'a' || letter > 'z') return std::nullopt;
  return char_key(static_cast<unsigned char>(letter - 'a' + 1));
}

// The letter of a control code 1 to 26, the inverse of control_key.
constexpr std::optional<char> control_letter(Key key) {
  if (!is_char(key) || char_of(key) < 1 || char_of(key) > 26) return std::nullopt;
  return static_cast<char>('a' + char_of(key) - 1);
}

static_assert(control_key('v') == Key::ctrl_v && control_key('G') == Key::ctrl_g && control_key('t') == Key::ctrl_t);

}  // namespace zylo
