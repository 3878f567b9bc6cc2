#include "language/translate.hpp"

#include <string>

#include "screen/screen.hpp"

namespace zylo {

Translation translate_function(FunctionMachine& machine, std::string_view text, int slot,
                               char notation_letter) {
  if (notation_letter == 'r') return translate_postfix(machine, text, slot);
  return translate_infix(machine, text, slot);
}

void report_function_error(Screen& screen, std::string_view text) {
  std::string message = "error in function";
  message.append(text);
  print_text(screen, message, LineEnd::end);
}

bool translate_or_report(FunctionMachine& machine, Screen& screen, std::string_view text,
                         int slot, char notation_letter) {
  if (translate_function(machine, text, slot, notation_letter) == Translation::ok) return true;
  report_function_error(screen, text);
  return false;
}

}  // namespace zylo
