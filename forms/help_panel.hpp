// SPDX-License-Identifier: MIT
#pragma once
// The help panel beside both set-up forms: how the keys move and edit.
#include <array>
#include <cstddef>

#include "forms/form_common.hpp"

namespace zylo {

inline constexpr std::array<const char*, 12> kHelpTexts = {
    "Use up and down cursor",     "keys to move between en-",  "tries.  Typing then pro-",
    "duces new entry.  Use",      "left and right keys to",    "edit characters.  Then",
    "typing overwrites or",       "inserts (^V toggles).",     "^G deletes character.",
    "^T deletes to end of line.", "<RETURN> toggles choices.", "<ESC> when done.",
};
inline constexpr std::size_t kDeleteCharacterLine = 8;

// The panel at column 55 from `first_row` down. The 3-D form writes the
// line of ^G with a ';' after it.
constexpr std::array<FormLine, kHelpTexts.size()> help_panel(
    int first_row, const char* delete_character_text = kHelpTexts[kDeleteCharacterLine]) {
  std::array<FormLine, kHelpTexts.size()> lines{};
  for (std::size_t i = 0; i < lines.size(); ++i)
    lines[i] = FormLine{first_row + static_cast<int>(i), 55, kHelpTexts[i]};
  lines[kDeleteCharacterLine].label = delete_character_text;
  return lines;
}

}  // namespace zylo
