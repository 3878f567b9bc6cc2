// SPDX-License-Identifier: MIT
// Writing the display as SVG.
#include "hosts/svg_picture.hpp"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <string_view>
#include <vector>

#include "screen/circle_pixels.hpp"

namespace zylo {

namespace {

// Where text sits in its cell, in display pixels, for the cell heights of the
// fonts: the font size and the baseline below the cell's top. Chosen so the
// letters cover what the console font's glyphs cover.
struct TextMetrics {
  int cell_height;
  double font_size;
  double baseline;
  double stretch;  // widening of the letters, so they fill the cell as the console font does
};
constexpr TextMetrics kTextMetrics[] = {
    {14, 12.0, 11.0, 1.05},
    {8, 9.0, 6.8, 1.5},
};
constexpr const char* kFontFamily = "DejaVu Sans Mono, monospace";

const TextMetrics& text_metrics(int cell_height) {
  for (const TextMetrics& metrics : kTextMetrics)
    if (metrics.cell_height == cell_height) return metrics;
  return kTextMetrics[0];
}

class SvgWriter {
 public:
  explicit SvgWriter(const std::array<std::uint32_t, 16>& colours) : colours_(colours) {}
  std::string& out() { return out_; }

  // Appends printf-formatted text (short pieces: an element at most).
  __attribute__((format(printf, 2, 3))) void put(const char* format, ...) {
    char buffer[256];
    va_list args;
    va_start(args, format);
    const int length = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    if (length > 0) out_.append(buffer, static_cast<size_t>(std::min<int>(length, sizeof buffer - 1)));
  }
  void put(std::string_view text) { out_ += text; }

  // "#rrggbb" of an attribute.
  const char* colour(int attribute) {
    std::snprintf(colour_, sizeof colour_, "#%06x", static_cast<unsigned>(colours_[attribute & 15] & 0xFFFFFF));
    return colour_;
  }

 private:
  const std::array<std::uint32_t, 16>& colours_;
  std::string out_;
  char colour_[8]{};
};

// The characters of a text run, escaped for XML. Characters XML cannot hold
// (control codes) become spaces: their cell keeps its place on the grid.
void put_text_characters(SvgWriter& svg, const std::vector<unsigned char>& chars) {
  for (unsigned char ch : chars) {
    if (ch == '&') svg.put("&amp;");
    else if (ch == '<') svg.put("&lt;");
    else if (ch == '>') svg.put("&gt;");
    else if (ch < 32 || ch == 127) svg.put(" ");
    else if (ch >= 128) svg.put("&#x%02x;", static_cast<unsigned>(ch));  // Latin-1
    else svg.put(std::string_view(reinterpret_cast<const char*>(&ch), 1));
  }
}

bool all_blank(const std::vector<unsigned char>& chars) {
  for (unsigned char ch : chars)
    if (ch != ' ' && ch != 0) return false;
  return true;
}

// One row of text cells from column x (pixels), one cell `cell_width` wide each.
void put_text_run(SvgWriter& svg, int x, int y, int cell_width, int cell_height, int color,
                  const std::vector<unsigned char>& chars) {
  if (all_blank(chars)) return;
  const TextMetrics& metrics = text_metrics(cell_height);
  svg.put("<g fill=\"%s\" transform=\"scale(%.3f 1)\">", svg.colour(color), metrics.stretch);
  for (size_t i = 0; i < chars.size(); ++i) {
    if (chars[i] == ' ') continue;
    svg.put("<text x=\"%.2f\" y=\"%.1f\">", (x + static_cast<int>(i) * cell_width) / metrics.stretch,
            y + metrics.baseline);
    put_text_characters(svg, {chars[i]});
    svg.put("</text>");
  }
  svg.put("</g>\n");
}

void put_rect(SvgWriter& svg, int x, int y, int width, int height, int color) {
  svg.put("<rect x=\"%d\" y=\"%d\" width=\"%d\" height=\"%d\" fill=\"%s\"/>\n", x, y, width, height,
          svg.colour(color));
}

// The vertices of a polyline that follows the display's pixels: each
// segment is walked as the display draws it (Bresenham, both ends included)
// and a vertex is kept wherever the step changes, so a straight run of
// pixels is one straight piece and a staircase keeps its steps.
class PixelPath {
 public:
  explicit PixelPath(SvgWriter& svg) : svg_(svg) {}

  void line(RecordVertex from, RecordVertex to) {
    long x = from.x, y = from.y;
    const long x2 = to.x, y2 = to.y;
    const long dx = std::labs(x2 - x), dy = -std::labs(y2 - y);
    const long step_x = x < x2 ? 1 : -1, step_y = y < y2 ? 1 : -1;
    long error = dx + dy;
    visit(x, y);
    while (x != x2 || y != y2) {
      const long twice = 2 * error;
      if (twice >= dy) { error += dy; x += step_x; }
      if (twice <= dx) { error += dx; y += step_y; }
      visit(x, y);
    }
  }

  void finish() {
    if (count_ > 0) put(last_x_, last_y_);
  }

  // A pixel of the path: the previous one becomes a vertex if the step turns there.
  void visit(long x, long y) {
    if (count_ > 0 && x == last_x_ && y == last_y_) return;
    const long step_x = x - last_x_, step_y = y - last_y_;
    if (count_ == 0) put(x, y);
    else if (count_ > 1 && (step_x != step_x_ || step_y != step_y_)) put(last_x_, last_y_);
    if (count_ > 0) step_x_ = step_x, step_y_ = step_y;
    last_x_ = x, last_y_ = y;
    ++count_;
  }

 private:
  // The first vertex absolute (pixel centres), the others as steps from
  // the one before: a path of small numbers.
  void put(long x, long y) {
    if (written_) svg_.put(" %ld %ld", x - put_x_, y - put_y_);
    else svg_.put("M%ld.5 %ld.5l", x, y);
    put_x_ = x, put_y_ = y;
    written_ = true;
  }

  SvgWriter& svg_;
  long last_x_ = 0, last_y_ = 0, step_x_ = 0, step_y_ = 0;
  long put_x_ = 0, put_y_ = 0;
  long count_ = 0;
  bool written_ = false;
};

void put_polyline(SvgWriter& svg, const DrawRecord& record, const RecordedShape& shape) {
  const std::uint32_t first = shape.first, last = shape.first + shape.count - 1;
  if (shape.count == 1) return put_rect(svg, record.vertices[first].x, record.vertices[first].y, 1, 1, shape.color);
  svg.put("<path stroke=\"%s\" d=\"", svg.colour(shape.color));
  PixelPath path(svg);
  // Each line walked the way the display drew it; a backward polyline from its end.
  if (shape.backward) {
    for (std::uint32_t i = last; i > first; --i) path.line(record.vertices[i], record.vertices[i - 1]);
  } else {
    for (std::uint32_t i = first; i < last; ++i) path.line(record.vertices[i], record.vertices[i + 1]);
  }
  path.finish();
  svg.put("\"/>\n");
}

struct Pixel {
  long x, y;
  bool operator==(const Pixel&) const = default;
};

bool adjacent(Pixel a, Pixel b) { return std::labs(a.x - b.x) <= 1 && std::labs(a.y - b.y) <= 1; }

// An ellipse through the pixels the display drew for it, in order around the
// centre: one closed path, or one open path per arc where the screen cut it.
void put_circle(SvgWriter& svg, const Screen& s, const RecordedShape& shape) {
  std::vector<Pixel> pixels;
  for_each_circle_pixel(shape.x, shape.y, shape.rx, shape.ry, s.info.width_px, s.info.height_px,
                        [&](long x, long y) { pixels.push_back(Pixel{x, y}); });
  auto angle = [&](Pixel p) {
    return std::atan2((p.y - shape.y) / std::max(shape.ry, 0.5), (p.x - shape.x) / std::max(shape.rx, 0.5));
  };
  std::sort(pixels.begin(), pixels.end(), [&](Pixel a, Pixel b) { return angle(a) < angle(b); });
  pixels.erase(std::unique(pixels.begin(), pixels.end()), pixels.end());
  if (pixels.empty()) return;
  // Start where the outline has a gap, so an arc is never split at the seam.
  size_t start = 0;
  for (size_t i = 0; i < pixels.size(); ++i)
    if (!adjacent(pixels[i], pixels[(i + pixels.size() - 1) % pixels.size()])) start = i;
  std::rotate(pixels.begin(), pixels.begin() + start, pixels.end());
  const bool closed = adjacent(pixels.front(), pixels.back()) && pixels.size() > 2;
  for (size_t i = 0; i < pixels.size();) {
    svg.put("<path stroke=\"%s\" d=\"", svg.colour(shape.color));
    PixelPath path(svg);
    path.visit(pixels[i].x, pixels[i].y);
    for (++i; i < pixels.size() && adjacent(pixels[i - 1], pixels[i]); ++i) path.visit(pixels[i].x, pixels[i].y);
    path.finish();
    svg.put(closed ? "z\"/>\n" : "\"/>\n");
  }
}

// Glyphs drawn one after the other along a row, in one colour, make one run.
bool continues_run(const RecordedShape& run_start, const RecordedShape& last, const RecordedShape& next) {
  return next.kind == ShapeKind::glyph && next.color == run_start.color && next.clip == run_start.clip &&
         next.y == run_start.y && next.ry == run_start.ry && next.x == last.x + last.rx;
}

// Writes shapes[at] and the glyphs that continue its run; returns the index after them.
size_t put_shape(SvgWriter& svg, const Screen& s, const DrawRecord& record, size_t at) {
  const RecordedShape& shape = record.shapes[at];
  switch (shape.kind) {
    case ShapeKind::polyline: put_polyline(svg, record, shape); break;
    case ShapeKind::circle: put_circle(svg, s, shape); break;
    case ShapeKind::cover: put_rect(svg, int(shape.x), int(shape.y), int(shape.rx), int(shape.ry), 0); break;
    case ShapeKind::glyph: {
      std::vector<unsigned char> chars{shape.glyph};
      size_t next = at + 1;
      for (; next < record.shapes.size() && continues_run(shape, record.shapes[next - 1], record.shapes[next]); ++next)
        chars.push_back(record.shapes[next].glyph);
      const int cell_width = int(shape.rx), cell_height = int(shape.ry);
      put_rect(svg, int(shape.x), int(shape.y), cell_width * static_cast<int>(chars.size()), cell_height, 0);
      put_text_run(svg, int(shape.x), int(shape.y), cell_width, cell_height, shape.color, chars);
      return next;
    }
  }
  return at + 1;
}

void put_clip_paths(SvgWriter& svg, const DrawRecord& record) {
  if (record.clips.empty()) return;
  svg.put("<defs>\n");
  for (size_t i = 0; i < record.clips.size(); ++i) {
    const RecordRect& clip = record.clips[i];
    svg.put("<clipPath id=\"c%zu\"><rect x=\"%d\" y=\"%d\" width=\"%d\" height=\"%d\"/></clipPath>\n", i + 1,
            clip.x, clip.y, clip.width, clip.height);
  }
  svg.put("</defs>\n");
}

// Every shape in order; shapes clipped alike are grouped under their clip.
void put_record(SvgWriter& svg, const Screen& s, const DrawRecord& record) {
  put_clip_paths(svg, record);
  int open_clip = 0;
  for (size_t at = 0; at < record.shapes.size();) {
    const int clip = record.shapes[at].clip;
    if (clip != open_clip) {
      if (open_clip) svg.put("</g>\n");
      if (clip) svg.put("<g clip-path=\"url(#c%d)\">\n", clip);
      open_clip = clip;
    }
    at = put_shape(svg, s, record, at);
  }
  if (open_clip) svg.put("</g>\n");
}

// A record that was lost: the framebuffer's lit pixels as rectangles, runs of
// one colour along a row merged with the same run on the rows below.
void put_framebuffer(SvgWriter& svg, const Screen& s) {
  struct OpenRun {
    int x0, x1, y0, color;
  };
  std::vector<OpenRun> open, next;
  const int width = s.info.width_px;
  for (int y = 0; y <= s.info.height_px; ++y) {
    next.clear();
    size_t held = 0;
    for (int x = 0; y < s.info.height_px && x < width;) {
      const int color = pixel_at(s, x, y);
      int end = x + 1;
      while (end < width && pixel_at(s, end, y) == color) ++end;
      if (color != 0) {
        while (held < open.size() && open[held].x0 < x) {
          const OpenRun& r = open[held++];
          put_rect(svg, r.x0, r.y0, r.x1 - r.x0, y - r.y0, r.color);
        }
        const bool same = held < open.size() && open[held].x0 == x && open[held].x1 == end && open[held].color == color;
        next.push_back(same ? open[held++] : OpenRun{x, end, y, color});
      }
      x = end;
    }
    for (; held < open.size(); ++held) put_rect(svg, open[held].x0, open[held].y0, open[held].x1 - open[held].x0,
                                                y - open[held].y0, open[held].color);
    std::swap(open, next);
  }
}

// Text mode: cell backgrounds as rectangles, then the text in runs of one colour.
void put_text_screen(SvgWriter& svg, const Screen& s) {
  const int cell_height = s.info.cell_height_px, cell_width = 8;
  for (int row = 1; row <= kTextRows; ++row) {
    const int y = (row - 1) * cell_height;
    for (int column = 1; column <= s.info.columns;) {
      const int bg = cell_at(s, row, column).bg & 7;
      int end = column + 1;
      while (end <= s.info.columns && (cell_at(s, row, end).bg & 7) == bg) ++end;
      if (bg != 0) put_rect(svg, (column - 1) * cell_width, y, (end - column) * cell_width, cell_height, bg);
      column = end;
    }
    for (int column = 1; column <= s.info.columns;) {
      const int fg = cell_at(s, row, column).fg & 15;
      std::vector<unsigned char> chars;
      int end = column;
      for (; end <= s.info.columns && (cell_at(s, row, end).fg & 15) == fg; ++end) chars.push_back(cell_at(s, row, end).ch);
      put_text_run(svg, (column - 1) * cell_width, y, cell_width, cell_height, fg, chars);
      column = end;
    }
  }
}

}  // namespace

std::string encode_svg(const Screen& s, const std::array<std::uint32_t, 16>& colours) {
  SvgWriter svg(colours);
  svg.put("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
  svg.put("<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"%d\" height=\"%d\" "
          "viewBox=\"0 0 %d %d\">\n",
          kShownWidth, kShownHeight, kShownWidth, kShownHeight);
  svg.put("<rect width=\"%d\" height=\"%d\" fill=\"%s\"/>\n", kShownWidth, kShownHeight, svg.colour(0));
  const TextMetrics& metrics = text_metrics(s.info.cell_height_px);
  svg.put("<g transform=\"scale(%.6f %.6f)\" fill=\"none\" stroke-width=\"1\" stroke-linecap=\"square\" "
          "stroke-linejoin=\"round\" font-family=\"%s\" font-size=\"%.1f\" font-weight=\"bold\" "
          "xml:space=\"preserve\">\n",
          double(kShownWidth) / s.info.width_px, double(kShownHeight) / s.info.height_px, kFontFamily,
          metrics.font_size);
  if (!s.info.graphics) put_text_screen(svg, s);
  else if (s.record.lost) put_framebuffer(svg, s);
  else put_record(svg, s, s.record);
  svg.put("</g>\n</svg>\n");
  return std::move(svg.out());
}

}  // namespace zylo
