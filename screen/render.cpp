// SPDX-License-Identifier: MIT
#include "screen/render.hpp"

#include <algorithm>
#include <utility>

#include "screen/console_font.hpp"
#include "screen/modes.hpp"

namespace zylo {

namespace {

// The column range is half-open, so the default flash with length 0 matches no cell.
bool in_flash(const Screen& s, int row, int column) {
  const TextFlash& f = s.flash;
  return row == f.row && column >= f.column && column < f.column + f.length;
}

void render_text_cells(const Screen& s, IndexedFrame& frame, RenderOptions options) {
  const ConsoleFont& font = font_8x14;
  for (int row = 1; row <= kTextRows; ++row) {
    for (int column = 1; column <= s.info.columns; ++column) {
      const TextCell& cell = cell_at(s, row, column);
      // Foregrounds 16 to 31 blink in the colour of their low four bits: 20 blinks in attribute 4.
      // In the hidden phase the whole cell is filled with its background.
      const bool blinking = cell.fg >= 16;
      std::uint8_t fg = cell.fg & 15, bg = cell.bg & 7;
      if (options.show_flash && in_flash(s, row, column)) std::swap(fg, bg);
      const bool glyph_shown = !blinking || options.blink_visible;
      const unsigned char* glyph = font.glyphs + font.glyph_of_char[cell.ch] * font.height;
      for (int gy = 0; gy < font.height; ++gy) {
        // Rows and columns count from 1, pixels from 0: row 2, column 3 starts at pixel row 14, x
        // 16.
        std::uint8_t* line =
            &frame.pixels[static_cast<size_t>((row - 1) * font.height + gy) * frame.width + (column - 1) * 8];
        // Bit 7 of a glyph byte is the leftmost pixel.
        for (int gx = 0; gx < 8; ++gx)
          line[gx] = (glyph_shown && (glyph[gy] & (0x80 >> gx))) ? fg : bg;
      }
    }
  }
}

// Must run after the text cells are drawn, since they would paint over it.
void render_cursor(const Screen& s, IndexedFrame& frame) {
  if (s.info.graphics || !s.cursor_visible) return;
  const CursorCell cursor = cursor_cell(s);
  for (int y = cursor.y; y < cursor.y + cursor.height; ++y) {
    std::uint8_t* line = &frame.pixels[static_cast<size_t>(y) * frame.width + cursor.x];
    std::fill(line, line + cursor.width, static_cast<std::uint8_t>(cursor.attribute));
  }
}

}  // namespace

// The bottom two pixel rows of the cursor's cell, as on a PC.
CursorCell cursor_cell(const Screen& s) {
  // With a wrap pending the column is one past the last; 81 becomes 80, which keeps the cursor's
  // pixels inside their row.
  const int column = std::min(s.cursor_col, s.info.columns);
  const int cell_h = s.info.cell_height_px;
  const TextCell& cell = cell_at(s, s.cursor_row, column);
  return CursorCell{(column - 1) * 8, (s.cursor_row - 1) * cell_h + cell_h - 2, 8, 2, cell.fg & 15};
}

IndexedFrame render_indexed(const Screen& s, RenderOptions options) {
  IndexedFrame frame;
  frame.width = s.info.width_px;
  frame.height = s.info.height_px;
  if (s.info.graphics) {
    // Text is already drawn into the framebuffer here, so the options have no effect.
    frame.pixels = s.framebuffer;
    return frame;
  }
  frame.pixels.resize(static_cast<size_t>(frame.width) * frame.height);  // zeros (see set_screen_mode)
  render_text_cells(s, frame, options);
  if (options.show_cursor) render_cursor(s, frame);
  return frame;
}

std::array<std::uint32_t, 16> frame_palette(const Screen& s) {
  std::array<std::uint32_t, 16> rgb{};
  // Text mode ignores s.palette; the reference keeps the temporary array alive until the function
  // returns.
  const auto& palette = s.info.graphics ? s.palette : default_palette(0);
  for (int i = 0; i < 16; ++i) rgb[i] = rgb_of_display_color(palette[i]);
  return rgb;
}

}  // namespace zylo
