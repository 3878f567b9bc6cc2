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
//
// Shapes drawn between begin_recorded_plot and end_recorded_plot belong to
// that plot (a curve, a surface), so a print can draw them apart from the
// frame and list each plot in its legend; the plots outlive a lost record.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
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
  std::uint16_t plot = 0;  // 0: no plot (frame, labels); otherwise DrawRecord::plots[plot - 1]
  bool backward = false;
  std::uint32_t first = 0;
  std::uint32_t count = 0;
  double x = 0, y = 0, rx = 0, ry = 0;
};

// A point as the drawing code was given it (after clipping): the pixel it
// lit is the nearest one, the vector picture goes through the point itself.
struct RecordVertex {
  float x = 0;
  float y = 0;
  bool operator==(const RecordVertex&) const = default;
};

// A curve or surface, in the order plots were begun.
struct RecordedPlot {
  std::uint32_t id = 0;  // the same plot restored twice (two bands of one picture) is listed once
  std::string caption;
  std::vector<std::uint8_t> colours;  // attribute numbers, in the order it first drew in them
};

// Memory the shapes and vertices of one record may take, half each: far more
// than the heaviest graph any setting draws, small beside the program.
constexpr std::size_t kDrawRecordBudgetBytes = 4u << 20;
constexpr std::size_t kMostRecordShapes = kDrawRecordBudgetBytes / 2 / sizeof(RecordedShape);
constexpr std::size_t kMostRecordVertices = kDrawRecordBudgetBytes / 2 / sizeof(RecordVertex);
// Plots listed at most: beyond, more plots add no lines to the legend.
constexpr std::size_t kMostRecordPlots = 1000;

struct DrawRecord {
  std::vector<RecordedShape> shapes;
  std::vector<RecordVertex> vertices;
  std::vector<RecordRect> clips;
  std::vector<RecordedPlot> plots;
  std::uint16_t drawing_plot = 0;  // the plot new shapes belong to, as RecordedShape::plot
  std::uint32_t next_plot_id = 1;
  bool lost = false;
  bool unwanted = false;  // lost for good: no picture will be written from it
  // The last shape when it is a polyline that a line in open_color goes on
  // from: one from (open_x, open_y), or, when it runs backward, one to there;
  // open_color -1 when there is none.
  int open_color = -1;
  float open_x = 0;
  float open_y = 0;
  bool open_backward = false;
};

// Forgets everything: a cleared screen.
void reset_record(DrawRecord& record);
// Empties the record and marks it lost (see above).
void lose_record(DrawRecord& record);
// For a host that writes no vector pictures: nothing is recorded from now on,
// which spares every drawing call its share of the work.
void stop_recording(DrawRecord& record);

// What is drawn from now until end_recorded_plot is one plot with this caption.
void begin_recorded_plot(DrawRecord& record, std::string_view caption);
void end_recorded_plot(DrawRecord& record);

// The drawing calls, with the coordinates the framebuffer was drawn with
// (before rounding to pixels). `width` and `height` are the screen's, to skip
// what cannot show.
void record_new_line(DrawRecord& record, float x1, float y1, float x2, float y2, int color, int width, int height);

// A line that goes on from the last one in its colour (a curve, the common
// case) costs one compare and one stored vertex; the rest is out of line.
// The drawing code has clipped the ends to a few thousand pixels of the screen.
inline void record_line(DrawRecord& record, double x1d, double y1d, double x2d, double y2d, int color, int width,
                        int height) {
  const float x1 = static_cast<float>(x1d), y1 = static_cast<float>(y1d);
  const float x2 = static_cast<float>(x2d), y2 = static_cast<float>(y2d);
  if (color == record.open_color && record.vertices.size() < kMostRecordVertices) {
    // A curve drawn from each new sample back to the one before runs backward.
    const bool goes_on = record.open_backward ? x2 == record.open_x && y2 == record.open_y
                                              : x1 == record.open_x && y1 == record.open_y;
    if (goes_on) {
      if (x2 == x1 && y2 == y1) return;
      const float x = record.open_backward ? x1 : x2, y = record.open_backward ? y1 : y2;
      record.vertices.push_back(RecordVertex{x, y});
      ++record.shapes.back().count;
      record.open_x = x;
      record.open_y = y;
      return;
    }
  }
  record_new_line(record, x1, y1, x2, y2, color, width, height);
}
void record_new_point(DrawRecord& record, float x, float y, int color);

// A point on the pixel next to the end of the open polyline (a curve plotted
// point by point) goes on from it: the pixels are the same.
inline void record_point(DrawRecord& record, double xd, double yd, int color) {
  const float x = static_cast<float>(xd), y = static_cast<float>(yd);
  if (color == record.open_color && record.vertices.size() < kMostRecordVertices) {
    if (x == record.open_x && y == record.open_y) return;
    const float dx = std::round(x) - std::round(record.open_x), dy = std::round(y) - std::round(record.open_y);
    // After a single line drawn forward the point may be that line's start:
    // record_new_point sees to it.
    if (dx >= -1 && dx <= 1 && dy >= -1 && dy <= 1 && (record.open_backward || record.shapes.back().count != 2)) {
      record.vertices.push_back(RecordVertex{x, y});
      ++record.shapes.back().count;
      record.open_x = x;
      record.open_y = y;
      return;
    }
  }
  record_new_point(record, x, y, color);
}
void record_circle(DrawRecord& record, double cx, double cy, double rx, double ry, int color);
void record_glyph(DrawRecord& record, int x, int y, int cell_width, int cell_height, unsigned char ch, int color);

// The shapes that show inside `area`, clipped to it, with coordinates
// relative to its top-left corner (what save_region keeps), with the plots
// they belong to.
DrawRecord record_of_area(const DrawRecord& record, RecordRect area);

// Paints `saved` back with its top-left corner at (x, y), first covering the
// rectangle it fills; colours are ANDed with `color_mask`. Its plots join the
// record's list after those already there.
void restore_record(DrawRecord& record, const DrawRecord& saved, int x, int y, int width, int height,
                    int color_mask);

}  // namespace zylo
