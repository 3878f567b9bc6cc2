// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "language_support.hpp"

namespace zylo {
namespace {

using testing::codes_of;
using testing::evaluate_at;
using testing::translate;
using testing::value_of;

// ---- finished code ----

struct CodeCase {
  const char* text;
  std::vector<int> codes;
};

class InfixCode : public ::testing::TestWithParam<CodeCase> {};

TEST_P(InfixCode, GivesExpectedCode) {
  FunctionMachine m;
  ASSERT_EQ(translate(m, GetParam().text), Translation::ok);
  EXPECT_EQ(codes_of(m, 1), GetParam().codes) << "text \"" << GetParam().text << "\"";
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, InfixCode,
    ::testing::Values(CodeCase{"x+y*2", {23, 101, 19, 22, 16}},
                      CodeCase{"1-x*2", {22, 102, 19, 101, 28, 17}},
                      CodeCase{"(x+y)*(t+u)", {22, 23, 16, 201, 24, 25, 16, 101, 19}},
                      CodeCase{"sin(x+1)", {22, 101, 16, 1}},
                      CodeCase{"2^(-x)", {22, 27, 202, 101, 102, 20}},
                      CodeCase{"sin x", {22, 1}},
                      CodeCase{"x", {22}},
                      CodeCase{"7", {101}},
                      CodeCase{"(", {15}},  // one entry: no reduction, so no final test
                      CodeCase{")", {21}},
                      CodeCase{"", {}},
                      CodeCase{"   ", {}}));

// Texts that are read without complaint but mean something else.
INSTANTIATE_TEST_SUITE_P(
    AcceptedButDifferent, InfixCode,
    ::testing::Values(CodeCase{"sin cos x", {2, 1}},       // x is never read
                      CodeCase{"x*-1", {22, 17, 19}},       // the minus is the right operand of *
                      CodeCase{"2*sqr x", {19, 5}},         // sqr takes the * as its operand
                      CodeCase{"2 x", {}},                   // operands side by side
                      CodeCase{"+x", {}},                    // a leading plus
                      CodeCase{"(x)", {}},                   // a whole text in parentheses
                      CodeCase{"x+", {22}},                  // the end of the list is the operand
                      CodeCase{"(x+1", {22, 101, 16}},       // an unclosed ( no reduction takes
                      CodeCase{"((x+1)", {22, 101, 16}},
                      CodeCase{"SIN x", {}},                 // capitals: a literal, not a name
                      CodeCase{"chs x", {}}));               // postfix words are literals here

// ---- values ----

struct ValueCase {
  const char* text;
  double x;
  double value;
};

class InfixValue : public ::testing::TestWithParam<ValueCase> {};

TEST_P(InfixValue, EvaluatesTo) {
  const ValueCase& c = GetParam();
  EXPECT_NEAR(value_of(c.text, c.x), c.value, 1e-12 * (1 + std::fabs(c.value)))
      << "text \"" << c.text << "\" at x = " << c.x;
}

// The levels of precedence, for x = 2.
INSTANTIATE_TEST_SUITE_P(
    Precedence, InfixValue,
    ::testing::Values(ValueCase{"x-(x-1)", 2, 1},          // 1 parentheses, innermost first
                      ValueCase{"((x+1)*(x-1))/3", 2, 1},
                      ValueCase{"2^3^2", 2, 64},           // 2 powers, left to right
                      ValueCase{"2*x sqr", 2, 8},          // 3 sqr and cube after their operand
                      ValueCase{"x^2 sqr", 2, 16},
                      ValueCase{"sin x^2", 2, std::sin(4.0)},  // 4 preceding functions
                      ValueCase{"sin x*2", 2, 2 * std::sin(2.0)},
                      ValueCase{"-x^2", 2, -4},            // 5 a leading minus
                      ValueCase{"-2*x", 2, -4},
                      ValueCase{"3*x*x", 2, 12},           // 6 products
                      ValueCase{"8/2*2", 2, 2},            // 7 quotients after all products
                      ValueCase{"x/2/2", 2, 0.5},
                      ValueCase{"x-1+1", 2, 2},            // 8 sums and differences together
                      ValueCase{"x-1-1", 2, 0}));

INSTANTIATE_TEST_SUITE_P(
    Texts, InfixValue,
    ::testing::Values(ValueCase{"2.5e-3*x", 2, 0.005}, ValueCase{"2e+3", 2, 2000},
                      ValueCase{"2e + 3", 2, 3},  // "2e" has no exponent digit
                      ValueCase{"2.5E-3", 2, -3},  // 2.5E is 0, then minus 3
                      ValueCase{"x cube+1", 2, 9}, ValueCase{"cube x", 2, 8},
                      ValueCase{"sqr x", 3, 9}, ValueCase{"x sqr", 3, 9},
                      ValueCase{"-x+1", 2, -1}, ValueCase{"x-(-1)", 2, 3},
                      ValueCase{"2^(-x)", 2, 0.25}, ValueCase{"1-x*2", 2, -3},
                      ValueCase{"x+y*2", 2, 8}, ValueCase{"(x+y)*(t+u)", 2, 60},
                      ValueCase{"x/y-t/u", 2, 2.0 / 3 - 5.0 / 7},
                      ValueCase{"sqrt(1-x^2)", 0.6, 0.8}, ValueCase{"exp(-x^2/2)", 0, 1},
                      ValueCase{"x*y*(x^2-y^2)/(x^2+y^2)", 2, 2 * 3 * (4.0 - 9) / 13},
                      ValueCase{"abs(sin x)^0.5", 1, std::sqrt(std::sin(1.0))},
                      ValueCase{"cuberoot(x-10)", 2, -2}, ValueCase{"2x+1", 5, 3},
                      ValueCase{"pi*x", 2, 0}, ValueCase{"x+", 2, 2},
                      ValueCase{"(x+1", 2, 3}, ValueCase{"x*-1", 2, 0},
                      ValueCase{"(", 2, 0}, ValueCase{"int(x/3)+sgn(-x)", 7, 1},
                      ValueCase{"ln(exp x)+log 100", 1.5, 3.5},
                      ValueCase{"arctan x*4", 1, std::atan(1.0) * 4},
                      ValueCase{"tan x-cos x", 0.5, std::tan(0.5) - std::cos(0.5)}));

TEST(InfixReader, ChainOfTwentyEightOnesTranslatesToFiftyFiveCodes) {
  std::string text = "1";
  for (int i = 1; i < 28; ++i) text += "+1";
  ASSERT_EQ(text.size(), 55u);
  FunctionMachine m;
  ASSERT_EQ(translate(m, text), Translation::ok);
  const std::vector<int> codes = codes_of(m, 1);
  ASSERT_EQ(codes.size(), 55u);
  EXPECT_EQ(codes[0], 101);
  EXPECT_EQ(codes[1], 102);
  EXPECT_EQ(codes[2], 16);
  EXPECT_EQ(codes[54], 16);
  EXPECT_EQ(evaluate_function(m, 1), 28);
}

// n powers joined by minus signs: each power keeps its temporary, so the
// finished code grows by six codes per power.
std::string chain_of_powers(int n) {
  std::string text = "x^y";
  for (int i = 1; i < n; ++i) text += "-x^y";
  return text;
}

TEST(InfixReader, LongCodeFitsOrIsRefusedButNeverCut) {
  FunctionMachine m;
  m.vars.x = 2, m.vars.y = 3;
  ASSERT_EQ(chain_of_powers(14).size(), 55u);
  ASSERT_EQ(translate(m, chain_of_powers(14)), Translation::ok);
  EXPECT_EQ(evaluate_function(m, 1), -12 * 8);

  // Longer than a field: a code beyond 100 positions is refused.
  EXPECT_EQ(translate(m, chain_of_powers(25)), Translation::function_error);
  for (int n = 15; n <= 25; ++n) {
    if (translate(m, chain_of_powers(n)) != Translation::ok) continue;
    EXPECT_EQ(evaluate_function(m, 1), (2 - n) * 8) << n << " powers";
  }
}

TEST(InfixReader, TextOfMoreThanAHundredEntriesIsRefused) {
  std::string text;
  for (int i = 0; i < 40; ++i) text += "(x+1)^";
  text += "x";
  FunctionMachine m;
  EXPECT_EQ(translate(m, text), Translation::function_error);
}

TEST(InfixReader, LiteralsAndTemporariesShareTheConstantTable) {
  FunctionMachine m;
  ASSERT_EQ(translate(m, "x+y*2"), Translation::ok);
  EXPECT_EQ(m.slots[1].constants.entry[1], 2);  // the literal
  m.vars.x = 1, m.vars.y = 4;
  EXPECT_EQ(evaluate_function(m, 1), 9);
  // Temporaries are written again on every run, so a second run agrees.
  EXPECT_EQ(evaluate_function(m, 1), 9);
}

TEST(InfixReader, TranslatingOneSlotLeavesTheOthers) {
  FunctionMachine m;
  ASSERT_EQ(translate(m, "x*3", testing::kInfix, 1), Translation::ok);
  const auto before = m.slots[1];
  ASSERT_EQ(translate(m, "sin(t)+5", testing::kInfix, 2), Translation::ok);
  EXPECT_EQ(m.slots[1].function.codes(), before.function.codes());
  EXPECT_EQ(m.slots[1].constants.entry, before.constants.entry);
  EXPECT_EQ(evaluate_at(m, 2, 1), 6);
}

TEST(InfixReader, RetranslationClearsTheOldCode) {
  FunctionMachine m;
  ASSERT_EQ(translate(m, "(x+y)*(t+u)"), Translation::ok);
  ASSERT_EQ(translate(m, "x"), Translation::ok);
  EXPECT_EQ(codes_of(m, 1), std::vector<int>{22});
  EXPECT_EQ(m.slots[1].function[2], 0);
}

// ---- reported malformations ----

class InfixError : public ::testing::TestWithParam<const char*> {};

TEST_P(InfixError, IsReported) {
  FunctionMachine m;
  EXPECT_EQ(translate(m, GetParam()), Translation::function_error) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Malformations, InfixError,
                         ::testing::Values("x+1)",     // a ")" without an open "("
                                           "(x))",
                                           "sin()",    // a pair that holds nothing
                                           "()",
                                           "2*(x+1",   // an unclosed "(" taken as an operand
                                           "x*("));

TEST(InfixError, SlotOutsideOneToSixIsRefused) {
  FunctionMachine m;
  EXPECT_EQ(translate_function(m, "x ", 0, Notation::infix), Translation::function_error);
  EXPECT_EQ(translate_function(m, "x ", 7, Notation::postfix), Translation::function_error);
}

}  // namespace
}  // namespace zylo
