// SPDX-License-Identifier: MIT
// The texts the field editor builds and reads.
#include <gtest/gtest.h>

#include "forms/field_editor.hpp"

namespace zylo {
namespace {

// Calls the editor's text functions directly, without running the form. A number is written in
// full and then cut to the field width; if it has an exponent, digits are dropped before it, so
// 1.234567890123457e20 becomes " 1.23E+020". The other tests cover padding, trimming, reading back
// and the choice of typing keys.
TEST(FieldTexts, LongNumberTextsKeepTheirWholeExponent) {
  struct Case {
    double value;
    const char* shown;
  };
  const Case cases[] = {
      {1.234567890123457e20, " 1.23E+020"}, {1.0 / 3, " .33333333"},   {-1.0 / 3e5, "-3.33E-006"},
      {1e20, " 1E+020"},                    {1.5e-300, " 1.5E-300"},   {-1234567890.5, "-123456789"},
      {2.5, " 2.5"},                        {-9.87654321e-123, "-9.87E-123"},
  };
  for (const Case& c : cases) EXPECT_EQ(cut_number_text(number_field_text(c.value), 10), c.shown) << c.value;
}

TEST(FieldTexts, PadTrimAndRead) {
  EXPECT_EQ(pad_function_text("sin x"), "sin x" + std::string(51, ' '));
  EXPECT_EQ(pad_function_text(std::string(56, 'x')), std::string(56, 'x'));
  EXPECT_EQ(trim_trailing_spaces("sin x   "), "sin x");
  EXPECT_EQ(trim_trailing_spaces("     "), "");
  EXPECT_EQ(trim_trailing_spaces(" a b"), " a b");
  // Leading white space is skipped and reading stops at the x, so 12.5e1 gives 125.
  EXPECT_EQ(read_number_field(" \t\n 12.5e1xyz"), 125);
  EXPECT_EQ(read_number_field("          "), 0);
  EXPECT_EQ(read_number_field("-.5"), -0.5);
}

TEST(FieldTexts, TypingKeys) {
  std::string typing;
  for (int code = 1; code < 256; ++code)
    if (is_typing_key(char_key(static_cast<unsigned char>(code)))) typing += static_cast<char>(code);
  // In order of character code. Capitals are not in the set.
  EXPECT_EQ(typing, " ()*+-./0123456789^abcdefghijklmnopqrstuvwxyz");
  EXPECT_FALSE(is_typing_key(Key::left));
  EXPECT_FALSE(is_typing_key(Key::none));
}

}  // namespace
}  // namespace zylo
