// SPDX-License-Identifier: MIT
#include "language/translate.hpp"

#include "language/infix_reader.hpp"
#include "language/postfix_reader.hpp"

namespace zylo {

// Hands the slot to the postfix reader for postfix notation and to the infix reader for any other
// value.
Translation translate_function(FunctionMachine& machine, std::string_view text, int slot, Notation notation) {
  if (notation == Notation::postfix) return translate_postfix(machine, text, slot);
  return translate_infix(machine, text, slot);
}

}  // namespace zylo
