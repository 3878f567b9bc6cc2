// SPDX-License-Identifier: MIT
#pragma once
// The postfix reader: RPN function texts into token code.
#include <string_view>

#include "language/translate.hpp"

namespace zylo {

// Postfix: one code per word and operator character, in text order; always ok
// for slots 1..6. Words past the 100th code are not read.
Translation translate_postfix(FunctionMachine& machine, std::string_view text, int slot);

}  // namespace zylo
