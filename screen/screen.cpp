// SPDX-License-Identifier: MIT
// Modes, colours, cursor, text output and keyboard of the emulated display.
#include "screen/screen.hpp"

#include <algorithm>
#include <cstring>

#include "screen/console_font.hpp"
#include "screen/modes.hpp"
#include "screen/number_format.hpp"

namespace zylo {

namespace {

const ConsoleFont& font_of(const ModeInfo& info) {
  return info.cell_height_px == 14 ? font_8x14 : font_8x8;
}

void blank_text_grid(Screen& s, std::uint8_t fg, std::uint8_t bg) {
  s.cells.assign(static_cast<size_t>(kTextRows) * s.info.columns, TextCell{' ', fg, bg});
}

// Background attribute of text cells: text mode has 8 background colours;
// graphics modes draw text on attribute 0.
std::uint8_t cell_background(const Screen& s) {
  return s.info.graphics ? 0 : static_cast<std::uint8_t>(s.bg & 7);
}

std::uint8_t cell_foreground(const Screen& s) {
  return s.info.graphics ? static_cast<std::uint8_t>(s.fg & s.info.highest_attribute)
                         : static_cast<std::uint8_t>(s.fg & 31);
}

// Draws the glyph of one cell into the framebuffer (graphics modes only).
void draw_glyph(Screen& s, int row, int column, const TextCell& cell) {
  const ConsoleFont& font = font_of(s.info);
  const unsigned char* glyph = font.glyphs + font.glyph_of_char[cell.ch] * font.height;
  const int x0 = (column - 1) * 8;
  const int y0 = (row - 1) * font.height;
  for (int gy = 0; gy < font.height; ++gy) {
    std::uint8_t* line = &s.framebuffer[static_cast<size_t>(y0 + gy) * s.info.width_px + x0];
    for (int gx = 0; gx < 8; ++gx) line[gx] = (glyph[gy] & (0x80 >> gx)) ? cell.fg : cell.bg;
  }
  record_glyph(s.record, x0, y0, 8, font.height, cell.ch, cell.fg);
}

// Moves everything up one text row; the new bottom row is blank in the current background.
void scroll_up(Screen& s) {
  const int columns = s.info.columns;
  std::move(s.cells.begin() + columns, s.cells.end(), s.cells.begin());
  std::fill(s.cells.end() - columns, s.cells.end(),
            TextCell{' ', cell_foreground(s), cell_background(s)});
  if (!s.framebuffer.empty()) {
    const size_t band = static_cast<size_t>(s.info.cell_height_px) * s.info.width_px;
    std::move(s.framebuffer.begin() + band, s.framebuffer.end(), s.framebuffer.begin());
    std::fill(s.framebuffer.end() - band, s.framebuffer.end(), 0);
    lose_record(s.record);  // the shapes are not moved with the pixels
  }
}

void new_line(Screen& s) {
  s.cursor_col = 1;
  if (s.cursor_row >= kTextRows) {
    scroll_up(s);
    s.cursor_row = kTextRows;
  } else {
    ++s.cursor_row;
  }
}

void put_char(Screen& s, unsigned char ch) {
  if (s.cursor_col > s.info.columns) new_line(s);  // a pending wrap is taken first
  TextCell& cell = s.cells[static_cast<size_t>(s.cursor_row - 1) * s.info.columns + s.cursor_col - 1];
  cell = TextCell{ch, cell_foreground(s), cell_background(s)};
  if (!s.framebuffer.empty()) draw_glyph(s, s.cursor_row, s.cursor_col, cell);
  ++s.cursor_col;
}

}  // namespace

Screen::Screen() { set_screen_mode(*this, 0); }

void set_screen_mode(Screen& s, int mode, int /*color_switch*/) {
  s.info = mode_info(mode);
  s.palette = default_palette(s.info.mode);
  s.fg = s.info.graphics ? s.info.highest_attribute : 7;
  s.bg = 0;
  // Emptied, then grown with zeros: one fill, where assign() in WebAssembly stores byte by byte.
  s.framebuffer.clear();
  if (s.info.graphics) s.framebuffer.resize(static_cast<size_t>(s.info.width_px) * s.info.height_px);
  blank_text_grid(s, cell_foreground(s), 0);
  s.cursor_row = 1;
  s.cursor_col = 1;
  s.cursor_visible = !s.info.graphics;
  reset_record(s.record);
  ++s.revision;
}

void reset_text_mode(Screen& s) {
  set_screen_mode(s, 2);
  set_screen_mode(s, 0);
}

void clear_screen(Screen& s) {
  blank_text_grid(s, cell_foreground(s), cell_background(s));
  // memset, not a loop: an instrumented build checks each byte of a loop.
  if (!s.framebuffer.empty()) std::memset(s.framebuffer.data(), 0, s.framebuffer.size());
  reset_record(s.record);
  s.cursor_row = 1;
  s.cursor_col = 1;
  ++s.revision;
}

void set_color(Screen& s, std::optional<int> foreground, std::optional<int> background) {
  if (foreground) s.fg = std::clamp(*foreground, 0, 31);
  if (background) {
    if (s.info.mode == 9) {
      // In mode 9 the background is a display colour that replaces palette entry 0.
      s.bg = std::clamp(*background, 0, 63);
      s.palette[0] = static_cast<std::uint8_t>(s.bg);
      ++s.revision;
    } else {
      s.bg = std::clamp(*background, 0, 15);
    }
  }
}

void set_palette(Screen& s, int attribute, int display_color) {
  if (attribute < 0 || attribute > 15) return;
  s.palette[attribute] = static_cast<std::uint8_t>(display_color & 63);
  ++s.revision;
}

void set_palette(Screen& s) {
  s.palette = default_palette(s.info.mode);
  ++s.revision;
}

void locate(Screen& s, int row, int column, std::optional<bool> show_cursor) {
  s.cursor_row = std::clamp(row, 1, kTextRows);
  s.cursor_col = std::clamp(column, 1, s.info.columns);
  if (show_cursor) s.cursor_visible = *show_cursor;
  ++s.revision;
}

void print_text(Screen& s, std::string_view text, LineEnd line_end) {
  for (char ch : text) put_char(s, static_cast<unsigned char>(ch));
  // A line that exactly filled its row is pending a wrap; the line end takes it.
  if (line_end == LineEnd::end) new_line(s);
  ++s.revision;
}

void print_number(Screen& s, double value) { print_text(s, number_text(value)); }
void print_number(Screen& s, float value) { print_text(s, number_text(value)); }

void print_using(Screen& s, std::string_view picture, double value) {
  print_text(s, using_text(picture, value));
}

void flash_text(Screen& s, int row, int column, int length) {
  s.flash = TextFlash{row, column, length, s.flash.count + 1};
}

void note_milestone(Screen& s, Milestone reached) {
  if (s.host) s.host->milestone(s, reached);
}

Key read_key(Screen& s) {
  if (s.keys.empty() && s.host) s.host->idle(s);
  if (s.keys.empty()) return Key::none;
  const Key key = s.keys.front();
  s.keys.pop_front();
  return key;
}

Key wait_key(Screen& s) {
  for (;;)
    if (const Key key = read_key(s); key != Key::none) return key;
}

int pixel_at(const Screen& s, int x, int y) {
  if (s.framebuffer.empty() || x < 0 || y < 0 || x >= s.info.width_px || y >= s.info.height_px)
    return 0;
  return s.framebuffer[static_cast<size_t>(y) * s.info.width_px + x];
}

const TextCell& cell_at(const Screen& s, int row, int column) {
  static const TextCell blank{};
  if (row < 1 || row > kTextRows || column < 1 || column > s.info.columns) return blank;
  return s.cells[static_cast<size_t>(row - 1) * s.info.columns + column - 1];
}

std::string text_row(const Screen& s, int row) {
  std::string line;
  for (int column = 1; column <= s.info.columns; ++column) line += static_cast<char>(cell_at(s, row, column).ch);
  return line;
}

}  // namespace zylo
