// SPDX-License-Identifier: MIT
#pragma once
// The infix reader: AOS function texts into token code.
#include <string_view>

#include "language/translate.hpp"

namespace zylo {

// Infix: a ")" without an open "(", an empty pair "()", or an unclosed "("
// that a reduction takes as an operand give function_error. So does a text
// whose finished code would need more than 100 positions, or that would need
// more than 100 list entries or 99 constants (neither happens within the
// 57 characters of a function field).
Translation translate_infix(FunctionMachine& machine, std::string_view text, int slot);

}  // namespace zylo
