// SPDX-License-Identifier: MIT
#pragma once
// The evaluator written the plain way: ten registers shifted one by one, one
// code at a time. Slow, obvious, and used to check the real evaluator (its
// steps, its stack window) in tests and in the fuzzer.
#include <cmath>

#include "language/cube_root.hpp"
#include "language/function_machine.hpp"

namespace zylo::testing {

// Runs one slot's codes in order until a 0 code, a failure or the last position, with register 1
// as the top of the stack. Operators leave their value in `v` for the shared tail to check and
// store, while pushes, exchanges and stores skip that tail. Stack and constants change in place
// and carry over to the next call, whereas the three memories and the literal count start afresh.
inline double reference_evaluate(FunctionMachine& m, int slot) {
  if (slot < 1 || slot > kSlotCount) return 0;
  EvaluatorStack& stack = m.stack;
  auto reg = [&](int i) -> double& { return stack.reg(i); };
  auto& entry = m.slots[slot].constants.entry;
  double memory[3] = {0, 0, 0};
  int literal = 1;
  auto push = [&](double v) {
    for (int i = 10; i >= 2; --i) reg(i) = reg(i - 1);
    reg(1) = v;
  };
  // Register 1 stays, so the result must be stored there; register 10 keeps its value, which
  // register 9 then repeats.
  auto drop = [&] {
    for (int i = 2; i <= 9; ++i) reg(i) = reg(i + 1);
  };
  // Clears the flag, which the caller must have set beforehand; the failing code's operands stay
  // on the stack.
  auto fail = [&] {
    m.point_valid = 0;
    return m.undefined_floor - 1;
  };
  for (int p = 1; p <= kCodePositions; ++p) {
    const int c = m.slots[slot].function[p];
    const double r1 = reg(1), r2 = reg(2);
    double v = 0;
    bool two = false;
    switch (c) {
      case 0: return r1;
      case 1: v = std::sin(r1); break;
      case 2: v = std::cos(r1); break;
      case 3: v = std::tan(r1); break;
      case 4: v = std::atan(r1); break;
      case 5: v = r1 * r1; break;
      case 6: if (r1 < 0) return fail(); v = std::sqrt(r1); break;
      case 7: v = r1 * r1 * r1; break;
      case 8: v = cube_root(r1); break;
      case 9: v = std::fabs(r1); break;
      case 10: v = r1 > 0 ? 1 : r1 < 0 ? -1 : 0; break;
      case 11: v = std::floor(r1); break;
      case 12: if (r1 <= 0) return fail(); v = std::log(r1); break;
      case 13: if (r1 <= 0) return fail(); v = std::log10(r1); break;
      case 14: v = std::exp(r1); break;
      case 16: v = r2 + r1; two = true; break;
      case 17: v = r2 - r1; two = true; break;
      case 18: if (r1 == 0) return fail(); v = r2 / r1; two = true; break;
      case 19: v = r2 * r1; two = true; break;
      case 20:
        // (-8)^0.5 fails here because floor(0.5) is 0, while (-2)^3 goes on to give -8.
        if (r2 < 0 && std::floor(r1) != r1) return fail();
        v = r1 == 2 ? r2 * r2 : std::pow(r2, r1);  // the evaluator squares exactly too
        two = true;
        break;
      case 22: push(m.vars.x); continue;
      case 23: push(m.vars.y); continue;
      case 24: push(m.vars.t); continue;
      case 25: push(m.vars.u); continue;
      case 26: push(m.vars.v); continue;
      case 27: v = -r1; break;
      case 28: reg(1) = r2; reg(2) = r1; continue;
      case 29:
        // The nth code 29 takes entry n; past the last entry the result is 0 with `point_valid`
        // untouched.
        if (literal > kConstantEntries) { push(r1); return 0; }
        push(entry[literal++]);
        continue;
      case 30: case 31: case 32: memory[c - 30] = r1; continue;
      case 33: case 34: case 35: push(memory[c - 33]); continue;
      default:
        // Code 103 pushes entry 3; 203 overwrites it with the top, which stays.
        if (c >= 101 && c <= 199) { push(entry[c - 100]); continue; }
        if (c >= 201 && c <= 299) { entry[c - 200] = r1; continue; }
        push(r1);
        return 0;
    }
    // Catches overflow and poles, such as 0^-1, before register 1 is overwritten.
    if (!std::isfinite(v)) return fail();
    reg(1) = v;
    if (two) drop();
  }
  return reg(1);
}

}  // namespace zylo::testing
