#pragma once
// Grouping of a slot's codes into evaluator steps (see prepared_function.hpp).
#include "language/function_machine.hpp"

namespace zylo {

// Prepares the steps of `slot` from the step `from` on: `from` keeps its
// position and its count of literals before it, and it and every step after
// it are written anew from the codes now in the slot. Allocates nothing.
void prepare_steps(FunctionMachine& machine, FunctionSlot& slot, PreparedStep& from) noexcept;

// Prepares all steps of a slot that was never prepared in this place.
void prepare_all_steps(FunctionMachine& machine, FunctionSlot& slot) noexcept;

}  // namespace zylo
