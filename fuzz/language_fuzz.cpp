// SPDX-License-Identifier: MIT
// Translates arbitrary text of up to 57 characters in both notations and
// evaluates it for a few variable values, beside the plain one-code-at-a-time
// machine of the tests. Traps when the two differ in result, flag, stack or
// constants, when a result for finite variables and registers is not a
// finite number, or when an infix code that was accepted still holds an open
// parenthesis.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>

#include "language/convert_number.hpp"
#include "language/evaluator.hpp"
#include "language/token_code.hpp"
#include "language/translate.hpp"
#include "reference_evaluator.hpp"

namespace {

constexpr std::size_t kMaxText = 57;  // a full field and the appended blank
// The last ones make variables that are not finite, which the evaluator
// must still handle as the plain machine does; only their results may be
// infinite.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kSamples[] = {-3, -1, -0.5, 0, 0.25, 1, 2, 1e6, 1e200, kInf, -kInf};

void check(bool ok) {
  if (!ok) __builtin_trap();
}

bool same(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

bool stack_is_finite(const zylo::EvaluatorStack& stack) {
  for (int i = 1; i <= 10; ++i)
    if (!std::isfinite(stack.reg(i))) return false;
  return true;
}

void evaluate_everywhere(zylo::FunctionMachine& m, zylo::FunctionMachine& plain, int slot) {
  for (double x : kSamples) {
    m.vars = plain.vars = {x, x / 2 + 1, -x, x * x, 3 - x};
    m.undefined_floor = plain.undefined_floor = -x;
    m.point_valid = plain.point_valid = 1;
    const bool all_finite = std::isfinite(x * x) && stack_is_finite(m.stack);
    const double result = zylo::evaluate_function(m, slot);
    const double expected = zylo::testing::reference_evaluate(plain, slot);
    if (all_finite) check(std::isfinite(result));
    check(same(result, expected) && m.point_valid == plain.point_valid);
    for (int i = 1; i <= 10; ++i) check(same(m.stack.reg(i), plain.stack.reg(i)));
    for (int i = 1; i <= zylo::kConstantEntries; ++i)
      check(same(m.slots[slot].constants.entry[i], plain.slots[slot].constants.entry[i]));
    if (m.point_valid == 0) check(result == -x - 1);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size < kMaxText ? size : kMaxText);
  check(std::isfinite(zylo::convert_number(text)));

  // Fresh for each input, so a crash replays from its file alone; the stack
  // carries over between the runs of one input.
  static zylo::FunctionMachine m, plain;
  m = plain = zylo::FunctionMachine{};
  check(zylo::translate_function(m, text, 1, zylo::Notation::postfix) == zylo::Translation::ok);
  plain.slots[1] = m.slots[1];
  evaluate_everywhere(m, plain, 1);

  if (zylo::translate_function(m, text, 2, zylo::Notation::infix) == zylo::Translation::ok) {
    plain.slots[2] = m.slots[2];
    // Only a text of one entry, "(", keeps its parenthesis: it is not reduced.
    const auto& code = m.slots[2].function.codes();
    for (int p = 1; p <= zylo::kCodePositions; ++p)
      if (code[p] == zylo::code::open_paren) check(p == 1 && code[2] == 0);
    evaluate_everywhere(m, plain, 2);
  }
  return 0;
}
