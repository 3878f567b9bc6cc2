// SPDX-License-Identifier: MIT
// The evaluator runs prepared steps that group several codes; these tests
// hold it to the plain one-code-at-a-time machine, and check that the steps
// follow the codes when the codes or the slot change behind their back.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>

#include "language/token_code.hpp"
#include "language_support.hpp"
#include "fuzz/reference_evaluator.hpp"

namespace zylo {
namespace {

using testing::kInfix;
using testing::kPostfix;
using testing::reference_evaluate;
using testing::registers_of;
using testing::translate;

struct Text {
  const char* text;
  Notation notation;
};

// Runs the text on two machines, ours and the reference, from the same
// untidy stack, and compares everything a run can change.
void expect_same_as_reference(const Text& t, double x) {
  FunctionMachine ours;
  translate(ours, t.text, t.notation);
  for (int i = 1; i <= 10; ++i) ours.stack.reg(i) = 100 + i;
  ours.vars = {x, 1.5, -0.5, 2, 0.25};
  ours.undefined_floor = -7;
  FunctionMachine plain = ours;
  for (int run = 0; run < 2; ++run) {  // the second run starts from what the first left
    const double a = evaluate_function(ours, 1);
    const double b = reference_evaluate(plain, 1);
    const std::string where = std::string("\"") + t.text + "\" at x = " + std::to_string(x);
    EXPECT_EQ(a, b) << where;
    EXPECT_EQ(ours.point_valid, plain.point_valid) << where;
    EXPECT_EQ(registers_of(ours.stack), registers_of(plain.stack)) << where;
    EXPECT_EQ(ours.slots[1].constants.entry, plain.slots[1].constants.entry) << where;
  }
}

class SameAsReference : public ::testing::TestWithParam<Text> {};

TEST_P(SameAsReference, ForSeveralX) {
  for (double x : {-2.0, -0.5, 0.0, 0.5, 3.0}) expect_same_as_reference(GetParam(), x);
}

INSTANTIATE_TEST_SUITE_P(
    Infix, SameAsReference,
    ::testing::Values(Text{"x^2-3*x+2", kInfix}, Text{"sqrt(1-x^2)", kInfix},
                      Text{"exp(-x^2/2)", kInfix}, Text{"sin(3*t)*cos(2*t)", kInfix},
                      Text{"x*y*(x^2-y^2)/(x^2+y^2)", kInfix}, Text{"abs(sin x)^0.5", kInfix},
                      Text{"1-x*2", kInfix}, Text{"2^(-x)", kInfix}, Text{"x/(x-x)", kInfix},
                      Text{"ln x+log(x-1)", kInfix}, Text{"(x+y)*(t+u)-v/x", kInfix},
                      Text{"sin cos x", kInfix}, Text{"x*-1", kInfix}, Text{"x+", kInfix},
                      Text{"2*(x+1", kInfix}, Text{"(", kInfix}, Text{"x^0.5^2", kInfix},
                      Text{"cuberoot(x-1) sqr+int x/sgn(x+1)", kInfix}));

INSTANTIATE_TEST_SUITE_P(
    Postfix, SameAsReference,
    ::testing::Values(Text{"x +", kPostfix}, Text{"+ + + - * /", kPostfix},
                      Text{"1 2 3 4 5 6 7 8 9 10 11 12", kPostfix},
                      Text{"x x x x x x x x x x x + + + + + + + + + + +", kPostfix},
                      Text{"x sto1 y sto2 rcl1 rcl2 exch / rcl3 +", kPostfix},
                      Text{"x exch - y exch / t exch ^", kPostfix},
                      Text{"x y ^ 2 x / x 0 / 1 +", kPostfix}, Text{"x ln chs", kPostfix},
                      Text{"x sqrt sto3 rcl3 rcl3 *", kPostfix}, Text{"exch exch chs", kPostfix},
                      Text{"1e3 x * exp", kPostfix}, Text{"x 2 ^ 3 x * - 2 +", kPostfix},
                      Text{"x cuberoot sin cos tan arctan sqr cube abs sgn int", kPostfix},
                      // Drops past the depth where the copies of register 10 must be
                      // made in the middle of a run, then a domain error or a plain end.
                      Text{"+ + + + + + + + + + + + x + exch -", kPostfix},
                      Text{"+ - * + - * + - * x 0 /", kPostfix},
                      Text{"+ + + + + + + + x y - 1 exch / ln", kPostfix},
                      // An exchange writes register 2 while it is the deepest that
                      // holds its own value: eight copies owed.
                      Text{"x + + + + + + + + exch", kPostfix},
                      Text{"x + + + + + + + exch + exch", kPostfix}));

// A one-operand step runs without a check only where its operand came out of
// an operation in the same run; a variable, a recalled value or one kept
// from a push may be infinite, and then the run must end as the plain
// machine's does.
TEST(EvaluatorSteps, ChecksWhatMayNotBeFinite) {
  const Text texts[] = {
      {"x sin", kPostfix},
      {"x cos 1 + tan", kPostfix},
      {"x sto1 rcl1 sin", kPostfix},
      {"x 2 * sto1 x sto1 rcl1 cos", kPostfix},
      {"x 2 * sto1 rcl1 sin rcl1 abs", kPostfix},
      {"x sin y exch cuberoot", kPostfix},
      {"x 1e308 * sin", kPostfix},
      {"x chs int sgn arctan", kPostfix},
      {"sin(x)*cos(x)", kInfix},
      {"sgn(arctan x)+abs(int(x))", kInfix},
      {"sin(3*x)*cos(2*x)", kInfix},
  };
  const double inf = std::numeric_limits<double>::infinity();
  for (const Text& t : texts)
    for (double x : {inf, -inf, 1e308, -1e308, 2.0}) expect_same_as_reference(t, x);
}

// The registers are a window that each run moves; many runs that push (or
// drop) more than they use take it past either end of its cells and home.
TEST(EvaluatorSteps, StackStaysRightOverManyRuns) {
  for (const char* postfix : {"1 2 3 x", "+ + x * +", "x 1 + 2 3 4 5 6 7 8 9 10 11 12 13 14"}) {
    FunctionMachine ours;
    translate(ours, postfix, kPostfix);
    for (int i = 1; i <= 10; ++i) ours.stack.reg(i) = i;
    FunctionMachine plain = ours;
    for (int run = 0; run < 2000; ++run) {
      ours.vars.x = plain.vars.x = run;
      ASSERT_EQ(evaluate_function(ours, 1), reference_evaluate(plain, 1)) << postfix << run;
      ASSERT_EQ(registers_of(ours.stack), registers_of(plain.stack)) << postfix << run;
    }
  }
}

TEST(EvaluatorSteps, FollowEveryChangeOfTheCode) {
  FunctionMachine m;
  translate(m, "x+1");
  m.vars.x = 2;
  EXPECT_EQ(evaluate_function(m, 1), 3);
  m.slots[1].function.set(3, code::times);  // x * 1
  m.slots[1].constants.entry[1] = 5;
  EXPECT_EQ(evaluate_function(m, 1), 10);
  m.slots[1].function.set(1, code::push_y);  // a code the steps began with
  m.vars.y = 4;
  EXPECT_EQ(evaluate_function(m, 1), 20);
  m.slots[1].function.clear();
  m.slots[1].function.set(kCodePositions, code::push_y);  // the last position
  EXPECT_EQ(evaluate_function(m, 1), 20);  // an empty code: register 1 as left
}

// The code that ends a run is part of what the steps stand for, wherever it is.
TEST(EvaluatorSteps, FollowAnEndCodeOverwritten) {
  FunctionMachine m;
  translate(m, "x+1");
  m.vars = {2, 7, 0, 0, 0};
  EXPECT_EQ(evaluate_function(m, 1), 3);
  m.slots[1].function.set(4, code::push_y);  // where the end was
  EXPECT_EQ(evaluate_function(m, 1), 7);
  for (int last : {8, 9, 93, 99, kCodePositions}) {
    m.slots[1].function.clear();
    for (int p = 1; p < last; ++p) m.slots[1].function.set(p, code::push_x);
    EXPECT_EQ(evaluate_function(m, 1), 2) << last;
    m.slots[1].function.set(last, code::push_y);
    EXPECT_EQ(evaluate_function(m, 1), 7) << last;
  }
}

TEST(EvaluatorSteps, CopiedMachineUsesItsOwnValues) {
  FunctionMachine m;
  translate(m, "x*y+t");
  m.vars = {2, 3, 1, 0, 0};
  EXPECT_EQ(evaluate_function(m, 1), 7);
  FunctionMachine copy = m;
  copy.vars.x = 10;
  EXPECT_EQ(evaluate_function(copy, 1), 31);
  EXPECT_EQ(evaluate_function(m, 1), 7);

  m.slots[2] = m.slots[1];  // a slot copied into another place of the same machine
  m.slots[2].constants.entry[1] = 0;
  EXPECT_EQ(evaluate_function(m, 2), 7);
}

TEST(EvaluatorSteps, SlotsDoNotShareSteps) {
  FunctionMachine m;
  translate(m, "x 2 *", kPostfix, 1);
  translate(m, "x 3 *", kPostfix, 2);
  m.vars.x = 1;
  EXPECT_EQ(evaluate_function(m, 1), 2);
  EXPECT_EQ(evaluate_function(m, 2), 3);
  EXPECT_EQ(evaluate_function(m, 1), 2);
}

}  // namespace
}  // namespace zylo
