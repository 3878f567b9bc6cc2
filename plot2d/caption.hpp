// SPDX-License-Identifier: MIT
#pragma once
// Captions under a finished graph.
#include <string>
#include <string_view>

#include "plot2d/plot_settings.hpp"
#include "screen/screen.hpp"

namespace zylo {

// Writes `text` from the cursor on, but never past the last cell of row 25, and
// ends the line only where that does not scroll: a long caption (two function
// texts on a 40-column screen) must not push the graph up and out of sight.
void write_caption(Screen& s, std::string_view text, LineEnd line_end);

// The caption of a 2-D graph. Rectangular and polar graphs both say "f(x) = ",
// with the text as translated.
std::string plot_caption(const PlotSettings& s, CoordKind kind);

}  // namespace zylo
