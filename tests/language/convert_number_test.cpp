// SPDX-License-Identifier: MIT
#include "language/convert_number.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace zylo {
namespace {

// Pins the value convert_number gives a word: tables of words and values go through one
// parameterised test, and a plain test checks rounding. The number is read from the start of the
// word and what follows it is ignored. A word with no number, or one past the limits, gives 0, so
// an expected 0 can be a true zero or a refusal.
struct WordCase {
  const char* word;
  double value;
};

class ConvertNumber : public ::testing::TestWithParam<WordCase> {};

TEST_P(ConvertNumber, GivesValueOfLeadingNumber) {
  const WordCase& c = GetParam();
  const double got = convert_number(c.word);
  // Allows a difference of four units in the last place; ConvertNumberRounding compares exactly.
  EXPECT_DOUBLE_EQ(got, c.value) << "word \"" << c.word << "\"";
  // Negative zero compares equal to 0, so only the sign bit shows that "-0" came out as plain
  // zero.
  EXPECT_FALSE(std::signbit(got) && got == 0) << "negative zero for \"" << c.word << "\"";
}

INSTANTIATE_TEST_SUITE_P(
    Decimal, ConvertNumber,
    ::testing::Values(WordCase{"0", 0}, WordCase{"42", 42}, WordCase{"-5", -5}, WordCase{"+5", 5},
                      WordCase{"2.5", 2.5}, WordCase{".5", 0.5}, WordCase{"5.", 5},
                      WordCase{"-.25", -0.25}, WordCase{"-0", 0}, WordCase{"0.000", 0},
                      // exponents: e or d in either case, with an optional sign
                      WordCase{"2.5e-3", 0.0025}, WordCase{"1e3", 1000}, WordCase{"2e+3", 2000},
                      WordCase{"2d3", 2000}, WordCase{"2D-3", 0.002}, WordCase{"1E2", 100},
                      WordCase{"1e006", 1e6}));

INSTANTIATE_TEST_SUITE_P(
    ReadsOnlyTheLeadingNumber, ConvertNumber,
    ::testing::Values(WordCase{"2x", 2}, WordCase{"1.2.3", 1.2}, WordCase{"12abc", 12},
                      WordCase{"3e5x", 3e5}, WordCase{"7(", 7}, WordCase{"pi", 0},
                      WordCase{"e", 0}, WordCase{"SIN", 0}, WordCase{"x2", 0}, WordCase{"", 0},
                      WordCase{" 5", 0}));

// F is the number of fraction digits: 1.5e-306 has scale -306 - 1 = -307 and gives 0. An e without
// digits voids the whole word, so "2ex" is 0 where "2x" is 2.
INSTANTIATE_TEST_SUITE_P(
    GivesZero, ConvertNumber,
    ::testing::Values(WordCase{".", 0}, WordCase{"-", 0}, WordCase{"+", 0}, WordCase{"-.e5", 0},
                      // an exponent letter without a digit
                      WordCase{"2e", 0}, WordCase{"2e+", 0}, WordCase{"2.5E", 0},
                      WordCase{"2ex", 0}, WordCase{"1d-", 0},
                      // 19 mantissa digits, leading zeros and fraction digits counted
                      WordCase{"1234567890123456789", 0}, WordCase{"0000000000000000001", 0},
                      WordCase{"1.234567890123456789", 0},
                      // scale E - F outside -306..306
                      WordCase{"1e307", 0}, WordCase{"15e-307", 0}, WordCase{"1.5e-306", 0},
                      WordCase{"1e99999999999", 0},
                      // the user guide's examples
                      WordCase{"1e-307", 0}, WordCase{"0.5e-306", 0}, WordCase{"0.0000000000000000001", 0},
                      WordCase{"999e306", 0},
                      // within the scale, but beyond a double
                      WordCase{"999999999999999999e306", 0}));

// The limit is on the scale, not the value: 10e306 has scale 306 and gives 1e307, while the word
// 1e307 is refused. Eighteen digits still pass, leading zeros included.
INSTANTIATE_TEST_SUITE_P(
    Limits, ConvertNumber,
    ::testing::Values(WordCase{"123456789012345678", 123456789012345678.0},
                      WordCase{"000000000000000001", 1}, WordCase{"1e306", 1e306},
                      WordCase{"1e-306", 1e-306}, WordCase{"0.1e-305", 1e-306},
                      WordCase{"12e305", 1.2e306}, WordCase{"-9e306", -9e306},
                      WordCase{"10e306", 1e307}));

// Values are 16-bit two's complement: &HFFFF is 65535 - 65536 = -1, while &H10000 no longer fits
// and gives 0. A digit outside the base ends the number, so &b12 is 1.
INSTANTIATE_TEST_SUITE_P(
    Based, ConvertNumber,
    ::testing::Values(WordCase{"&h1F", 31}, WordCase{"&H1f", 31}, WordCase{"&b101", 5},
                      WordCase{"&B101", 5}, WordCase{"&o17", 15}, WordCase{"&Q17", 15},
                      WordCase{"&17", 15},  // any other letter: octal, read as a digit
                      WordCase{"&HFFFF", -1}, WordCase{"&H7FFF", 32767},
                      WordCase{"&H8000", -32768}, WordCase{"&h0000000001", 1},
                      WordCase{"&H10000", 0}, WordCase{"&o177777", -1},
                      WordCase{"&o200000", 0}, WordCase{"&b12", 1}, WordCase{"&h1g", 1},
                      WordCase{"&", 0}, WordCase{"&H", 0}, WordCase{"&9", 0},
                      WordCase{"&x1", 0}));

TEST(ConvertNumberRounding, IsCorrectlyRounded) {
  // M * 10^(E-F) rounded once, not digit by digit.
  EXPECT_EQ(convert_number("0.1"), 0.1);
  EXPECT_EQ(convert_number("3.14159265358979"), 3.14159265358979);
  // These 18 digits as a whole number exceed 2^53, so making them a double before scaling could
  // round twice.
  EXPECT_EQ(convert_number("123456789.123456789"), 123456789.123456789);
  // The exponent 308 is allowed because 16 fraction digits bring the scale to 292.
  EXPECT_EQ(convert_number("1.7976931348623157e308"), 1.7976931348623157e308);
  EXPECT_EQ(convert_number("1.7976931348623159e308"), 0);  // scale 292, but beyond the double
}

}  // namespace
}  // namespace zylo
