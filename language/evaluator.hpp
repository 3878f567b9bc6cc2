// SPDX-License-Identifier: MIT
#pragma once
// The stack machine that runs the token code of one slot.
#include "language/function_machine.hpp"

namespace zylo {

// Runs slot 1..6 for the current variables and returns its value; another
// slot number returns 0 and changes nothing.
//
// Undefined arithmetic (square root of a negative number, logarithm of a
// number not positive, division by zero, a negative number raised to a
// non-whole power, and any result that is not a finite double) ends the run
// at once: the result is undefined_floor - 1, point_valid becomes 0, and the
// stack is left as it was before the failing code. point_valid is never set
// to 1 here. The stack carries over between runs; memories 1..3 and the
// literal counter start afresh. Allocates nothing, prints nothing, never throws.
double evaluate_function(FunctionMachine& machine, int slot) noexcept;

}  // namespace zylo
