// SPDX-License-Identifier: MIT
#pragma once
// The display as one vector drawing in picture units: what the SVG writer
// writes and what the print PNG is rasterized from, so the two cannot differ.
//
// The drawing is made from the draw record (screen/draw_record.hpp): a line
// is one straight segment between the centres of its end pixels, the lines of
// one curve one polyline through its sample points, a circle an ellipse,
// a point a small square, text cells letters on the cell grid. Display pixels
// are mapped onto the 4:3 picture of kShownWidth by kShownHeight units.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "hosts/placement.hpp"
#include "screen/print_colours.hpp"
#include "screen/screen.hpp"

namespace zylo {

enum class VectorKind : std::uint8_t {
  rect,      // filled box: x, y, width, height
  polyline,  // stroked: points [first, first + count)
  ellipse,   // stroked: centre x, y, radii width, height
  text,      // filled letters text[first, first + count), one per cell of `cell` units from x, baseline y
};

// How a line is drawn, in picture units.
struct VectorStroke {
  std::uint32_t colour = 0;  // 0xRRGGBB
  double width = 1;
  std::array<double, 6> dash{};  // on, off, on, ... ; dash_count 0: solid
  int dash_count = 0;
  bool round = false;  // round caps and joins; square caps otherwise
  bool operator==(const VectorStroke&) const = default;
};

// Letters are set at `size` under a scale of scale_x by scale_y picture units
// (the display's text at its own pixel size, widened to fill its cells).
struct VectorFont {
  double size = 12;
  double scale_x = 1;
  double scale_y = 1;
  double cell = 8;  // picture units from one letter to the next; 0: a line of text
  bool operator==(const VectorFont&) const = default;
};

struct VectorPoint {
  double x = 0, y = 0;
};

struct VectorRect {
  double x = 0, y = 0, width = 0, height = 0;
  bool operator==(const VectorRect&) const = default;
};

// Which part of the picture an item belongs to.
enum class VectorPart : std::uint8_t { display, legend };

struct VectorItem {
  VectorKind kind = VectorKind::rect;
  VectorPart part = VectorPart::display;
  std::uint16_t style = 0;  // polyline, ellipse: strokes[style]; text: fonts[style]
  std::uint16_t clip = 0;   // 0: none; otherwise clips[clip - 1]
  std::uint16_t plot = 0;   // 0: frame, labels, text; n: the n-th plot of the legend
  std::uint32_t colour = 0;  // fill of rect and text
  std::uint32_t first = 0, count = 0;
  double x = 0, y = 0, width = 0, height = 0;
};

struct VectorPicture {
  double width = kShownWidth;  // picture units
  double height = kShownHeight;
  double width_mm = 0;  // the printed width; 0: a screen picture, sized in pixels
  std::uint32_t background = 0;
  VectorRect display{0, 0, kShownWidth, kShownHeight};  // where the display lies in the picture
  std::vector<VectorItem> items;
  std::vector<VectorPoint> points;
  std::vector<VectorStroke> strokes;
  std::vector<VectorFont> fonts;
  std::vector<VectorRect> clips;
  std::string text;  // the letters of every text item, Latin-1
};

// The font family the letters are set in, for SVG viewers and the rasterizers.
inline constexpr const char* kVectorFontFamily = "DejaVu Sans Mono";

VectorPicture vector_picture(const Screen& s, Rendition rendition);

}  // namespace zylo
