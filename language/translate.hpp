// SPDX-License-Identifier: MIT
#pragma once
// Translation of function texts into the token code of a slot.
//
// A text is the function text followed by the one blank that the caller
// appends; the readers rely on it to end the last word. Translating a slot
// first clears its code positions 1..100, then writes the new code from
// position 1 and the literals from constant entry 1; other slots are untouched.
#include <string_view>

#include "language/function_machine.hpp"
#include "language/token_code.hpp"

namespace zylo {

enum class Translation { ok, function_error };

// The reader of the notation. function_error is returned only by the infix
// reader (and for a slot outside 1..6); the caller reports it.
Translation translate_function(FunctionMachine& machine, std::string_view text, int slot, Notation notation);

}  // namespace zylo
