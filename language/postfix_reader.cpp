// SPDX-License-Identifier: MIT
// Postfix reader: the user writes the codes in the order they run, so the
// reader only cuts the text into words and maps each to one code.
#include "language/convert_number.hpp"
#include "language/token_code.hpp"
#include "language/postfix_reader.hpp"

namespace zylo {
namespace {

bool is_postfix_operator(char c) {
  return c == '+' || c == '-' || c == '*' || c == '/' || c == '^';
}

struct PostfixWriter {
  FunctionSlot& slot;
  int k = 0;  // last written code position
  int n = 1;  // next literal entry

  void write(TokenCode c) {
    if (k < kCodePositions) slot.function.set(++k, c);
  }

  // A word in the table is its code; any other word is the next literal.
  void finish_word(std::string_view word) {
    if (word.empty() || k >= kCodePositions) return;
    const int c = code_of_word(word, Notation::postfix);
    if (c >= 0) {
      write(static_cast<TokenCode>(c));
      return;
    }
    write(code::next_literal);
    if (n <= kConstantEntries) slot.constants.entry[n++] = convert_number(word);
  }
};

}  // namespace

Translation translate_postfix(FunctionMachine& machine, std::string_view text, int slot) {
  if (slot < 1 || slot > kSlotCount) return Translation::function_error;
  FunctionSlot& target = machine.slots[slot];
  target.function.clear();
  PostfixWriter writer{target};

  std::size_t word_start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c != ' ' && !is_postfix_operator(c)) continue;
    writer.finish_word(text.substr(word_start, i - word_start));
    word_start = i + 1;
    if (c != ' ') writer.write(static_cast<TokenCode>(code_of_word(text.substr(i, 1), Notation::postfix)));
  }
  // Nothing more: the caller's trailing blank has ended the last word.
  return Translation::ok;
}

}  // namespace zylo
