// SPDX-License-Identifier: MIT
#pragma once
// The token code: the one table that the readers and the evaluator share.
//
// Each row gives a kind of code, the codes it covers, the word or character
// that makes it in infix and in postfix text ("" when no typed word does),
// and its effect on the registers. r1 is the top of the stack, r2 the next;
// "drop" means registers 2..9 take 3..10 and register 10 keeps its value.
// A row that covers a range of codes (recall, keep) takes its entry number
// from the code. Postfix words that are not in the table become literals
// (next_literal); infix words that are not in the table become recall codes.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "language/function_machine.hpp"

namespace zylo {

// X(kind, first code, last code, infix word, postfix word, effect)
#define ZYLO_TOKEN_TABLE(X)                                                                  \
  X(end,             0,   0, "",         "",         "end: the result is r1")                \
  X(sine,            1,   1, "sin",      "sin",      "r1 := sin r1 (radians)")               \
  X(cosine,          2,   2, "cos",      "cos",      "r1 := cos r1")                         \
  X(tangent,         3,   3, "tan",      "tan",      "r1 := tan r1")                         \
  X(arc_tangent,     4,   4, "arctan",   "arctan",   "r1 := arctan r1, in -pi/2..pi/2")      \
  X(square,          5,   5, "sqr",      "sqr",      "r1 := r1 * r1")                        \
  X(square_root,     6,   6, "sqrt",     "sqrt",     "r1 := sqrt r1; r1 < 0 undefined")      \
  X(cube,            7,   7, "cube",     "cube",     "r1 := r1 * r1 * r1")                   \
  X(cube_root,       8,   8, "cuberoot", "cuberoot", "r1 := real cube root of r1")           \
  X(absolute,        9,   9, "abs",      "abs",      "r1 := |r1|")                           \
  X(sign,           10,  10, "sgn",      "sgn",      "r1 := -1, 0 or 1")                     \
  X(integer,        11,  11, "int",      "int",      "r1 := floor r1")                       \
  X(natural_log,    12,  12, "ln",       "ln",       "r1 := ln r1; r1 <= 0 undefined")       \
  X(common_log,     13,  13, "log",      "log",      "r1 := log10 r1; r1 <= 0 undefined")    \
  X(exponential,    14,  14, "exp",      "exp",      "r1 := e ^ r1")                         \
  X(open_paren,     15,  15, "(",        "",         "infix working list only")              \
  X(plus,           16,  16, "+",        "+",        "r1 := r2 + r1; drop")                  \
  X(minus,          17,  17, "-",        "-",        "r1 := r2 - r1; drop")                  \
  X(divide,         18,  18, "/",        "/",        "r1 := r2 / r1; drop; r1 = 0 undefined") \
  X(times,          19,  19, "*",        "*",        "r1 := r2 * r1; drop")                  \
  X(power,          20,  20, "^",        "^",        "r1 := r2 ^ r1; drop; r2 < 0 needs a whole r1") \
  X(close_paren,    21,  21, ")",        "",         "infix working list only")              \
  X(push_x,         22,  22, "x",        "x",        "push x")                               \
  X(push_y,         23,  23, "y",        "y",        "push y")                               \
  X(push_t,         24,  24, "t",        "t",        "push t")                               \
  X(push_u,         25,  25, "u",        "u",        "push u")                               \
  X(push_v,         26,  26, "v",        "v",        "push v")                               \
  X(change_sign,    27,  27, "",         "chs",      "r1 := -r1")                            \
  X(exchange,       28,  28, "",         "exch",     "swap r1 and r2")                       \
  X(next_literal,   29,  29, "",         "",         "push the next literal, count it")      \
  X(store_1,        30,  30, "",         "sto1",     "memory 1 := r1")                       \
  X(store_2,        31,  31, "",         "sto2",     "memory 2 := r1")                       \
  X(store_3,        32,  32, "",         "sto3",     "memory 3 := r1")                       \
  X(recall_1,       33,  33, "",         "rcl1",     "push memory 1")                        \
  X(recall_2,       34,  34, "",         "rcl2",     "push memory 2")                        \
  X(recall_3,       35,  35, "",         "rcl3",     "push memory 3")                        \
  X(consumed,       99,  99, "",         "",         "infix working list only")              \
  X(recall_entry,  101, 199, "",         "",         "push constant (code - 100)")           \
  X(keep_entry,    201, 299, "",         "",         "constant (code - 200) := r1")

enum class TokenKind : std::uint8_t {
#define ZYLO_TOKEN_KIND(kind, first, last, infix, postfix, effect) kind,
  ZYLO_TOKEN_TABLE(ZYLO_TOKEN_KIND)
#undef ZYLO_TOKEN_KIND
  unknown,  // every code no row covers
};

// The first code of each kind, for the readers to write.
namespace code {
#define ZYLO_TOKEN_CODE(kind, first, last, infix, postfix, effect) \
  inline constexpr TokenCode kind = first;
ZYLO_TOKEN_TABLE(ZYLO_TOKEN_CODE)
#undef ZYLO_TOKEN_CODE
inline constexpr TokenCode recall_base = 100;  // recall of entry n is 100 + n
inline constexpr TokenCode keep_base = 200;    // keep into entry n is 200 + n
}  // namespace code

struct TokenRow {
  TokenKind kind;
  TokenCode first;
  TokenCode last;
  std::string_view infix;
  std::string_view postfix;
  std::string_view effect;
};

inline constexpr TokenRow kTokenTable[] = {
#define ZYLO_TOKEN_ROW(kind, first, last, infix, postfix, effect) \
  {TokenKind::kind, first, last, infix, postfix, effect},
    ZYLO_TOKEN_TABLE(ZYLO_TOKEN_ROW)
#undef ZYLO_TOKEN_ROW
};
inline constexpr std::size_t kTokenRows = std::size(kTokenTable);

// The evaluator's dispatch table: the kind of every code from 0 to 299.
inline constexpr int kDispatchCodes = 300;
constexpr std::array<TokenKind, kDispatchCodes> make_dispatch_table() {
  std::array<TokenKind, kDispatchCodes> kinds{};
  for (auto& k : kinds) k = TokenKind::unknown;
  for (const TokenRow& row : kTokenTable)
    for (int c = row.first; c <= row.last; ++c) kinds[c] = row.kind;
  return kinds;
}
inline constexpr auto kDispatchTable = make_dispatch_table();

// The kind of any code, including negative ones and those past the table.
constexpr TokenKind kind_of(TokenCode c) {
  const auto u = static_cast<std::uint16_t>(c);
  return u < kDispatchCodes ? kDispatchTable[u] : TokenKind::unknown;
}

// The code of a whole word or single character in one notation, or -1.
enum class Notation { infix, postfix };
constexpr int code_of_word(std::string_view word, Notation notation) {
  if (word.empty()) return -1;
  for (const TokenRow& row : kTokenTable)
    if ((notation == Notation::infix ? row.infix : row.postfix) == word) return row.first;
  return -1;
}

// The table must stay in code order, each row a single code unless it is a
// range, and no code in two rows; the enum must follow the rows.
constexpr bool rows_in_order() {
  for (std::size_t i = 0; i < kTokenRows; ++i) {
    const TokenRow& row = kTokenTable[i];
    if (static_cast<std::size_t>(row.kind) != i || row.first > row.last) return false;
    if (i > 0 && row.first <= kTokenTable[i - 1].last) return false;
  }
  return true;
}
constexpr int count_words(Notation notation) {
  int n = 0;
  for (const TokenRow& row : kTokenTable)
    if (!(notation == Notation::infix ? row.infix : row.postfix).empty()) ++n;
  return n;
}
static_assert(rows_in_order());
static_assert(kTokenRows == static_cast<std::size_t>(TokenKind::unknown));
static_assert(kTokenTable[kTokenRows - 1].last < kDispatchCodes);
// 19 infix names plus the 7 delimiter characters; 27 postfix words plus 5 operators.
static_assert(count_words(Notation::infix) == 19 + 7);
static_assert(count_words(Notation::postfix) == 27 + 5);
static_assert(kind_of(code::recall_base + 1) == TokenKind::recall_entry);
static_assert(kind_of(code::recall_base + kConstantEntries) == TokenKind::recall_entry);
static_assert(kind_of(code::keep_base + 1) == TokenKind::keep_entry);
static_assert(kind_of(code::keep_base + kConstantEntries) == TokenKind::keep_entry);
static_assert(kind_of(100) == TokenKind::unknown && kind_of(200) == TokenKind::unknown);
static_assert(kind_of(-1) == TokenKind::unknown && kind_of(36) == TokenKind::unknown);
static_assert(code_of_word("cuberoot", Notation::infix) == code::cube_root);
static_assert(code_of_word("chs", Notation::infix) == -1);
static_assert(code_of_word("rcl3", Notation::postfix) == code::recall_3);
static_assert(code_of_word("(", Notation::postfix) == -1);

}  // namespace zylo
