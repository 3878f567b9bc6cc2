// SPDX-License-Identifier: MIT
// The display's draw record as one vector drawing, on screen or for print.
#include "hosts/vector_picture.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "screen/circle_pixels.hpp"
#include "screen/modes.hpp"
#include "screen/render.hpp"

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
constexpr int kCellWidth = 8;

const TextMetrics& text_metrics(int cell_height) {
  for (const TextMetrics& metrics : kTextMetrics)
    if (metrics.cell_height == cell_height) return metrics;
  return kTextMetrics[0];
}

// The print's layout, in picture units (the display is kShownWidth wide).
constexpr double kPrintMargin = 64;
constexpr double kLegendGap = 36;       // between the display and the legend
constexpr double kLegendLine = 44;      // from one legend line to the next
constexpr double kLegendFontSize = 26;
constexpr double kLegendAdvance = 0.602 * kLegendFontSize;  // of the monospace font
constexpr double kLegendSample = 160;   // length of a line-style sample
constexpr double kLegendSampleGap = 12;  // between two samples of one plot
constexpr double kLegendTextAt = kLegendSample + 32;
constexpr size_t kLegendSamplesShown = 2;  // a surface's top and under side
constexpr std::uint32_t kLegendTextColour = 0x000000;

// Builds the drawing: maps display pixels to picture units and chooses how
// each shape is drawn for the rendition.
class Builder {
 public:
  Builder(const Screen& s, Rendition rendition) : s_(s), rendition_(rendition) {
    colours_ = picture_colours(s, rendition);
    const auto& palette = s.info.graphics ? s.palette : default_palette(0);
    for (int i = 0; i < 16; ++i) display_colours_[i] = palette[i];
    scale_x_ = double(kShownWidth) / s.info.width_px;
    scale_y_ = double(kShownHeight) / s.info.height_px;
    if (print()) {
      picture_.width = kShownWidth + 2 * kPrintMargin;
      picture_.width_mm = kPrintWidthMm;
      picture_.display = VectorRect{kPrintMargin, kPrintMargin, kShownWidth, kShownHeight};
      picture_.clips.push_back(picture_.display);  // lines beyond the display's edge do not show
    }
    picture_.background = colours_[0];
    const TextMetrics& metrics = text_metrics(s.info.cell_height_px);
    picture_.fonts.push_back(
        VectorFont{metrics.font_size, metrics.stretch * scale_x_, scale_y_, kCellWidth * scale_x_});
  }

  VectorPicture build() {
    if (!s_.info.graphics) put_text_screen();
    else if (s_.record.lost) put_framebuffer();
    else put_record();
    picture_.height = picture_.display.y + picture_.display.height;
    if (print()) {
      put_legend();
      picture_.height += kPrintMargin;
    }
    return std::move(picture_);
  }

 private:
  bool print() const { return rendition_ == Rendition::print; }
  double x_of(double px) const { return picture_.display.x + px * scale_x_; }
  double y_of(double px) const { return picture_.display.y + px * scale_y_; }
  double mm(double length) const { return length * picture_.width / kPrintWidthMm; }

  std::uint16_t stroke_index(const VectorStroke& stroke) {
    auto at = std::find(picture_.strokes.begin(), picture_.strokes.end(), stroke);
    if (at == picture_.strokes.end()) at = picture_.strokes.insert(at, stroke);
    return static_cast<std::uint16_t>(at - picture_.strokes.begin());
  }

  // On screen a line is as wide as a display pixel; in print its weight and
  // dashes are lengths on paper, by its part in the picture.
  VectorStroke stroke_of(int attribute, LineRole role) const {
    VectorStroke stroke;
    if (!print()) {
      stroke.colour = colours_[attribute & 15];
      stroke.width = (scale_x_ + scale_y_) / 2;
      return stroke;
    }
    stroke.colour = print_line_colour(display_colours_[attribute & 15], role);
    stroke.round = true;
    if (role == LineRole::frame) {
      stroke.width = mm(kPrintFrameWidthMm);
      return stroke;
    }
    stroke.width = mm(kPrintCurveWidthMm);
    const PrintLineStyle& style = print_line_style(attribute);
    stroke.dash_count = style.dash_count;
    for (int i = 0; i < style.dash_count; ++i) stroke.dash[i] = mm(style.dash_mm[i]);
    return stroke;
  }

  // The clip of a restored shape, in picture units and inside the display.
  std::uint16_t clip_of(const RecordedShape& shape) {
    if (shape.clip == 0) return print() ? 1 : 0;
    const RecordRect& r = s_.record.clips[shape.clip - 1];
    VectorRect clip{x_of(r.x), y_of(r.y), r.width * scale_x_, r.height * scale_y_};
    const double right = std::min(clip.x + clip.width, picture_.display.x + picture_.display.width);
    const double bottom = std::min(clip.y + clip.height, picture_.display.y + picture_.display.height);
    clip.x = std::max(clip.x, picture_.display.x), clip.y = std::max(clip.y, picture_.display.y);
    clip.width = std::max(0.0, right - clip.x), clip.height = std::max(0.0, bottom - clip.y);
    if (picture_.clips.empty() || !(picture_.clips.back() == clip)) picture_.clips.push_back(clip);
    return static_cast<std::uint16_t>(picture_.clips.size());
  }

  VectorItem& add(VectorKind kind, std::uint16_t clip = 0) {
    VectorItem& item = picture_.items.emplace_back();
    item.kind = kind;
    item.clip = clip;
    return item;
  }

  void add_rect(double x, double y, double width, double height, std::uint32_t colour, std::uint16_t clip = 0,
                std::uint16_t plot = 0) {
    VectorItem& item = add(VectorKind::rect, clip);
    item.x = x, item.y = y, item.width = width, item.height = height;
    item.colour = colour;
    item.plot = plot;
  }

  void add_text(double x, double baseline, std::uint16_t font, std::uint32_t colour, std::string_view text,
                VectorPart part = VectorPart::display, std::uint16_t clip = 0) {
    VectorItem& item = add(VectorKind::text, clip);
    item.part = part;
    item.style = font;
    item.colour = colour;
    item.x = x, item.y = baseline;
    item.first = static_cast<std::uint32_t>(picture_.text.size());
    item.count = static_cast<std::uint32_t>(text.size());
    picture_.text += text;
  }

  void put_polyline(const RecordedShape& shape) {
    const LineRole role = shape.plot ? LineRole::curve : LineRole::frame;
    const VectorStroke stroke = stroke_of(shape.color, role);
    const std::uint16_t clip = clip_of(shape);
    const RecordVertex* vertices = s_.record.vertices.data() + shape.first;
    if (shape.count == 1) {  // a point: the display pixel, or in print a dot as wide as the line
      const double x = x_of(round_to_pixel(vertices[0].x)), y = y_of(round_to_pixel(vertices[0].y));
      if (!print()) return add_rect(x, y, scale_x_, scale_y_, stroke.colour, clip, shape.plot);
      const double half = stroke.width / 2;
      return add_rect(x + scale_x_ / 2 - half, y + scale_y_ / 2 - half, stroke.width, stroke.width, stroke.colour,
                      clip, shape.plot);
    }
    VectorItem& item = add(VectorKind::polyline, clip);
    item.style = stroke_index(stroke);
    item.plot = shape.plot;
    item.first = static_cast<std::uint32_t>(picture_.points.size());
    item.count = shape.count;
    for (std::uint32_t i = 0; i < shape.count; ++i)
      picture_.points.push_back(VectorPoint{x_of(vertices[i].x + 0.5), y_of(vertices[i].y + 0.5)});
  }

  void put_circle(const RecordedShape& shape) {
    const LineRole role = shape.plot ? LineRole::curve : LineRole::frame;
    VectorItem& item = add(VectorKind::ellipse, clip_of(shape));
    item.style = stroke_index(stroke_of(shape.color, role));
    item.plot = shape.plot;
    item.x = x_of(shape.x + 0.5), item.y = y_of(shape.y + 0.5);
    item.width = shape.rx * scale_x_, item.height = shape.ry * scale_y_;
  }

  // Glyphs drawn one after the other along a row, in one colour, make one run.
  static bool continues_run(const RecordedShape& run_start, const RecordedShape& last, const RecordedShape& next) {
    return next.kind == ShapeKind::glyph && next.color == run_start.color && next.clip == run_start.clip &&
           next.y == run_start.y && next.ry == run_start.ry && next.x == last.x + last.rx;
  }

  // A run of text cells: their background covers what lay under them.
  size_t put_glyphs(size_t at) {
    const std::vector<RecordedShape>& shapes = s_.record.shapes;
    const RecordedShape& first = shapes[at];
    std::string chars(1, static_cast<char>(first.glyph));
    size_t next = at + 1;
    for (; next < shapes.size() && continues_run(first, shapes[next - 1], shapes[next]); ++next)
      chars += static_cast<char>(shapes[next].glyph);
    const std::uint16_t clip = clip_of(first);
    add_rect(x_of(first.x), y_of(first.y), first.rx * chars.size() * scale_x_, first.ry * scale_y_, colours_[0],
             clip);
    put_text_run(first.x, first.y, first.color, chars, clip);
    return next;
  }

  void put_text_run(double x, double y, int color, std::string_view chars, std::uint16_t clip = 0) {
    if (chars.find_first_not_of(std::string_view(" \0", 2)) == std::string_view::npos) return;
    const TextMetrics& metrics = text_metrics(s_.info.cell_height_px);
    add_text(x_of(x), y_of(y + metrics.baseline), 0, colours_[color & 15], chars, VectorPart::display, clip);
  }

  void put_record() {
    const std::vector<RecordedShape>& shapes = s_.record.shapes;
    for (size_t at = 0; at < shapes.size();) {
      const RecordedShape& shape = shapes[at];
      switch (shape.kind) {
        case ShapeKind::polyline: put_polyline(shape); break;
        case ShapeKind::circle: put_circle(shape); break;
        case ShapeKind::cover:
          add_rect(x_of(shape.x), y_of(shape.y), shape.rx * scale_x_, shape.ry * scale_y_, colours_[0],
                   clip_of(shape));
          break;
        case ShapeKind::glyph: at = put_glyphs(at); continue;
      }
      ++at;
    }
  }

  // A record that was lost: the framebuffer's lit pixels as rectangles, runs
  // of one colour along a row merged with the same run on the rows below.
  void put_framebuffer() {
    struct OpenRun {
      int x0, x1, y0, color;
    };
    std::vector<OpenRun> open, next;
    const int width = s_.info.width_px;
    const std::uint16_t clip = print() ? 1 : 0;
    auto put = [&](const OpenRun& r, int y) {
      add_rect(x_of(r.x0), y_of(r.y0), (r.x1 - r.x0) * scale_x_, (y - r.y0) * scale_y_, colours_[r.color & 15], clip);
    };
    for (int y = 0; y <= s_.info.height_px; ++y) {
      next.clear();
      size_t held = 0;
      for (int x = 0; y < s_.info.height_px && x < width;) {
        const int color = pixel_at(s_, x, y);
        int end = x + 1;
        while (end < width && pixel_at(s_, end, y) == color) ++end;
        if (color != 0) {
          while (held < open.size() && open[held].x0 < x) put(open[held++], y);
          const bool same =
              held < open.size() && open[held].x0 == x && open[held].x1 == end && open[held].color == color;
          next.push_back(same ? open[held++] : OpenRun{x, end, y, color});
        }
        x = end;
      }
      for (; held < open.size(); ++held) put(open[held], y);
      std::swap(open, next);
    }
  }

  // Text mode: cell backgrounds as rectangles, then the text in runs of one colour.
  void put_text_screen() {
    const int cell_height = s_.info.cell_height_px;
    for (int row = 1; row <= kTextRows; ++row) {
      const int y = (row - 1) * cell_height;
      for (int column = 1; column <= s_.info.columns;) {
        const int bg = cell_at(s_, row, column).bg & 7;
        int end = column + 1;
        while (end <= s_.info.columns && (cell_at(s_, row, end).bg & 7) == bg) ++end;
        if (bg != 0)
          add_rect(x_of((column - 1) * kCellWidth), y_of(y), (end - column) * kCellWidth * scale_x_,
                   cell_height * scale_y_, colours_[bg]);
        column = end;
      }
      for (int column = 1; column <= s_.info.columns;) {
        const int fg = cell_at(s_, row, column).fg & 15;
        std::string chars;
        int end = column;
        for (; end <= s_.info.columns && (cell_at(s_, row, end).fg & 15) == fg; ++end)
          chars += static_cast<char>(cell_at(s_, row, end).ch);
        put_text_run((column - 1) * kCellWidth, y, fg, chars);
        column = end;
      }
    }
  }

  // The legend under the display: one line per plot, in drawing order, with
  // a sample of its line style and its caption, wrapped where it is long.
  void put_legend() {
    if (s_.record.plots.empty()) return;
    picture_.fonts.push_back(VectorFont{kLegendFontSize, 1, 1, 0});
    const std::uint16_t font = static_cast<std::uint16_t>(picture_.fonts.size() - 1);
    const double left = picture_.display.x;
    const size_t columns =
        static_cast<size_t>((picture_.width - kPrintMargin - left - kLegendTextAt) / kLegendAdvance);
    double baseline = picture_.height + kLegendGap + kLegendFontSize;
    for (size_t i = 0; i < s_.record.plots.size(); ++i) {
      const RecordedPlot& plot = s_.record.plots[i];
      put_samples(plot, static_cast<std::uint16_t>(i + 1), left, baseline - kLegendFontSize * 0.35);
      for (const std::string& line : wrapped(plot.caption, columns)) {
        add_text(left + kLegendTextAt, baseline, font, kLegendTextColour, line, VectorPart::legend);
        baseline += kLegendLine;
      }
    }
    picture_.height = baseline - kLegendLine + kLegendFontSize * 0.4;
  }

  void put_samples(const RecordedPlot& plot, std::uint16_t number, double left, double y) {
    const size_t shown = std::min(plot.colours.size(), kLegendSamplesShown);
    if (shown == 0) return;
    const double length = (kLegendSample - kLegendSampleGap * double(shown - 1)) / double(shown);
    for (size_t k = 0; k < shown; ++k) {
      VectorItem& item = add(VectorKind::polyline);
      item.part = VectorPart::legend;
      item.style = stroke_index(stroke_of(plot.colours[k], LineRole::curve));
      item.plot = number;
      item.first = static_cast<std::uint32_t>(picture_.points.size());
      item.count = 2;
      const double x = left + double(k) * (length + kLegendSampleGap);
      const double inset = picture_.strokes[item.style].width / 2;  // round ends stay inside
      picture_.points.push_back(VectorPoint{x + inset, y});
      picture_.points.push_back(VectorPoint{x + length - inset, y});
    }
  }

  // `text` without its trailing spaces, in lines of at most `columns`
  // characters, broken after "; " or a space where there is one.
  static std::vector<std::string> wrapped(std::string_view text, size_t columns) {
    auto trim_end = [](std::string_view t) {
      while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
      return t;
    };
    text = trim_end(text);
    columns = std::max<size_t>(columns, 8);
    std::vector<std::string> lines;
    while (text.size() > columns) {
      size_t cut = columns;
      const size_t semicolon = text.rfind("; ", columns - 2);
      const size_t space = text.rfind(' ', columns);
      if (semicolon != std::string_view::npos && semicolon + 1 >= columns / 2) cut = semicolon + 1;
      else if (space != std::string_view::npos && space >= columns / 2) cut = space;
      lines.emplace_back(trim_end(text.substr(0, cut)));
      text.remove_prefix(cut);
      while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    }
    lines.emplace_back(text);
    return lines;
  }

  const Screen& s_;
  Rendition rendition_;
  std::array<std::uint32_t, 16> colours_{};
  std::array<int, 16> display_colours_{};
  double scale_x_ = 1, scale_y_ = 1;
  VectorPicture picture_;
};

}  // namespace

VectorPicture vector_picture(const Screen& s, Rendition rendition) { return Builder(s, rendition).build(); }

}  // namespace zylo
