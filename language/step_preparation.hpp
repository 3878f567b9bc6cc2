// SPDX-License-Identifier: MIT
#pragma once
// Grouping of a slot's codes into evaluator steps (see prepared_function.hpp).
#include "language/function_machine.hpp"

namespace zylo {

// Makes the steps of a slot afresh from the codes now in it, and notes the
// count of code changes that later runs compare. Allocates nothing.
void prepare_all_steps(FunctionMachine& machine, FunctionSlot& slot) noexcept;

}  // namespace zylo
