// SPDX-License-Identifier: MIT
#pragma once
// Glyph data of the console fonts, embedded at build time (see tools/psf_embed.cpp).
#include <array>
#include <cstdint>

namespace zylo {

struct ConsoleFont {
  int width;                                // always 8: one byte per glyph row, high bit leftmost
  int height;                               // 14 or 8 rows
  const unsigned char* glyphs;              // 256 glyphs of `height` bytes each
  std::array<std::uint16_t, 256> glyph_of_char;  // Latin-1 character -> glyph index
};

extern const ConsoleFont font_8x14;  // text mode and mode 9
extern const ConsoleFont font_8x8;   // modes 1 and 2

}  // namespace zylo
