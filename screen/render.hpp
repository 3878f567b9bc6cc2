// SPDX-License-Identifier: MIT
#pragma once
// Frames out of the emulated display, for the front ends and picture files.
#include <array>
#include <cstdint>
#include <vector>

#include "screen/screen.hpp"

namespace zylo {

// The picture at the mode's native size, one attribute number (0-15) per pixel.
struct IndexedFrame {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
};

struct RenderOptions {
  bool blink_visible = true;  // phase of blinking text (attributes 16-31)
  bool show_cursor = false;   // draw the text cursor where it is shown
  bool show_flash = false;    // the cells of Screen::flash inverted
};

IndexedFrame render_indexed(const Screen& s, RenderOptions options = {});

// Where the text cursor is drawn when it shows: display pixels from (x, y),
// width by height, in the attribute of its cell's character.
struct CursorCell {
  int x = 0, y = 0, width = 0, height = 0;
  int attribute = 0;
};
CursorCell cursor_cell(const Screen& s);

// 0xRRGGBB for each attribute as the display shows it now.
std::array<std::uint32_t, 16> frame_palette(const Screen& s);

}  // namespace zylo
