// SPDX-License-Identifier: MIT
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
  polyline,  // vertices [first, first + count): Bresenham lines through pixel centres (one: a point);
             // `backward`: each line was drawn from the later vertex to the earlier
  circle,    // centre (x, y), radii rx and ry
  glyph,     // a text cell: top-left pixel (x, y), rx by ry pixels, character `glyph` in `color` on 0
  cover,     // a rectangle (x, y, rx wide, ry high) filled with attribute 0
};

struct RecordedShape {
  ShapeKind kind = ShapeKind::polyline;
  std::uint8_t color = 0;  // attribute number
  std::uint8_t glyph = 0;  // character of a text cell
  std::uint16_t clip = 0;  // 0: the screen; otherwise DrawRecord::clips[clip - 1]
  bool backward = false;
  std::uint32_t first = 0;
  std::uint32_t count = 0;
  double x = 0, y = 0, rx = 0, ry = 0;
};

struct RecordVertex {
  std::int16_t x = 0;
  std::int16_t y = 0;
  bool operator==(const RecordVertex&) const = default;
};

// Memory the shapes and vertices of one record may take, half each: far more
// than the heaviest graph any setting draws, small beside the program.
constexpr std::size_t kDrawRecordBudgetBytes = 4u << 20;
constexpr std::size_t kMostRecordShapes = kDrawRecordBudgetBytes / 2 / sizeof(RecordedShape);
constexpr std::size_t kMostRecordVertices = kDrawRecordBudgetBytes / 2 / sizeof(RecordVertex);

struct DrawRecord {
  std::vector<RecordedShape> shapes;
  std::vector<RecordVertex> vertices;
  std::vector<RecordRect> clips;
  bool lost = false;
  bool unwanted = false;  // lost for good: no picture will be written from it
  // The last shape when it is a polyline that a line in open_color goes on
  // from: one from (open_x, open_y), or, when it runs backward, one to there;
  // open_color -1 when there is none.
  int open_color = -1;
  long open_x = 0;
  long open_y = 0;
  bool open_backward = false;
};

// Forgets everything: a cleared screen.
void reset_record(DrawRecord& record);
// Empties the record and marks it lost (see above).
void lose_record(DrawRecord& record);
// For a host that writes no vector pictures: nothing is recorded from now on,
// which spares every drawing call its share of the work.
void stop_recording(DrawRecord& record);

// The drawing calls, with the coordinates the framebuffer was drawn with.
// `width` and `height` are the screen's, to skip what cannot show.
void record_new_line(DrawRecord& record, long x1, long y1, long x2, long y2, int color, int width, int height);

// A line that goes on from the last one in its colour (a curve, the common
// case) costs one compare and one stored vertex; the rest is out of line.
// The drawing code has clipped the ends to a few thousand pixels of the screen.
inline void record_line(DrawRecord& record, long x1, long y1, long x2, long y2, int color, int width, int height) {
  if (color == record.open_color && record.vertices.size() < kMostRecordVertices) {
    // A curve drawn from each new sample back to the one before runs backward.
    const bool goes_on = record.open_backward ? x2 == record.open_x && y2 == record.open_y
                                              : x1 == record.open_x && y1 == record.open_y;
    if (goes_on) {
      if (x2 == x1 && y2 == y1) return;
      const long x = record.open_backward ? x1 : x2, y = record.open_backward ? y1 : y2;
      record.vertices.push_back(RecordVertex{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)});
      ++record.shapes.back().count;
      record.open_x = x;
      record.open_y = y;
      return;
    }
  }
  record_new_line(record, x1, y1, x2, y2, color, width, height);
}
void record_new_point(DrawRecord& record, long x, long y, int color);

// A point next to the end of the open polyline (a curve plotted point by
// point) goes on from it: the pixels are the same.
inline void record_point(DrawRecord& record, long x, long y, int color) {
  const long dx = x - record.open_x, dy = y - record.open_y;
  if (color == record.open_color && dx >= -1 && dx <= 1 && dy >= -1 && dy <= 1 &&
      record.vertices.size() < kMostRecordVertices) {
    if (dx == 0 && dy == 0) return;
    record.vertices.push_back(RecordVertex{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)});
    ++record.shapes.back().count;
    record.open_x = x;
    record.open_y = y;
    return;
  }
  record_new_point(record, x, y, color);
}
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
