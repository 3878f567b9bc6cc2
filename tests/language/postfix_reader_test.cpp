// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "language_support.hpp"

namespace zylo {
namespace {

using testing::codes_of;
using testing::kPostfix;
using testing::translate;

// Checks how postfix text becomes code numbers in a slot. Each word or operator gives one code; a
// word that names nothing becomes a literal, whose code is 29 and whose value goes to the slot's
// constant table in text order. The table-driven cases compare both parts, and the single tests
// cover the trailing blank, translating a slot twice and texts too long for the code.
struct PostfixCase {
  const char* text;
  std::vector<int> codes;
  std::vector<double> literals;
};

class PostfixCode : public ::testing::TestWithParam<PostfixCase> {};

TEST_P(PostfixCode, GivesOneCodePerWordAndOperator) {
  const PostfixCase& c = GetParam();
  FunctionMachine m;
  ASSERT_EQ(translate(m, c.text, kPostfix), Translation::ok);
  EXPECT_EQ(codes_of(m, 1), c.codes) << "text \"" << c.text << "\"";
  // Table entries count from 1. Only the listed literals are compared, so an empty list checks
  // nothing here.
  for (std::size_t i = 0; i < c.literals.size(); ++i)
    EXPECT_EQ(m.slots[1].constants.entry[i + 1], c.literals[i]) << "literal " << i + 1;
}

// In "1e-3" the minus ends the word "1e", which reads as 0, and 3 becomes a second literal; "1e3"
// stays one word.
INSTANTIATE_TEST_SUITE_P(
    Words, PostfixCode,
    ::testing::Values(
        PostfixCase{"x 2 ^", {22, 29, 20}, {2}},
        PostfixCase{"x x*", {22, 22, 19}, {}},             // operators need no blanks
        PostfixCase{"2 chs", {29, 27}, {2}},
        PostfixCase{"1e-3", {29, 17, 29}, {0, 3}},         // the minus is always an operator
        PostfixCase{"1e3", {29}, {1000}},
        PostfixCase{"   x    y  ", {22, 23}, {}},
        PostfixCase{"Sin", {29}, {0}},
        PostfixCase{"(x", {29}, {0}},                      // a parenthesis is an ordinary character
        PostfixCase{"", {}, {}},
        PostfixCase{"x y+t-u*v/2^", {22, 23, 16, 24, 17, 25, 19, 26, 18, 29, 20}, {2}},
        PostfixCase{"sin cos tan arctan sqr sqrt cube cuberoot", {1, 2, 3, 4, 5, 6, 7, 8}, {}},
        PostfixCase{"abs sgn int ln log exp", {9, 10, 11, 12, 13, 14}, {}},
        PostfixCase{"chs exch sto1 sto2 sto3 rcl1 rcl2 rcl3", {27, 28, 30, 31, 32, 33, 34, 35}, {}},
        PostfixCase{"x y t u v", {22, 23, 24, 25, 26}, {}},
        PostfixCase{"1 2.5 &hff pi", {29, 29, 29, 29}, {1, 2.5, 255, 0}}));

TEST(PostfixReader, LastWordNeedsTheTrailingBlank) {
  FunctionMachine m;
  // Calls the translator directly, because the translate helper would append the blank. The
  // unfinished "2" is dropped without an error.
  ASSERT_EQ(translate_function(m, "x 2", 1, Notation::postfix), Translation::ok);
  EXPECT_EQ(codes_of(m, 1), std::vector<int>{22});
}

TEST(PostfixReader, KeepsOtherLiteralEntriesAndClearsOldCode) {
  FunctionMachine m;
  ASSERT_EQ(translate(m, "1 2 3 4 + + +", kPostfix), Translation::ok);
  // Three codes replace seven, so any old code left behind would show up in codes_of.
  ASSERT_EQ(translate(m, "9 x *", kPostfix), Translation::ok);
  EXPECT_EQ(codes_of(m, 1), (std::vector<int>{29, 22, 19}));
  EXPECT_EQ(m.slots[1].constants.entry[1], 9);
  EXPECT_EQ(m.slots[1].constants.entry[2], 2);  // left from before; code 29 never reads it
}

TEST(PostfixReader, LongTextStopsAtTheHundredthCode) {
  std::string text;
  for (int i = 0; i < 150; ++i) text += "1 ";
  FunctionMachine m;
  // Postfix text that is too long is cut and still reported as ok, whereas the infix reader
  // refuses it.
  ASSERT_EQ(translate_function(m, text, 1, Notation::postfix), Translation::ok);
  EXPECT_EQ(codes_of(m, 1).size(), 100u);
  EXPECT_EQ(evaluate_function(m, 1), 0);  // the 100th literal has no entry: an unknown code
}

}  // namespace
}  // namespace zylo
