#pragma once
// The records of the function language: six slots of token code with their
// constants, the five variables, and the evaluator's ten-register stack.
#include <array>
#include <cstdint>
#include <string_view>

#include "language/prepared_function.hpp"

namespace zylo {

constexpr int kSlotCount = 6;
constexpr int kCodePositions = 100;
constexpr int kConstantEntries = 99;

using TokenCode = std::int16_t;

// Positions 1..100; position 0 always holds 0 (the infix clean-up looks at it).
struct CompiledFunction {
  std::array<TokenCode, kCodePositions + 1> code{};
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
struct EvaluatorStack {
  std::array<double, 11> reg{};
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
