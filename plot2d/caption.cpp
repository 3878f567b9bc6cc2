// SPDX-License-Identifier: MIT
#include "plot2d/caption.hpp"

#include <algorithm>

namespace zylo {

void write_caption(Screen& s, std::string_view text, LineEnd line_end) {
  const int columns = s.info.columns;
  const int cells_left = (kTextRows - s.cursor_row) * columns + std::max(0, columns - s.cursor_col + 1);
  print_text(s, text.substr(0, static_cast<size_t>(std::max(0, cells_left))));
  if (line_end == LineEnd::end && s.cursor_row < kTextRows) print_text(s, "", LineEnd::end);
}

}  // namespace zylo
