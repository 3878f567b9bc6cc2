// SPDX-License-Identifier: MIT
#include "hosts/host_keys.hpp"

#include <gtest/gtest.h>

#include "tests/support/keys.hpp"

namespace zylo {
namespace {

TEST(HostKeys, TypedTextBecomesEightBitKeys) {
  EXPECT_EQ(keys_of_text("ab"), char_keys("ab"));
  EXPECT_EQ(keys_of_text("\xC3\xA9\xC2\xB0"), char_keys("\xE9\xB0"));
  // Characters the display cannot show have no key.
  EXPECT_EQ(keys_of_text("x\xE2\x82\xACy"), char_keys("xy"));
  EXPECT_EQ(keys_of_text("\xF0\x9F\x98\x80"), std::vector<Key>{});
}

TEST(HostKeys, MalformedUtf8CountsByteByByte) {
  struct Case {
    std::string text;
    size_t length;
    char32_t code_point;
  };
  const Case cases[] = {
      {"\xE9", 1, 0xE9},           // a lone Latin-1 byte
      {"\xC3", 1, 0xC3},           // cut short
      {"\xC3x", 1, 0xC3},          // not followed by a continuation byte
      {"\xC0\xAF", 1, 0xC0},       // overlong form of '/'
      {"\xED\xA0\x80", 1, 0xED},   // a surrogate
      {"\x80", 1, 0x80},           // a stray continuation byte
      {"\xE2\x82\xAC", 3, 0x20AC}, // well formed
  };
  for (const Case& c : cases) {
    const TypedChar typed = next_typed_char(c.text);
    EXPECT_EQ(typed.length, c.length) << c.text;
    EXPECT_EQ(typed.code_point, c.code_point) << c.text;
  }
}

}  // namespace
}  // namespace zylo
