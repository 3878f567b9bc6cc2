// SPDX-License-Identifier: MIT
#include "plot2d/caption.hpp"

#include <algorithm>

namespace zylo {

// Clips a caption to the cells left from the cursor on, and builds its text by coordinate kind.
void write_caption(Screen& s, std::string_view text, LineEnd line_end) {
  const int columns = s.info.columns;
  // With 25 rows of 40 columns, a cursor at row 24, column 31 leaves 40 + 10 = 50 cells.
  const int cells_left = (kTextRows - s.cursor_row) * columns + std::max(0, columns - s.cursor_col + 1);
  print_text(s, text.substr(0, static_cast<size_t>(std::max(0, cells_left))));
  if (line_end == LineEnd::end && s.cursor_row < kTextRows) print_text(s, "", LineEnd::end);
}

std::string plot_caption(const PlotSettings& s, CoordKind kind) {
  switch (kind) {
    case CoordKind::rectangular: return "f(x) = " + s.f_of_x + " ";
    case CoordKind::polar: return "f(x) = " + s.f_of_t + " ";
    case CoordKind::parametric: return "x = " + s.f_of_t + "; y = " + s.g_of_t;
  }
  // Any other kind gets an empty caption.
  return {};
}

}  // namespace zylo
