// SPDX-License-Identifier: MIT
// Infix reader: splitting into a working list, reduction group by group with
// one sweep per level of precedence, clean-up of the code, final test.
//
// Every reduction emits the pushes of its operands, its operation and the
// keep code of a new temporary, and leaves the temporary's recall code in the
// list; so each operand is recalled from where it was kept, and values left
// lower on the stack are never needed again. The clean-up then removes the
// keeps and recalls that are not needed.
#include <array>
#include <initializer_list>

#include "language/convert_number.hpp"
#include "language/token_code.hpp"
#include "language/infix_reader.hpp"

namespace zylo {
namespace {

constexpr int kListEntries = 100;
// Reductions that take the end of the list as an operand consume positions
// past the last entry, a few per group; the rest is margin.
constexpr int kListRoom = kListEntries + 28;
// Four codes per reduction, one constant entry per reduction.
constexpr int kWorkCodes = 4 * kConstantEntries + 4;
constexpr int kTextEnd = kListEntries + 1;  // the k that stands for the end of the text

struct InfixWork {
  ConstantTable& constants;
  std::array<TokenCode, kListRoom + 1> list{};  // positions 1..; 0 past the last entry
  std::array<TokenCode, kWorkCodes + 2> code{};  // positions 1..; position 0 holds 0
  int entries = 0;  // list entries made by splitting
  int n = 1;        // next free constant entry (literals, then temporaries)
  int q = 1;        // next code position to write
  bool overflow = false;

  bool live(int p) const { return list[p] != code::consumed; }

  // Nearest live entry below m; position 0 stops the search.
  int left_of(int m) const {
    int p = m - 1;
    while (p > 0 && !live(p)) --p;
    return p;
  }
  // Nearest live entry above m; the 0 after the last entry is live.
  int right_of(int m) const {
    int p = m + 1;
    while (p < kListRoom && !live(p)) ++p;
    return p;
  }

  void emit(std::initializer_list<TokenCode> codes) {
    for (const TokenCode c : codes) {
      if (q <= kWorkCodes) code[q++] = c;
      else overflow = true;
    }
  }
  // A new temporary: returns its entry number.
  int new_temporary() {
    if (n > kConstantEntries) {
      overflow = true;
      return kConstantEntries;
    }
    return n++;
  }
  static TokenCode keep_of(int t) { return static_cast<TokenCode>(code::keep_base + t); }
  static TokenCode recall_of(int t) { return static_cast<TokenCode>(code::recall_base + t); }
};

// ---- stage 1: splitting ----

void add_entry(InfixWork& w, TokenCode c) {
  if (w.entries >= kListEntries) {
    w.overflow = true;
    return;
  }
  w.list[++w.entries] = c;
}

void finish_word(InfixWork& w, std::string_view word) {
  if (word.empty()) return;
  const int c = code_of_word(word, Notation::infix);
  if (c >= 0) {
    add_entry(w, static_cast<TokenCode>(c));
    return;
  }
  if (w.n > kConstantEntries) {
    w.overflow = true;
    return;
  }
  w.constants.entry[w.n] = convert_number(word);
  add_entry(w, InfixWork::recall_of(w.n++));
}

// A sign directly after an "e" (but not the "e" of "cube") belongs to a
// number's exponent, so 2.5e-3 stays one word.
bool continues_exponent(std::string_view word) {
  return !word.empty() && word.back() == 'e' && !(word.size() >= 2 && word[word.size() - 2] == 'b');
}

void split_text(InfixWork& w, std::string_view text) {
  std::size_t word_start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const std::string_view word = text.substr(word_start, i - word_start);
    const bool sign = c == '+' || c == '-';
    if (sign && continues_exponent(word)) continue;
    const bool delimiter = sign || c == ' ' || c == '(' || c == ')' || c == '*' || c == '/' || c == '^';
    if (!delimiter) continue;
    finish_word(w, word);
    word_start = i + 1;
    if (c != ' ') add_entry(w, static_cast<TokenCode>(code_of_word(text.substr(i, 1), Notation::infix)));
  }
  // Nothing more: the caller's trailing blank has ended the last word.
}

// ---- stage 2: reduction, one sweep per level; the group lies strictly between j and k ----

bool is_preceding_function(TokenCode c) { return c >= code::sine && c <= code::exponential; }
bool is_following_function(TokenCode c) { return c == code::square || c == code::cube; }

void reduce_powers(InfixWork& w, int j, int k) {
  for (int m = j + 2; m <= k - 2; ++m) {
    if (w.list[m] != code::power) continue;
    const int l = w.left_of(m), r = w.right_of(m), t = w.new_temporary();
    w.emit({w.list[l], w.list[r], code::power, InfixWork::keep_of(t)});
    w.list[l] = code::consumed;
    w.list[r] = code::consumed;
    w.list[m] = InfixWork::recall_of(t);
  }
}

void reduce_following_functions(InfixWork& w, int j, int k) {
  for (int m = j + 2; m <= k - 1; ++m) {
    if (!is_following_function(w.list[m])) continue;
    const int l = w.left_of(m), t = w.new_temporary();
    w.emit({w.list[l], w.list[m], InfixWork::keep_of(t)});
    w.list[l] = InfixWork::recall_of(t);
    w.list[m] = code::consumed;
  }
}

// Also takes a "sqr" or "cube" in the first position of the group.
void reduce_preceding_functions(InfixWork& w, int j, int k) {
  for (int m = j + 1; m <= k - 2; ++m) {
    if (!is_preceding_function(w.list[m])) continue;
    const int r = w.right_of(m), t = w.new_temporary();
    w.emit({w.list[r], w.list[m], InfixWork::keep_of(t)});
    w.list[m] = InfixWork::recall_of(t);
    w.list[r] = code::consumed;
  }
}

void reduce_leading_minus(InfixWork& w, int j) {
  if (w.list[j + 1] != code::minus) return;
  const int r = w.right_of(j + 1), t = w.new_temporary();
  w.emit({w.list[r], code::change_sign, InfixWork::keep_of(t)});
  w.list[r] = code::consumed;
  w.list[j + 1] = InfixWork::recall_of(t);
}

void reduce_two_operand(InfixWork& w, int j, int k, TokenCode op1, TokenCode op2) {
  for (int m = j + 2; m <= k - 2; ++m) {
    const TokenCode op = w.list[m];
    if (op != op1 && op != op2) continue;
    const int l = w.left_of(m), r = w.right_of(m), t = w.new_temporary();
    w.emit({w.list[l], w.list[r], op, InfixWork::keep_of(t)});
    w.list[l] = InfixWork::recall_of(t);
    w.list[r] = code::consumed;
    w.list[m] = code::consumed;
  }
}

void reduce_group(InfixWork& w, int j, int k) {
  reduce_powers(w, j, k);
  reduce_following_functions(w, j, k);
  reduce_preceding_functions(w, j, k);
  reduce_leading_minus(w, j);
  reduce_two_operand(w, j, k, code::times, code::times);
  reduce_two_operand(w, j, k, code::divide, code::divide);
  reduce_two_operand(w, j, k, code::plus, code::minus);
}

// Innermost parentheses first, left to right, then the whole list.
Translation reduce_list(InfixWork& w) {
  for (int k = 1; k <= kListEntries; ++k) {
    if (w.list[k] != code::close_paren) continue;
    int j = k - 1;
    while (j > 0 && w.list[j] != code::open_paren) --j;
    if (j == 0 || j == k - 1) return Translation::function_error;  // no "(", or "()"
    w.list[j] = code::consumed;
    w.list[k] = code::consumed;
    if (j < k - 2) reduce_group(w, j, k);
  }
  reduce_group(w, 0, kTextEnd);
  return Translation::ok;
}

// ---- stage 3: clean-up over every code written ----

void remove_codes(InfixWork& w, int from, int count) {
  for (int r = from; r + count <= kWorkCodes + 1; ++r) w.code[r] = w.code[r + count];
  for (int r = kWorkCodes + 2 - count; r <= kWorkCodes + 1; ++r) w.code[r] = 0;
}

bool is_keep(TokenCode c) { return c > code::keep_base; }

// A keep directly followed by the recall of the same temporary: the value is used at once.
void drop_keep_recall_pairs(InfixWork& w) {
  for (int q = 1; q < kWorkCodes; ++q)
    if (is_keep(w.code[q]) && w.code[q + 1] == w.code[q] - 100) remove_codes(w, q, 2);
}

// keep t, X, recall t, op  becomes  X, op (for + and *) or X, exch, op (for - and /).
void fold_keep_around_one_code(InfixWork& w) {
  for (int q = 1; q + 3 <= kWorkCodes; ++q) {
    if (!is_keep(w.code[q]) || w.code[q + 2] != w.code[q] - 100) continue;
    const TokenCode op = w.code[q + 3];
    if (op == code::plus || op == code::times) {
      w.code[q] = w.code[q + 1];
      remove_codes(w, q + 1, 2);
    } else if (op == code::minus || op == code::divide) {
      w.code[q] = w.code[q + 1];
      w.code[q + 1] = code::exchange;
      remove_codes(w, q + 2, 1);
    }
  }
}

// The keep of the last reduction is never recalled.
void drop_final_keep(InfixWork& w) {
  for (int q = 1; q <= kWorkCodes + 1; ++q) {
    if (w.code[q] != 0) continue;
    if (is_keep(w.code[q - 1])) w.code[q - 1] = 0;
    return;
  }
}

// ---- writing the slot ----

// The finished code runs up to its first 0; it must fit the slot's 100 positions.
Translation store_code(const InfixWork& w, CompiledFunction& function) {
  int length = 0;
  while (length < kWorkCodes && w.code[length + 1] != 0) ++length;
  if (length > kCodePositions) return Translation::function_error;
  for (int p = 1; p <= kCodePositions; ++p) function.set(p, w.code[p]);
  for (int p = 1; p <= kCodePositions; ++p)
    if (function[p] == code::open_paren) return Translation::function_error;  // unclosed "(" taken
  return Translation::ok;
}

}  // namespace

Translation translate_infix(FunctionMachine& machine, std::string_view text, int slot) {
  if (slot < 1 || slot > kSlotCount) return Translation::function_error;
  FunctionSlot& target = machine.slots[slot];
  target.function.clear();
  InfixWork w{target.constants};

  split_text(w, text);
  if (w.overflow) return Translation::function_error;
  if (w.list[2] == 0) {  // at most one entry: no reduction
    target.function.set(1, w.list[1]);
    return Translation::ok;
  }
  if (reduce_list(w) != Translation::ok || w.overflow) return Translation::function_error;
  drop_keep_recall_pairs(w);
  fold_keep_around_one_code(w);
  drop_final_keep(w);
  return store_code(w, target.function);
}

}  // namespace zylo
