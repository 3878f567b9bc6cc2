// SPDX-License-Identifier: MIT
#pragma once
// Small helpers for the function-language tests: translate a text with its
// trailing blank, read a slot's code back, evaluate with given variables.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "language/evaluator.hpp"
#include "language/function_machine.hpp"
#include "language/translate.hpp"

namespace zylo::testing {

constexpr Notation kInfix = Notation::infix;
constexpr Notation kPostfix = Notation::postfix;

// The codes of a slot up to its first 0 (or all 100).
inline std::vector<int> codes_of(const FunctionMachine& m, int slot) {
  std::vector<int> codes;
  for (int p = 1; p <= kCodePositions && m.slots[slot].function[p] != 0; ++p)
    codes.push_back(m.slots[slot].function[p]);
  return codes;
}

// Registers 1..10 as a run left them, for comparing two machines.
inline std::array<double, 10> registers_of(const EvaluatorStack& stack) {
  std::array<double, 10> regs{};
  for (int i = 1; i <= 10; ++i) regs[static_cast<std::size_t>(i - 1)] = stack.reg(i);
  return regs;
}

// Translates text plus the blank the forms append into slot 1.
inline Translation translate(FunctionMachine& m, std::string_view text, Notation notation = kInfix,
                             int slot = 1) {
  return translate_function(m, std::string(text) + " ", slot, notation);
}

inline double evaluate_at(FunctionMachine& m, double x, int slot = 1) {
  m.vars.x = x;
  return evaluate_function(m, slot);
}

// The value of a text on a fresh machine (clean stack) at x (and y = 3, t = 5, u = 7, v = 11).
inline double value_of(std::string_view text, double x, Notation notation = kInfix) {
  FunctionMachine m;
  translate(m, text, notation);
  m.vars = {x, 3, 5, 7, 11};
  return evaluate_function(m, 1);
}

}  // namespace zylo::testing
