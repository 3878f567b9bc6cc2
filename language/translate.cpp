// SPDX-License-Identifier: MIT
#include "language/translate.hpp"

#include "language/infix_reader.hpp"
#include "language/postfix_reader.hpp"

namespace zylo {

Translation translate_function(FunctionMachine& machine, std::string_view text, int slot,
                               char notation_letter) {
  if (notation_letter == 'r') return translate_postfix(machine, text, slot);
  return translate_infix(machine, text, slot);
}

}  // namespace zylo
