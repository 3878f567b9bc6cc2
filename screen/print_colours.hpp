// SPDX-License-Identifier: MIT
#pragma once
// The print rendition of a picture: on white paper instead of a black screen,
// for printers and copiers that know only grey.
// The background becomes white, and every display colour that is hard to see
// on white is replaced by a darker one of the same hue (white itself becomes
// black). PNG and SVG pictures both take their colours from here.
//
// Lines are drawn by their part in the picture: the lines of a plot (curves,
// surfaces) bold and dark, each attribute in a line style of its own, so the
// curves of one picture stay apart in grey; frames, ticks and coordinate
// circles thin and lighter than any curve.
#include <array>
#include <cstdint>

#include "screen/screen.hpp"

namespace zylo {

enum class Rendition { screen, print };

// The background of every print picture.
constexpr std::uint32_t kPrintBackground = 0xFFFFFF;

// A print is laid out for this width on paper (A4 less its margins); line
// weights and dashes are lengths on it.
constexpr double kPrintWidthMm = 170;
constexpr double kPrintCurveWidthMm = 0.6;
constexpr double kPrintFrameWidthMm = 0.25;

enum class LineRole { frame, curve };

// A dash pattern in millimetres: on, off, on, ... (a 0 on is a dot, drawn
// with round ends); no lengths is a solid line.
struct PrintLineStyle {
  const char* name;
  std::array<double, 6> dash_mm;
  int dash_count;
};

// The line style of a plot drawn in `attribute` (0-15). The attributes that
// plots of one picture draw in (10-15 in "ega", 1-3 in the CGA modes) each have
// their own; frames are solid.
const PrintLineStyle& print_line_style(int attribute);

// 0xRRGGBB of a 6-bit display colour (rgbRGB) printed on white.
std::uint32_t print_colour_of_display_color(int display_color);

// 0xRRGGBB of a display colour as a printed line: a curve in its print colour,
// a frame of the same hue but lighter than every curve colour.
std::uint32_t print_line_colour(int display_color, LineRole role);

// Relative luminance (0 black to 1 white) of 0xRRGGBB, what a grey print keeps.
double luminance_of_colour(std::uint32_t rgb);

// The luminance of every printed frame line, and the most of a curve's: a
// curve is darker than any frame line however a printer turns it grey.
constexpr double kPrintFrameLuminance = 0.36;
constexpr double kPrintCurveLuminance = 0.12;

// The 16 attribute colours of the screen's picture (0xRRGGBB): as the display
// shows them, or in the print rendition (attribute 0, the background, white).
std::array<std::uint32_t, 16> picture_colours(const Screen& s, Rendition rendition);

}  // namespace zylo
