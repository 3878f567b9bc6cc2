// SPDX-License-Identifier: MIT
// Writing the vector drawing as SVG.
#include "hosts/svg_picture.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>

namespace zylo {

namespace {

// Writes the document in one pass, appending to out_. Attributes that neighbouring items share go
// on a <g> around them, so group_ and part_ remember what is open and decide when a tag must be
// closed.
class SvgWriter {
 public:
  explicit SvgWriter(const VectorPicture& picture) : picture_(picture) {}

  std::string write() {
    put_header();
    for (const VectorItem& item : picture_.items) put_item(item);
    close_group();
    close_part();
    out_ += "</g>\n</svg>\n";
    // Moves the text out, so one writer makes one document.
    return std::move(out_);
  }

 private:
  void put(std::string_view text) { out_ += text; }

  // A length or coordinate: at most two decimals, none when it is whole.
  void number(double value) {
    // Rounding comes first so that a tiny negative is caught by the test for zero: -0.004 rounds
    // to -0, which equals 0, and is written "0" instead of "-0".
    const double rounded = std::round(value * 100) / 100;
    char buffer[48];
    const int length = std::snprintf(buffer, sizeof buffer, "%.2f", rounded == 0 ? 0.0 : rounded);
    // snprintf returns the length it wanted, which can exceed the buffer, or a negative number on
    // failure; the clamp keeps the view inside the buffer.
    std::string_view text(buffer, static_cast<size_t>(std::clamp(length, 0, int(sizeof buffer) - 1)));
    while (!text.empty() && text.back() == '0') text.remove_suffix(1);
    // The point stops the trimming of zeros: "12.50" becomes "12.5", and "100.00" becomes "100."
    // and here "100".
    if (!text.empty() && text.back() == '.') text.remove_suffix(1);
    out_ += text;
  }

  void attribute(const char* name, double value) {
    out_ += ' ';
    out_ += name;
    out_ += "=\"";
    number(value);
    out_ += '"';
  }

  void colour(const char* name, std::uint32_t rgb) {
    char buffer[40];
    // The mask leaves 24 bits, so the colour is exactly six hex digits.
    std::snprintf(buffer, sizeof buffer, " %s=\"#%06x\"", name, static_cast<unsigned>(rgb & 0xFFFFFF));
    out_ += buffer;
  }

  void put_header() {
    put("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\"");
    if (picture_.width_mm > 0) {
      out_ += " width=\"";
      number(picture_.width_mm);
      out_ += "mm\" height=\"";
      // Keeps the picture's proportions: 800 by 600 units at 160 mm wide gives 160 * 600 / 800 =
      // 120 mm. The width must not be 0.
      number(picture_.width_mm * picture_.height / picture_.width);
      out_ += "mm\"";
    } else {
      attribute("width", picture_.width);
      attribute("height", picture_.height);
    }
    // The view box is in picture units, so item coordinates are written the same way whether the
    // size is in millimetres or not.
    put(" viewBox=\"0 0 ");
    number(picture_.width);
    put(" ");
    number(picture_.height);
    put("\">\n");
    put_clip_paths();
    put("<rect");
    attribute("width", picture_.width);
    attribute("height", picture_.height);
    colour("fill", picture_.background);
    // SVG fills shapes black by default, so "none" here keeps open polylines and circles as
    // outlines; rectangles and text set their own fill.
    put("/>\n<g fill=\"none\" font-family=\"");
    put(kVectorFontFamily);
    put(", monospace\" font-weight=\"bold\" xml:space=\"preserve\">\n");
  }

  void put_clip_paths() {
    if (picture_.clips.empty()) return;
    put("<defs>\n");
    for (size_t i = 0; i < picture_.clips.size(); ++i) {
      const VectorRect& clip = picture_.clips[i];
      // Ids count from 1 because clip 0 in an item means no clip: an item with clip 3 refers to
      // "c3", which is clips[2].
      put("<clipPath id=\"c" + std::to_string(i + 1) + "\"><rect");
      attribute("x", clip.x);
      attribute("y", clip.y);
      attribute("width", clip.width);
      attribute("height", clip.height);
      put("/></clipPath>\n");
    }
    put("</defs>\n");
  }

  // Items are written in groups: the part, then the clip, then the stroke
  // and the plot their lines share.
  struct Group {
    bool open = false;
    bool nested = false;  // a clip outside a transformed group: clips are in the user space of their group
    VectorKind kind = VectorKind::rect;
    std::uint16_t style = 0, clip = 0, plot = 0;
    std::uint32_t colour = 0;
  };

  void close_group() {
    // A nested group opened two elements, so it needs two end tags.
    if (group_.open) put(group_.nested ? "</g></g>\n" : "</g>\n");
    group_.open = false;
  }

  void close_part() {
    close_group();
    if (part_open_) put("</g>\n");
    part_open_ = false;
  }

  void open_part(const VectorItem& item) {
    // The display part has no element of its own, so it counts as current without part_open_ being
    // set.
    if (item.part == part_ && (part_open_ || item.part == VectorPart::display)) return;
    // Must come before part_ changes and the new tag is written, so that groups of the old part
    // end inside it.
    close_part();
    part_ = item.part;
    if (part_ == VectorPart::legend) {
      put("<g id=\"legend\">\n");
      part_open_ = true;
    }
  }

  bool stroked(VectorKind kind) { return kind == VectorKind::polyline || kind == VectorKind::ellipse; }

  void open_group(const VectorItem& item) {
    open_part(item);
    // Polylines and ellipses may share a group, since both take everything but their geometry from
    // the stroke. Text needs the same font and colour, while rectangles carry their own fill and
    // may differ in colour.
    const bool same_stroke = stroked(item.kind) && stroked(group_.kind) && item.style == group_.style;
    const bool same_text = item.kind == VectorKind::text && group_.kind == VectorKind::text &&
                           item.style == group_.style && item.colour == group_.colour;
    const bool same_rect = item.kind == VectorKind::rect && group_.kind == VectorKind::rect;
    if (group_.open && item.clip == group_.clip && item.plot == group_.plot && (same_stroke || same_text || same_rect))
      return;
    close_group();
    const bool text = item.kind == VectorKind::text;
    // A clip path is measured in the user space of the element that refers to it. The font's scale
    // on that same element would scale the clip too, so clipped text gets the clip on an outer <g>
    // and the scale on an inner one.
    group_ = Group{true, text && item.clip, item.kind, item.style, item.clip, item.plot, item.colour};
    put("<g");
    if (picture_.width_mm > 0 && !text)
      put(item.plot ? " class=\"plot-" + std::to_string(item.plot) + "\"" : std::string(" class=\"frame\""));
    if (item.clip) put(" clip-path=\"url(#c" + std::to_string(item.clip) + ")\"");
    if (group_.nested) put("><g");
    if (stroked(item.kind)) put_stroke(picture_.strokes[item.style]);
    if (item.kind == VectorKind::text) put_font(picture_.fonts[item.style], item.colour);
    put(">\n");
  }

  void put_stroke(const VectorStroke& stroke) {
    colour("stroke", stroke.colour);
    attribute("stroke-width", stroke.width);
    // Square ends reach half a line width past the end points. As points lie at pixel centres, a
    // horizontal or vertical screen line covers its end pixels fully.
    put(stroke.round ? " stroke-linecap=\"round\" stroke-linejoin=\"round\""
                     : " stroke-linecap=\"square\" stroke-linejoin=\"round\"");
    if (stroke.dash_count == 0) return;
    put(" stroke-dasharray=\"");
    for (int i = 0; i < stroke.dash_count; ++i) {
      if (i) put(" ");
      number(stroke.dash[i]);
    }
    put("\"");
  }

  void put_font(const VectorFont& font, std::uint32_t rgb) {
    colour("fill", rgb);
    attribute("font-size", font.size);
    if (font.scale_x != 1 || font.scale_y != 1) {
      char buffer[64];
      // Six decimals, not the two of number(): the scale multiplies whole coordinates, so an error
      // of 0.005 at 600 would move a letter by 3 units.
      std::snprintf(buffer, sizeof buffer, " transform=\"scale(%.6f %.6f)\"", font.scale_x, font.scale_y);
      put(buffer);
    }
  }

  void put_item(const VectorItem& item) {
    // Comes before the element, because the stroke, font and clip it relies on are written on the
    // group.
    open_group(item);
    switch (item.kind) {
      case VectorKind::rect:
        put("<rect");
        attribute("x", item.x);
        attribute("y", item.y);
        attribute("width", item.width);
        attribute("height", item.height);
        colour("fill", item.colour);
        put("/>\n");
        break;
      case VectorKind::polyline: put_polyline(item); break;
      case VectorKind::ellipse:
        // For ellipses width and height hold the radii. Radii closer than half of the last written
        // decimal, such as 30 and 30.004, count as equal and make a circle.
        if (std::fabs(item.width - item.height) < 0.005) {
          put("<circle");
          attribute("cx", item.x);
          attribute("cy", item.y);
          attribute("r", item.width);
        } else {
          put("<ellipse");
          attribute("cx", item.x);
          attribute("cy", item.y);
          attribute("rx", item.width);
          attribute("ry", item.height);
        }
        put("/>\n");
        break;
      case VectorKind::text: put_text(item); break;
    }
  }

  void put_polyline(const VectorItem& item) {
    put("<polyline points=\"");
    for (std::uint32_t i = 0; i < item.count; ++i) {
      // All polylines share one points array; `first` and `count` pick out this item's stretch.
      const VectorPoint& point = picture_.points[item.first + i];
      if (i) put(" ");
      number(point.x);
      put(",");
      number(point.y);
    }
    put("\"/>\n");
  }

  // A character escaped for XML. Characters XML cannot hold (control codes)
  // become spaces: their cell keeps its place on the grid.
  void put_character(unsigned char ch) {
    if (ch == '&') put("&amp;");
    else if (ch == '<') put("&lt;");
    else if (ch == '>') put("&gt;");
    else if (ch < 32 || ch == 127) put(" ");
    else if (ch >= 128) {  // Latin-1
      char buffer[12];
      // Latin-1 codes equal the Unicode code points, so 0xE9 becomes "&#xe9;" and the document
      // stays plain ASCII here, valid under its UTF-8 header.
      std::snprintf(buffer, sizeof buffer, "&#x%02x;", static_cast<unsigned>(ch));
      put(buffer);
    } else out_ += static_cast<char>(ch);
  }

  // Letters on the cell grid one element each; a run of a font without cells
  // (the legend) as one line of text.
  void put_text(const VectorItem& item) {
    const VectorFont& font = picture_.fonts[item.style];
    const std::string_view text(picture_.text.data() + item.first, item.count);
    if (font.cell == 0) {
      put("<text");
      // The group's transform multiplies the position as well as the letters, so it is divided out
      // first: x 100 at scale 1.25 is written as 80 and lands on 100 again.
      attribute("x", item.x / font.scale_x);
      attribute("y", item.y / font.scale_y);
      put(">");
      for (unsigned char ch : text) put_character(ch);
      put("</text>\n");
      return;
    }
    for (size_t i = 0; i < text.size(); ++i) {
      // Blank cells write nothing, yet `i` still counts them, so the letters after them keep their
      // columns.
      if (text[i] == ' ' || text[i] == '\0') continue;
      put("<text");
      // Placing each letter by itself keeps the grid whatever the advance of the viewer's font.
      // With x 100, cells 10 wide and scale 1.25, the letter at i = 3 is written at 130 / 1.25 =
      // 104, which shows at 130.
      attribute("x", (item.x + double(i) * font.cell) / font.scale_x);
      attribute("y", item.y / font.scale_y);
      put(">");
      // The cast matters where char is signed: 0xE9 would otherwise be negative when widened.
      put_character(static_cast<unsigned char>(text[i]));
      put("</text>");
    }
    put("\n");
  }

  // Held by reference, so the picture must outlive the writer.
  const VectorPicture& picture_;
  std::string out_;
  Group group_;
  VectorPart part_ = VectorPart::display;
  bool part_open_ = false;
};

}  // namespace

// The writer is a temporary that lasts until write() has returned, well within the life of
// `picture`.
std::string encode_svg(const VectorPicture& picture) { return SvgWriter(picture).write(); }

}  // namespace zylo
