#pragma once
// Translation of function texts into the token code of a slot.
//
// A text is the function text followed by the one blank that the caller
// appends; the readers rely on it to end the last word. Translating a slot
// first clears its code positions 1..100, then writes the new code from
// position 1 and the literals from constant entry 1; other slots are untouched.
#include <string_view>

#include "language/function_machine.hpp"

namespace zylo {

enum class Translation { ok, function_error };

// Postfix reader for notation_letter 'r', infix reader for any other letter.
// function_error is returned only by the infix reader (and for a slot outside
// 1..6); the caller reports it.
Translation translate_function(FunctionMachine& machine, std::string_view text, int slot,
                               char notation_letter);

// Infix: a ")" without an open "(", an empty pair "()", or an unclosed "("
// that a reduction takes as an operand give function_error. So does a text
// whose finished code would need more than 100 positions, or that would need
// more than 100 list entries or 99 constants (neither happens within the
// 57 characters of a function field).
Translation translate_infix(FunctionMachine& machine, std::string_view text, int slot);

// Postfix: one code per word and operator character, in text order; always ok
// for slots 1..6. Words past the 100th code are not read.
Translation translate_postfix(FunctionMachine& machine, std::string_view text, int slot);

}  // namespace zylo
