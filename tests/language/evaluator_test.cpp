// SPDX-License-Identifier: MIT
#include "language/evaluator.hpp"
#include "language/token_code.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <limits>

#include "language_support.hpp"

namespace zylo {
namespace {

using testing::kPostfix;
using testing::translate;

// Runs function code on a FunctionMachine and checks the value, the ten registers and the
// point_valid flag. Texts are translated into a slot first and then evaluated; write_code skips
// the translator and stores raw code numbers. The fixture keeps one machine for a whole test, so
// stack contents and flags pass from one run to the next, and several tests rely on that. The two
// parameterized suites build a fresh machine for each case instead. An undefined operation has to
// return undefined_floor - 1 and clear point_valid.
class Evaluator : public ::testing::Test {
 protected:
  // Translates a postfix text into slot 1 and runs it at x.
  double run(const char* postfix, double x = 2) {
    // EXPECT, because googletest's ASSERT macros cannot be used in a function that returns a
    // value. After a failed translation the slot is therefore still evaluated.
    EXPECT_EQ(translate(m, postfix, kPostfix), Translation::ok);
    m.vars.x = x;
    return evaluate_function(m, 1);
  }
  void set_registers(std::initializer_list<double> values) {
    int i = 1;
    // Registers count from 1, the top of the stack, and those beyond the list keep their old
    // values: {6, 1} puts 6 on top with 1 below it.
    for (double v : values) m.stack.reg(i++) = v;
  }
  void write_code(std::initializer_list<int> codes) {
    // Cleared first, so that no code of a longer earlier list follows the new ones.
    m.slots[1].function.clear();
    int p = 1;
    for (int c : codes) m.slots[1].function.set(p++, static_cast<TokenCode>(c));
  }
  FunctionMachine m;
};

struct RunCase {
  const char* postfix;
  double x;
  double value;
};

class EvaluatorValue : public ::testing::TestWithParam<RunCase> {};

TEST_P(EvaluatorValue, Gives) {
  const RunCase& c = GetParam();
  FunctionMachine m;
  translate(m, c.postfix, kPostfix);
  // The order is x, y, t, u, v, so the sum of all five at x = 1 is 1 + 3 + 5 + 7 + 11 = 27.
  m.vars = {c.x, 3, 5, 7, 11};
  EXPECT_DOUBLE_EQ(evaluate_function(m, 1), c.value) << "\"" << c.postfix << "\" at x = " << c.x;
  // Evaluation never raises the flag, so a 1 here means that the fresh machine had it set and no
  // operation failed.
  EXPECT_EQ(m.point_valid, 1) << c.postfix;
}

// Storing leaves the value on the stack: "x sto1 rcl1 +" at 3 adds 3 and 3. In the longer memory
// case at x = 2, the sum 2 + 1 = 3 stays below the product 2 * 2 = 4, and the minus gives -1. int
// rounds downwards, so -2.5 becomes -3.
INSTANTIATE_TEST_SUITE_P(
    Codes, EvaluatorValue,
    ::testing::Values(RunCase{"2 3 ^", 0, 8}, RunCase{"2 3 -", 0, -1}, RunCase{"8 2 /", 0, 4},
                      RunCase{"2 3 exch -", 0, 1}, RunCase{"2 3 +", 0, 5}, RunCase{"2 3 *", 0, 6},
                      RunCase{"x y t u v + + + +", 1, 27}, RunCase{"x chs", 4, -4},
                      RunCase{"x sqr", -3, 9}, RunCase{"x cube", -2, -8},
                      RunCase{"x sqrt", 0, 0}, RunCase{"x sqrt", 2.25, 1.5},
                      RunCase{"x cuberoot", 27, 3}, RunCase{"x cuberoot", -8, -2},
                      RunCase{"x abs", -2.5, 2.5}, RunCase{"x sgn", -0.1, -1},
                      RunCase{"x sgn", 0, 0}, RunCase{"x sgn", 7, 1}, RunCase{"x int", -2.5, -3},
                      RunCase{"x int", 2.5, 2}, RunCase{"x ln", 1, 0}, RunCase{"x log", 1000, 3},
                      RunCase{"x exp", 0, 1}, RunCase{"x sin", 0, 0}, RunCase{"x cos", 0, 1},
                      RunCase{"x tan", 0, 0}, RunCase{"x arctan", 1e300, 2 * std::atan(1.0)},
                      // the power operation
                      RunCase{"2 chs 3 ^", 0, -8}, RunCase{"2 chs 2 ^", 0, 4},
                      RunCase{"x 0 ^", 0, 1}, RunCase{"0 x ^", 2, 0}, RunCase{"4 0.5 ^", 0, 2},
                      RunCase{"2 chs 2 chs ^", 0, 0.25},
                      // memories, and literals in text order
                      RunCase{"x sto1 rcl1 +", 3, 6}, RunCase{"rcl1", 5, 0},
                      RunCase{"x sto2 x sto3 1 + rcl3 rcl2 * -", 2, 3 - 4},
                      RunCase{"1 2 3 4 5 - - - -", 0, 1 - (2 - (3 - (4 - 5)))}));

// ---- the ten registers ----

TEST_F(Evaluator, ElevenPushesLoseTheFirstValue) {
  run("1 2 3 4 5 6 7 8 9 10 11");
  // The last value is on top: register 1 holds 11 and register 10 holds 2, while the 1 has fallen
  // off the end.
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(m.stack.reg(i), 12 - i) << "register " << i;
}

TEST_F(Evaluator, DropKeepsRegisterTenInNineAndTen) {
  set_registers({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  EXPECT_EQ(run("+"), 3);
  // Index 0 is padding, as registers start at 1. The sum 1 + 2 replaces the top, the rest move
  // down one place, and register 10 keeps its 10 after copying it to register 9.
  const double expected[] = {0, 3, 3, 4, 5, 6, 7, 8, 9, 10, 10};
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(m.stack.reg(i), expected[i]) << "register " << i;
}

TEST_F(Evaluator, StackCarriesOverBetweenRuns) {
  set_registers({5});
  EXPECT_EQ(run("x +", 2), 7);  // one operand: adds to what was on top
  EXPECT_EQ(run("x +", 2), 9);
  EXPECT_EQ(m.point_valid, 1);
}

TEST_F(Evaluator, EmptyCodeReturnsRegisterOne) {
  EXPECT_EQ(run(""), 0);
  set_registers({4.5});
  EXPECT_EQ(run(""), 4.5);
}

TEST_F(Evaluator, HundredCodesWithoutEndGiveRegisterOne) {
  // Every position is filled, so no 0 ends the code and only the position limit can stop the run.
  for (int p = 1; p <= kCodePositions; ++p) m.slots[1].function.set(p, code::push_x);
  m.vars.x = 1.25;
  EXPECT_EQ(evaluate_function(m, 1), 1.25);
  for (int p = 1; p < kCodePositions; ++p) m.slots[1].function.set(p, code::plus);
  m.slots[1].function.set(kCodePositions, code::push_y);
  m.vars.y = -3;
  EXPECT_EQ(evaluate_function(m, 1), -3);  // 99 drops, then a push
}

TEST_F(Evaluator, UnknownCodePushesACopyAndGivesZero) {
  // The list includes 15 and 21, which the infix reader can leave in a finished code for a lone
  // parenthesis, and numbers next to the constant codes, such as 100 and 200.
  for (int unknown : {15, 21, 36, 98, 99, 100, 200, 300, -1, 32767}) {
    // Set again on each pass, because the pass before pushed a copy and moved the registers.
    set_registers({6, 1});
    // The 22 must not run: it would push x above the two sixes.
    write_code({unknown, 22});
    m.point_valid = 1;
    EXPECT_EQ(evaluate_function(m, 1), 0) << unknown;
    EXPECT_EQ(m.stack.reg(1), 6) << unknown;
    EXPECT_EQ(m.stack.reg(2), 6) << unknown;
    EXPECT_EQ(m.stack.reg(3), 1) << unknown;
    EXPECT_EQ(m.point_valid, 1) << unknown;
  }
}

TEST_F(Evaluator, LiteralCounterStartsAgainEachRun) {
  EXPECT_EQ(run("1 2 -"), -1);
  // Runs the same code without translating again. A counter that carried on would look past
  // literals 1 and 2.
  EXPECT_EQ(evaluate_function(m, 1), -1);
}

TEST_F(Evaluator, MemoriesStartAtZeroEachRun) {
  ASSERT_EQ(translate(m, "x sto1", kPostfix, 2), Translation::ok);
  m.vars.x = 9;
  // Slot 2 leaves 9 in memory 1, so a sum of 0 from slot 1 shows that the memories were reset.
  evaluate_function(m, 2);
  EXPECT_EQ(run("rcl1 rcl2 rcl3 + +"), 0);
}

TEST_F(Evaluator, KeepAndRecallUseTheSlotsConstants) {
  write_code({22, 205, 23, 105, 19});  // keep x in entry 5, push y, recall entry 5, times
  m.vars.x = 3, m.vars.y = 4;
  EXPECT_EQ(evaluate_function(m, 1), 12);
  EXPECT_EQ(m.slots[1].constants.entry[5], 3);
}

TEST_F(Evaluator, OtherSlotNumbersGiveZeroAndChangeNothing) {
  set_registers({8});
  // 0 and 7 lie just outside the valid slots 1 to 6.
  EXPECT_EQ(evaluate_function(m, 0), 0);
  EXPECT_EQ(evaluate_function(m, 7), 0);
  EXPECT_EQ(m.stack.reg(1), 8);
}

// ---- domain errors ----

struct DomainCase {
  const char* postfix;
  double x;
};

class DomainError : public ::testing::TestWithParam<DomainCase> {};

TEST_P(DomainError, GivesFloorMinusOneAndClearsPointValid) {
  const DomainCase& c = GetParam();
  FunctionMachine m;
  translate(m, c.postfix, kPostfix);
  // With 42 on the stack and a floor of -5, the expected -6 can be neither a leftover operand nor
  // a fixed -1.
  m.stack.reg(1) = 42;
  m.vars.x = c.x;
  m.undefined_floor = -5;
  EXPECT_EQ(evaluate_function(m, 1), -6) << c.postfix;
  EXPECT_EQ(m.point_valid, 0) << c.postfix;
}

// A negative base needs a whole exponent, so -8 to the power 1/3 is undefined although cuberoot
// accepts -8. In the overflow group, 1e10 divided by 1e-300 would be 1e310, and 1.7e308 doubled
// would be 3.4e308.
INSTANTIATE_TEST_SUITE_P(
    Undefined, DomainError,
    ::testing::Values(DomainCase{"x sqrt", -1}, DomainCase{"x ln", 0}, DomainCase{"x ln", -1},
                      DomainCase{"x log", 0}, DomainCase{"0 0 /", 0}, DomainCase{"x 0 /", 1},
                      DomainCase{"8 chs 0.5 ^", 0}, DomainCase{"x 1 3 / ^", -8},
                      // results beyond a double
                      DomainCase{"1000 exp", 0}, DomainCase{"10 400 ^", 0},
                      DomainCase{"0 1 chs ^", 0}, DomainCase{"0 0.5 chs ^", 0},
                      DomainCase{"x x * x *", 1e200}, DomainCase{"x sqr", 1e200},
                      DomainCase{"x cube", 1e150}, DomainCase{"x 1 1e300 / /", 1e10},
                      DomainCase{"x x +", 1.7e308}, DomainCase{"x chs x -", 1.7e308}));

TEST_F(Evaluator, FailingCodeLeavesTheStackAsItWas) {
  m.undefined_floor = 10;
  EXPECT_EQ(run("4 0 /"), 9);
  // Both operands of the failed division remain, with the divisor on top.
  EXPECT_EQ(m.stack.reg(1), 0);
  EXPECT_EQ(m.stack.reg(2), 4);
  EXPECT_EQ(run("x chs sqrt 1 +", 9), 9);
  // chs has already run when sqrt fails, and "1 +" is skipped. The 0 in register 2 is the divisor
  // from the run before.
  EXPECT_EQ(m.stack.reg(1), -9);
  EXPECT_EQ(m.stack.reg(2), 0);
}

TEST_F(Evaluator, NeverSetsPointValid) {
  m.point_valid = 0;
  EXPECT_EQ(run("x 1 +", 1), 2);
  EXPECT_EQ(m.point_valid, 0);
}

TEST_F(Evaluator, NonFiniteVariableMakesTheOperationUndefined) {
  m.undefined_floor = 0;
  EXPECT_EQ(run("x sin", std::numeric_limits<double>::infinity()), -1);
  EXPECT_EQ(m.point_valid, 0);
  // Raised again by hand, otherwise the 0 from the first run would satisfy the last check.
  m.point_valid = 1;
  EXPECT_EQ(run("x 1 +", std::numeric_limits<double>::quiet_NaN()), -1);
  EXPECT_EQ(m.point_valid, 0);
}

}  // namespace
}  // namespace zylo
