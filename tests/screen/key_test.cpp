// SPDX-License-Identifier: MIT
#include "screen/key.hpp"

#include <gtest/gtest.h>

#include "tests/support/keys.hpp"

namespace zylo {
namespace {

// The codes the PC keyboard gives: the program's comparisons rely on them.
TEST(Key, NamedKeysHaveTheKeyboardsCodes) {
  // One row of the table: a key, whether it counts as a character key, and its number.
  struct Case {
    Key key;
    bool character;
    // The number alone is ambiguous, so the flag beside it picks the constructor: 72 with false
    // means the extended key up, not the character H.
    int code;  // the character, or the scan code after code 0
  };
  const Case cases[] = {
      {Key::ret, true, 13},   {Key::esc, true, 27},   {Key::backspace, true, 8}, {Key::tab, true, 9},
      {Key::ctrl_g, true, 7}, {Key::ctrl_t, true, 20}, {Key::ctrl_v, true, 22},  {Key::up, false, 72},
      {Key::down, false, 80}, {Key::left, false, 75}, {Key::right, false, 77},   {Key::ins, false, 82},
      {Key::del, false, 83},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(is_char(c.key), c.character) << c.code;
    EXPECT_EQ(is_extended(c.key), !c.character) << c.code;
    EXPECT_EQ(c.key, c.character ? char_key(static_cast<unsigned char>(c.code))
                                 : extended_key(static_cast<unsigned char>(c.code)));
  }
  // Key::none belongs to neither kind, so is_extended is not simply the opposite of is_char.
  EXPECT_FALSE(is_char(Key::none));
  EXPECT_FALSE(is_extended(Key::none));
}

TEST(Key, ControlLetters) {
  EXPECT_EQ(control_key('a'), char_key(1));
  EXPECT_EQ(control_key('g'), Key::ctrl_g);
  EXPECT_EQ(control_key('t'), Key::ctrl_t);
  // A capital letter gives the same control key as its small one.
  EXPECT_EQ(control_key('V'), Key::ctrl_v);
  EXPECT_EQ(control_key('z'), char_key(26));
  // Only letters have a control key. '@' and '[' stand just before 'A' and just after 'Z' in
  // ASCII, so they test both ends of the range.
  EXPECT_FALSE(control_key('1'));
  EXPECT_FALSE(control_key('@'));
  EXPECT_FALSE(control_key('['));
  // The round trip comes back as a small letter.
  for (char letter = 'a'; letter <= 'z'; ++letter) EXPECT_EQ(control_letter(*control_key(letter)), letter);
  // Codes 0 and 27 lie just outside the letters' range of 1 to 26.
  EXPECT_FALSE(control_letter(char_key(0)));
  EXPECT_FALSE(control_letter(char_key(27)));
  EXPECT_FALSE(control_letter(Key::up));
  EXPECT_FALSE(control_letter(Key::none));
}

}  // namespace
}  // namespace zylo
