// SPDX-License-Identifier: MIT
// The record of drawn shapes beside the framebuffer.
#include "screen/draw_record.hpp"

#include "screen/circle_pixels.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zylo {

namespace {

// True when `shapes` more shapes of `vertices` vertices in all still fit the
// budget; a new shape ends the open polyline, which the caller may open again.
bool room_for(DrawRecord& record, std::size_t shapes, std::size_t vertices) {
  if (record.lost) return false;
  if (shapes > 0) record.open_color = -1;
  if (record.shapes.size() + shapes <= kMostRecordShapes && record.vertices.size() + vertices <= kMostRecordVertices)
    return true;
  lose_record(record);
  return false;
}

void open_polyline(DrawRecord& record, float x, float y, int color, bool backward = false) {
  record.open_color = color;
  record.open_x = x;
  record.open_y = y;
  record.open_backward = backward;
}

// The pixel a coordinate lit: the nearest (the drawing code keeps them within int).
int pixel_of(float v) { return static_cast<int>(round_to_pixel(v)); }

// Lines meet where they light the same pixel; the vertex kept is the first one's.
bool same_pixel(RecordVertex a, RecordVertex b) { return pixel_of(a.x) == pixel_of(b.x) && pixel_of(a.y) == pixel_of(b.y); }

// A new shape belongs to the plot being drawn, which notes its colour.
void push_shape(DrawRecord& record, RecordedShape shape) {
  shape.plot = record.drawing_plot;
  if (shape.plot != 0) {
    std::vector<std::uint8_t>& colours = record.plots[shape.plot - 1].colours;
    if (std::find(colours.begin(), colours.end(), shape.color) == colours.end()) colours.push_back(shape.color);
  }
  record.shapes.push_back(shape);
}

// Whether two points light the same or neighbouring pixels.
bool next_pixels(RecordVertex a, RecordVertex b) {
  return std::abs(pixel_of(a.x) - pixel_of(b.x)) <= 1 && std::abs(pixel_of(a.y) - pixel_of(b.y)) <= 1;
}

// The single line `line` as the start of a polyline running backward, open
// at the vertex its line was drawn from.
void run_backward(DrawRecord& record, RecordedShape& line) {
  std::swap(record.vertices[line.first], record.vertices[line.first + 1]);
  line.backward = true;
  const RecordVertex open = record.vertices[line.first + 1];
  open_polyline(record, open.x, open.y, line.color, true);
}

// The last shape when it is a polyline of `color` that new vertices may join.
RecordedShape* last_polyline(DrawRecord& record, int color) {
  if (record.shapes.empty() || record.lost) return nullptr;
  RecordedShape& last = record.shapes.back();
  if (last.kind != ShapeKind::polyline || last.color != color || last.clip != 0 || last.plot != record.drawing_plot ||
      last.first + last.count != record.vertices.size())
    return nullptr;
  return &last;
}

// The last shape when it is a single line drawn forward in `color` that new vertices may join.
RecordedShape* single_forward_line(DrawRecord& record, int color) {
  RecordedShape* last = last_polyline(record, color);
  return last && !last->backward && last->count == 2 ? last : nullptr;
}

// Whether each vertex lights a pixel next to the one before: such a polyline
// lights the same pixels drawn either way.
bool steps_to_next_pixels(const RecordVertex* vertices, std::uint32_t count) {
  for (std::uint32_t i = 1; i < count; ++i)
    if (!next_pixels(vertices[i - 1], vertices[i])) return false;
  return true;
}

// A line drawn back to the start of a polyline of one line, in its colour:
// the two run backward (a curve drawn from each sample back to the one
// before). A polyline of steps to next pixels turns as well when the line is
// drawn back to its end (a curve's first samples, set as points).
bool turn_backward(DrawRecord& record, RecordVertex from, RecordVertex to, int color) {
  RecordedShape* last = last_polyline(record, color);
  if (!last || last->backward || same_pixel(from, to)) return false;
  RecordVertex* vertices = &record.vertices[last->first];
  const bool to_start = last->count == 2 && same_pixel(vertices[0], to);
  if (!to_start && !(same_pixel(vertices[last->count - 1], to) && steps_to_next_pixels(vertices, last->count)))
    return false;
  if (!room_for(record, 0, 1)) return false;
  if (to_start) std::swap(vertices[0], vertices[1]);
  last->backward = true;
  record.vertices.push_back(from);
  ++last->count;
  open_polyline(record, from.x, from.y, color, true);
  return true;
}

// The open polyline a line from `from` in `color` continues, if any.
RecordedShape* joinable_polyline(DrawRecord& record, RecordVertex from, int color) {
  if (record.shapes.empty()) return nullptr;
  RecordedShape& last = record.shapes.back();
  if (last.kind != ShapeKind::polyline || last.color != color || last.clip != 0 || last.backward ||
      last.plot != record.drawing_plot)
    return nullptr;
  if (last.first + last.count != record.vertices.size() || !same_pixel(record.vertices.back(), from)) return nullptr;
  return &last;
}

RecordRect intersect(RecordRect a, RecordRect b) {
  const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const int x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  if (x1 <= x0 || y1 <= y0) return RecordRect{};
  return RecordRect{x0, y0, x1 - x0, y1 - y0};
}

// The pixels a shape may touch, as a rectangle.
RecordRect bounds_of(const DrawRecord& record, const RecordedShape& shape) {
  switch (shape.kind) {
    case ShapeKind::polyline: {
      if (shape.count == 0) return RecordRect{};
      // Rounding keeps the order, so the extremes' pixels are the extreme pixels.
      RecordVertex low = record.vertices[shape.first], high = low;
      for (std::uint32_t i = shape.first + 1; i < shape.first + shape.count; ++i) {
        const RecordVertex v = record.vertices[i];
        low.x = std::min(low.x, v.x), high.x = std::max(high.x, v.x);
        low.y = std::min(low.y, v.y), high.y = std::max(high.y, v.y);
      }
      const int x0 = pixel_of(low.x), y0 = pixel_of(low.y);
      return RecordRect{x0, y0, pixel_of(high.x) - x0 + 1, pixel_of(high.y) - y0 + 1};
    }
    case ShapeKind::circle: {
      const double x0 = std::floor(shape.x - shape.rx) - 1, y0 = std::floor(shape.y - shape.ry) - 1;
      const double x1 = std::ceil(shape.x + shape.rx) + 1, y1 = std::ceil(shape.y + shape.ry) + 1;
      auto to_int = [](double v) { return static_cast<int>(std::clamp(v, -1e9, 1e9)); };
      return RecordRect{to_int(x0), to_int(y0), to_int(x1 - x0 + 1), to_int(y1 - y0 + 1)};
    }
    case ShapeKind::glyph:
    case ShapeKind::cover: return RecordRect{int(shape.x), int(shape.y), int(shape.rx), int(shape.ry)};
  }
  return RecordRect{};
}

RecordRect clip_of(const DrawRecord& record, const RecordedShape& shape, RecordRect screen) {
  return shape.clip == 0 ? screen : record.clips[shape.clip - 1];
}

RecordRect moved(RecordRect r, int dx, int dy) { return RecordRect{r.x + dx, r.y + dy, r.width, r.height}; }

// Moves a shape by (dx, dy); its vertices are moved by whoever copies them.
void move_shape(RecordedShape& shape, int dx, int dy) {
  shape.x += static_cast<double>(dx);
  shape.y += static_cast<double>(dy);
}

// Where each plot of `from` is in `to`'s list, as RecordedShape::plot: the
// same plot when `to` lists it already (by id), else a copy appended, 0 when
// the list is full or `wanted` leaves it out.
std::vector<std::uint16_t> merge_plots(DrawRecord& to, const DrawRecord& from, const std::vector<bool>& wanted) {
  std::vector<std::uint16_t> index(from.plots.size() + 1, 0);
  for (size_t i = 0; i < from.plots.size(); ++i) {
    if (!wanted.empty() && !wanted[i]) continue;
    const RecordedPlot& plot = from.plots[i];
    auto same = std::find_if(to.plots.begin(), to.plots.end(), [&](const RecordedPlot& p) { return p.id == plot.id; });
    if (same == to.plots.end() && to.plots.size() < kMostRecordPlots) same = to.plots.insert(same, plot);
    if (same != to.plots.end()) index[i + 1] = static_cast<std::uint16_t>(same - to.plots.begin() + 1);
  }
  return index;
}

// Appends `shape` of `from` (with its vertices) to `to`, moved by (dx, dy),
// clipped to `clip` (in `to`'s coordinates) and with its colour masked.
void append_moved(DrawRecord& to, const DrawRecord& from, RecordedShape shape, int dx, int dy, RecordRect clip,
                  int color_mask, const std::vector<std::uint16_t>& plot_index) {
  move_shape(shape, dx, dy);
  shape.plot = plot_index[shape.plot];
  shape.color = static_cast<std::uint8_t>(shape.color & color_mask);
  if (to.clips.empty() || !(to.clips.back() == clip)) to.clips.push_back(clip);
  shape.clip = static_cast<std::uint16_t>(to.clips.size());
  if (shape.kind == ShapeKind::polyline) {
    const std::uint32_t first = static_cast<std::uint32_t>(to.vertices.size());
    for (std::uint32_t i = shape.first; i < shape.first + shape.count; ++i) {
      const RecordVertex v = from.vertices[i];
      to.vertices.push_back(RecordVertex{v.x + static_cast<float>(dx), v.y + static_cast<float>(dy)});
    }
    shape.first = first;
  }
  to.shapes.push_back(shape);
}

}  // namespace

void reset_record(DrawRecord& record) {
  record.shapes.clear();
  record.vertices.clear();
  record.clips.clear();
  record.plots.clear();
  record.drawing_plot = 0;
  record.lost = record.unwanted;
  record.open_color = -1;
}

void lose_record(DrawRecord& record) {
  DrawRecord emptied;  // gives the memory back
  emptied.plots = std::move(record.plots);
  emptied.drawing_plot = record.drawing_plot;
  emptied.next_plot_id = record.next_plot_id;
  emptied.unwanted = record.unwanted;
  emptied.lost = true;
  record = std::move(emptied);
}

void begin_recorded_plot(DrawRecord& record, std::string_view caption) {
  record.open_color = -1;  // a line of the plot never goes on from one before it
  record.drawing_plot = 0;
  if (record.unwanted || record.plots.size() >= kMostRecordPlots) return;
  record.plots.push_back(RecordedPlot{record.next_plot_id++, std::string(caption), {}});
  record.drawing_plot = static_cast<std::uint16_t>(record.plots.size());
}

void end_recorded_plot(DrawRecord& record) {
  record.open_color = -1;
  record.drawing_plot = 0;
}

void stop_recording(DrawRecord& record) {
  record.unwanted = true;
  lose_record(record);
}

void record_new_line(DrawRecord& record, float x1, float y1, float x2, float y2, int color, int width, int height) {
  if (record.lost) return;
  if (std::max(pixel_of(x1), pixel_of(x2)) < 0 || std::max(pixel_of(y1), pixel_of(y2)) < 0 ||
      std::min(pixel_of(x1), pixel_of(x2)) >= width || std::min(pixel_of(y1), pixel_of(y2)) >= height)
    return;  // nothing of it shows
  const RecordVertex from{x1, y1}, to{x2, y2};
  if (turn_backward(record, from, to, color)) return;
  if (RecordedShape* polyline = joinable_polyline(record, from, color)) {
    if (same_pixel(to, from) || !room_for(record, 0, 1)) return;
    record.vertices.push_back(to);
    ++polyline->count;
    open_polyline(record, x2, y2, color);
    return;
  }
  if (same_pixel(from, to)) return record_new_point(record, x1, y1, color);
  // A line back to a lone point (the first sample of a curve) takes it in.
  if (RecordedShape* point = last_polyline(record, color); point && point->count == 1 && same_pixel(record.vertices.back(), to)) {
    if (!room_for(record, 0, 1)) return;
    record.vertices.back() = from;
    record.vertices.push_back(to);
    point->count = 2;
    open_polyline(record, x2, y2, color);
    return;
  }
  if (!room_for(record, 1, 2)) return;
  RecordedShape shape;
  shape.kind = ShapeKind::polyline;
  shape.color = static_cast<std::uint8_t>(color);
  shape.first = static_cast<std::uint32_t>(record.vertices.size());
  shape.count = 2;
  record.vertices.push_back(from);
  record.vertices.push_back(to);
  push_shape(record, shape);
  open_polyline(record, x2, y2, color);
}

void record_new_point(DrawRecord& record, float x, float y, int color) {
  const RecordVertex point{x, y};
  if (RecordedShape* line = single_forward_line(record, color)) {
    const bool open = record.open_color == color;
    // The start of the line just drawn is lit already. A sample set as a point
    // after the line from it back to the one before is there exactly: the
    // curve goes on backward from it.
    if (const RecordVertex start = record.vertices[line->first]; same_pixel(start, point)) {
      if (open && start == point) run_backward(record, *line);
      return;
    }
    if (open && next_pixels(record.vertices.back(), point) && room_for(record, 0, 1)) {  // as record_point
      record.vertices.push_back(point);
      line->count = 3;
      open_polyline(record, x, y, color);
      return;
    }
  }
  if (!room_for(record, 1, 1)) return;
  RecordedShape shape;
  shape.kind = ShapeKind::polyline;
  shape.color = static_cast<std::uint8_t>(color);
  shape.first = static_cast<std::uint32_t>(record.vertices.size());
  shape.count = 1;
  record.vertices.push_back(RecordVertex{x, y});
  push_shape(record, shape);
  open_polyline(record, x, y, color);
}

void record_circle(DrawRecord& record, double cx, double cy, double rx, double ry, int color) {
  if (!room_for(record, 1, 0)) return;
  RecordedShape shape;
  shape.kind = ShapeKind::circle;
  shape.color = static_cast<std::uint8_t>(color);
  shape.x = static_cast<double>(cx);
  shape.y = static_cast<double>(cy);
  shape.rx = static_cast<double>(rx);
  shape.ry = static_cast<double>(ry);
  push_shape(record, shape);
}

void record_glyph(DrawRecord& record, int x, int y, int cell_width, int cell_height, unsigned char ch, int color) {
  if (!room_for(record, 1, 0)) return;
  RecordedShape shape;
  shape.kind = ShapeKind::glyph;
  shape.color = static_cast<std::uint8_t>(color);
  shape.glyph = ch;
  shape.x = static_cast<double>(x);
  shape.y = static_cast<double>(y);
  shape.rx = static_cast<double>(cell_width);
  shape.ry = static_cast<double>(cell_height);
  record.shapes.push_back(shape);
}

DrawRecord record_of_area(const DrawRecord& record, RecordRect area) {
  DrawRecord kept;
  if (record.lost) {
    kept.lost = true;
    kept.plots = record.plots;  // which shapes show is not known: the legend keeps them all
    return kept;
  }
  const RecordRect screen{std::numeric_limits<int>::min() / 2, std::numeric_limits<int>::min() / 2,
                          std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};
  auto clip_in_area = [&](const RecordedShape& shape) {
    const RecordRect clip = intersect(clip_of(record, shape, screen), area);
    return clip.empty() || intersect(bounds_of(record, shape), clip).empty() ? RecordRect{} : clip;
  };
  // The shapes in the area, found once: a curve's bounds take a pass over its vertices.
  struct InArea {
    const RecordedShape* shape;
    RecordRect clip;
  };
  std::vector<InArea> in_area;
  std::vector<bool> shown(record.plots.size(), false);
  for (const RecordedShape& shape : record.shapes) {
    const RecordRect clip = clip_in_area(shape);
    if (clip.empty()) continue;
    in_area.push_back({&shape, clip});
    if (shape.plot != 0) shown[shape.plot - 1] = true;
  }
  const std::vector<std::uint16_t> plot_index = merge_plots(kept, record, shown);
  for (const InArea& found : in_area)
    append_moved(kept, record, *found.shape, -area.x, -area.y, moved(found.clip, -area.x, -area.y), 0xFF, plot_index);
  if (kept.clips.size() >= std::numeric_limits<std::uint16_t>::max()) lose_record(kept);
  return kept;
}

void restore_record(DrawRecord& record, const DrawRecord& saved, int x, int y, int width, int height,
                    int color_mask) {
  const std::vector<std::uint16_t> plot_index = merge_plots(record, saved, {});
  if (record.lost) return;
  if (saved.lost) return lose_record(record);
  const RecordRect area{x, y, width, height};
  std::size_t vertices = 0;
  for (const RecordedShape& shape : saved.shapes)
    if (shape.kind == ShapeKind::polyline) vertices += shape.count;
  if (!room_for(record, saved.shapes.size() + 1, vertices) ||
      record.clips.size() + saved.shapes.size() >= std::numeric_limits<std::uint16_t>::max())
    return lose_record(record);
  RecordedShape cover;
  cover.kind = ShapeKind::cover;
  cover.x = static_cast<double>(x);
  cover.y = static_cast<double>(y);
  cover.rx = static_cast<double>(width);
  cover.ry = static_cast<double>(height);
  record.shapes.push_back(cover);
  const RecordRect everywhere{0, 0, width, height};
  for (const RecordedShape& shape : saved.shapes) {
    const RecordRect clip = moved(intersect(clip_of(saved, shape, everywhere), everywhere), x, y);
    append_moved(record, saved, shape, x, y, intersect(clip, area), color_mask, plot_index);
  }
}

}  // namespace zylo
