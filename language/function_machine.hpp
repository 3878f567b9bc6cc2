// SPDX-License-Identifier: MIT
#pragma once
// The records of the function language: six slots of token code with their
// constants, the five variables, and the evaluator's ten-register stack.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "language/prepared_function.hpp"

namespace zylo {

constexpr int kSlotCount = 6;
constexpr int kCodePositions = 100;
constexpr int kConstantEntries = 99;

using TokenCode = std::int16_t;

// Positions 1..100; position 0 always holds 0 (the infix clean-up looks at it).
// Written only through set and clear, which count every change: the
// evaluator's steps remember the count they were made at, so one comparison
// tells whether they still stand for the code (prepared_function.hpp).
class CompiledFunction {
 public:
  using Codes = std::array<TokenCode, kCodePositions + 1>;
  const Codes& codes() const { return code_; }
  TokenCode operator[](int p) const { return code_[static_cast<std::size_t>(p)]; }
  void set(int p, TokenCode c) {
    code_[static_cast<std::size_t>(p)] = c;
    ++changes_;
  }
  void clear() {
    code_.fill(0);
    ++changes_;
  }
  std::uint64_t changes() const { return changes_; }

 private:
  Codes code_{};
  std::uint64_t changes_ = 0;
};

// Entries 1..99; entry 0 is unused.
struct ConstantTable {
  std::array<double, kConstantEntries + 1> entry{};
};

struct FunctionSlot {
  CompiledFunction function;
  ConstantTable constants;
  PreparedFunction prepared;  // the evaluator's cache of `function`; it checks it itself
};

struct FunctionVariables {
  double x = 0, y = 0, t = 0, u = 0, v = 0;
};

// Registers 1..10, register 1 the top; global for the run, never cleared.
//
// The ten registers are a window of a longer array: register i is
// cell[top + i - 1]. A push moves the window down one cell and writes the
// new register 1 (the old register 10 falls out of the window); a drop
// copies register 10 into the cell past the window and moves it up one (so
// register 10 keeps its value). Cells outside the window mean nothing. The
// evaluator runs in place on these cells and moves the window home before a
// run that could take it off either end (see evaluator.cpp).
struct EvaluatorStack {
  static constexpr int kRegisters = 10;
  static constexpr int kCells = 512;
  // One run moves the window by at most one cell per code and touches at
  // most one cell past it; a window this far from both ends cannot leave.
  static constexpr int kMargin = kCodePositions + 1;
  static constexpr int kLowestTop = kMargin;
  static constexpr int kHighestTop = kCells - kMargin - kRegisters;
  // A well-formed function leaves one more value than it found, so the
  // window walks down: home is at the high end.
  static constexpr int kHome = kHighestTop;
  static_assert(kLowestTop < kHighestTop);

  std::array<double, kCells> cell{};
  int top = kHome;

  double& reg(int i) { return cell[static_cast<std::size_t>(top + i - 1)]; }
  double reg(int i) const { return cell[static_cast<std::size_t>(top + i - 1)]; }
};

struct FunctionMachine {
  std::array<FunctionSlot, kSlotCount + 1> slots{};  // slots[1..6]
  EvaluatorStack stack;
  FunctionVariables vars;
  double point_valid = 1;      // cleared (0) by a domain error, never set by the evaluator
  double undefined_floor = 0;  // a domain error returns undefined_floor - 1
  EvaluatorScratch scratch;    // the evaluator's memories, valid during one run
};

}  // namespace zylo
