// SPDX-License-Identifier: MIT
#pragma once
// The display as an SVG 1.1 document of kShownWidth by kShownHeight user units, the 4:3 shape
// of the window: the background as one rectangle, every line, point and
// circle of the draw record (screen/draw_record.hpp) as a vector shape in its
// colour, text cells as <text> in a monospace font on the cell grid. Shapes
// are drawn in display pixels under one scale, so a line is as thick as a
// display pixel is wide and tall, and the rendered picture matches the one
// the window shows.
#include <array>
#include <cstdint>
#include <string>

#include "hosts/placement.hpp"
#include "screen/screen.hpp"

namespace zylo {

// `colours`: 0xRRGGBB of the 16 attributes (screen/print_colours.hpp).
std::string encode_svg(const Screen& s, const std::array<std::uint32_t, 16>& colours);

}  // namespace zylo
