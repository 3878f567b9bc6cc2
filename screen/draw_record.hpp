#pragma once
// What was drawn on the graphics screen since it was last cleared, as shapes
// beside the framebuffer: the lines, points, circles and text cells in the
// order they were drawn, so a picture can be written as vectors that match
// the pixels.
//
// The record follows the framebuffer: save_region keeps the shapes of the
// saved rectangle with the buffer, restore_region paints them back (covering
// what lay there, as the pixels do). Consecutive joined lines of one colour
// share a polyline, so a curve of many tiny steps costs a few bytes a pixel.
//
// The record is bounded (kDrawRecordBudgetBytes). Past the budget, or after a
// change it does not follow (text scrolling in a graphics mode), it is marked
// `lost` and emptied: the framebuffer then is the only account of the picture,
// until the next clear.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace zylo {

// A rectangle in display pixels.
struct RecordRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool empty() const { return width <= 0 || height <= 0; }
  bool operator==(const RecordRect&) const = default;
};

enum class ShapeKind : std::uint8_t {
  polyline,  // vertices [first, first + count): Bresenham lines through pixel centres
  point,     // the pixel (x, y)
  circle,    // centre (x, y), radii rx and ry
  glyph,     // a text cell: top-left pixel (x, y), rx by ry pixels, character `glyph` in `color` on 0
  cover,     // a rectangle (x, y, rx wide, ry high) filled with attribute 0
};

struct RecordedShape {
  ShapeKind kind = ShapeKind::point;
  std::uint8_t color = 0;  // attribute number
  std::uint8_t glyph = 0;  // character of a text cell
  std::uint16_t clip = 0;  // 0: the screen; otherwise DrawRecord::clips[clip - 1]
  std::uint32_t first = 0;
  std::uint32_t count = 0;
  double x = 0, y = 0, rx = 0, ry = 0;
};

struct RecordVertex {
  std::int16_t x = 0;
  std::int16_t y = 0;
  bool operator==(const RecordVertex&) const = default;
};

// Memory the shapes and vertices of one record may take: far more than the
// heaviest graph any setting draws, small beside the program.
constexpr std::size_t kDrawRecordBudgetBytes = 4u << 20;

struct DrawRecord {
  std::vector<RecordedShape> shapes;
  std::vector<RecordVertex> vertices;
  std::vector<RecordRect> clips;
  bool lost = false;
};

// Forgets everything: a cleared screen.
void reset_record(DrawRecord& record);
// Empties the record and marks it lost (see above).
void lose_record(DrawRecord& record);

// The drawing calls, with the coordinates the framebuffer was drawn with.
// `width` and `height` are the screen's, to skip what cannot show.
void record_line(DrawRecord& record, long x1, long y1, long x2, long y2, int color, int width, int height);
void record_point(DrawRecord& record, long x, long y, int color);
void record_circle(DrawRecord& record, double cx, double cy, double rx, double ry, int color);
void record_glyph(DrawRecord& record, int x, int y, int cell_width, int cell_height, unsigned char ch, int color);

// The shapes that show inside `area`, clipped to it, with coordinates
// relative to its top-left corner (what save_region keeps).
DrawRecord record_of_area(const DrawRecord& record, RecordRect area);

// Paints `saved` back with its top-left corner at (x, y), first covering the
// rectangle it fills; colours are ANDed with `color_mask`.
void restore_record(DrawRecord& record, const DrawRecord& saved, int x, int y, int width, int height,
                    int color_mask);

}  // namespace zylo
