// SPDX-License-Identifier: MIT
// Rasterizing the vector drawing with cairo.
#include "hosts/print_raster.hpp"

#include <cairo.h>

#include <cmath>
#include <memory>
#include <string>
#include <string_view>

namespace zylo {

namespace {

struct SurfaceFree {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextFree {
  void operator()(cairo_t* context) const { cairo_destroy(context); }
};

void set_colour(cairo_t* cr, std::uint32_t rgb) {
  // cairo takes each part from 0 to 1: 0xFF8000 becomes 1, about 0.502 and 0.
  cairo_set_source_rgb(cr, ((rgb >> 16) & 255) / 255.0, ((rgb >> 8) & 255) / 255.0, (rgb & 255) / 255.0);
}

// Clip numbers count from 1, and 0 means no clip, so clip 1 is picture.clips[0].
void clip_to(cairo_t* cr, const VectorPicture& picture, std::uint16_t clip) {
  // cairo_clip narrows the clip already in force, so without this reset each new clip would be cut
  // by the one before.
  cairo_reset_clip(cr);
  if (clip == 0) return;
  const VectorRect& r = picture.clips[clip - 1];
  cairo_rectangle(cr, r.x, r.y, r.width, r.height);
  cairo_clip(cr);
}

// Strokes the path the caller has built and clears it. Every setting is made anew because cairo
// keeps them from one stroke to the next; a dash count of 0 gives a solid line.
void stroke_with(cairo_t* cr, const VectorStroke& stroke) {
  set_colour(cr, stroke.colour);
  cairo_set_line_width(cr, stroke.width);
  cairo_set_line_cap(cr, stroke.round ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_SQUARE);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_dash(cr, stroke.dash.data(), stroke.dash_count, 0);
  cairo_stroke(cr);
}

// Latin-1 letters as the UTF-8 that cairo takes; control codes as spaces, as in the SVG.
std::string utf8_of(std::string_view latin1) {
  std::string out;
  for (unsigned char ch : latin1) {
    if (ch < 32 || ch == 127) out += ' ';
    else if (ch < 128) out += static_cast<char>(ch);
    else {
      // Two bytes for each letter from 128 up: 0xE9 becomes C3 A9. Text must therefore be split
      // into letters before this, as draw_text does.
      out += static_cast<char>(0xC0 | (ch >> 6));
      out += static_cast<char>(0x80 | (ch & 0x3F));
    }
  }
  return out;
}

void show_letters(cairo_t* cr, const VectorFont& font, double x, double y, std::string_view text) {
  cairo_save(cr);
  cairo_scale(cr, font.scale_x, font.scale_y);
  // The position is divided by the scale because cairo multiplies it again: x 100 at scale 2 is
  // given as 50 and lands on 100. Neither scale may be zero.
  cairo_move_to(cr, x / font.scale_x, y / font.scale_y);
  cairo_show_text(cr, utf8_of(text).c_str());
  cairo_restore(cr);
}

void draw_text(cairo_t* cr, const VectorPicture& picture, const VectorItem& item) {
  const VectorFont& font = picture.fonts[item.style];
  const std::string_view text(picture.text.data() + item.first, item.count);
  set_colour(cr, item.colour);
  cairo_set_font_size(cr, font.size);
  // Without a cell width the text goes out in one piece, spaced by the font. With one, each letter
  // is placed by its index: from x 10 with cells of 8, the third starts at 26, even if those
  // before it were skipped as blank.
  if (font.cell == 0) return show_letters(cr, font, item.x, item.y, text);
  for (size_t i = 0; i < text.size(); ++i)
    if (text[i] != ' ' && text[i] != '\0')
      show_letters(cr, font, item.x + double(i) * font.cell, item.y, text.substr(i, 1));
}

void draw_item(cairo_t* cr, const VectorPicture& picture, const VectorItem& item) {
  switch (item.kind) {
    case VectorKind::rect:
      set_colour(cr, item.colour);
      cairo_rectangle(cr, item.x, item.y, item.width, item.height);
      cairo_fill(cr);
      break;
    case VectorKind::polyline:
      for (std::uint32_t i = 0; i < item.count; ++i) {
        const VectorPoint& point = picture.points[item.first + i];
        if (i == 0) cairo_move_to(cr, point.x, point.y);
        else cairo_line_to(cr, point.x, point.y);
      }
      stroke_with(cr, picture.strokes[item.style]);
      break;
    case VectorKind::ellipse:
      // A scale of zero would put the context into an error state, and cairo would then draw
      // nothing more of the picture.
      if (item.width <= 0 || item.height <= 0) break;
      cairo_save(cr);  // the ellipse is made under a scale, the line drawn without it
      cairo_translate(cr, item.x, item.y);
      // The circle below has radius 1, so width and height act as radii: 5 and 3 give an ellipse
      // 10 across and 6 high.
      cairo_scale(cr, item.width, item.height);
      // Text drawn earlier leaves a current point behind, and cairo_arc would draw a line from it
      // to the start of the ellipse.
      cairo_new_sub_path(cr);
      cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
      cairo_restore(cr);
      stroke_with(cr, picture.strokes[item.style]);
      break;
    case VectorKind::text: draw_text(cr, picture, item); break;
  }
}

}  // namespace

RgbRaster rasterize(const VectorPicture& picture) {
  RgbRaster raster;
  // Rounded up so that a part of a unit at the edge still gets a pixel: 639.2 becomes 640.
  const int width = static_cast<int>(std::ceil(picture.width)), height = static_cast<int>(std::ceil(picture.height));
  std::unique_ptr<cairo_surface_t, SurfaceFree> surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height));
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return raster;
  // Declared after the surface, so it is destroyed before it.
  std::unique_ptr<cairo_t, ContextFree> context(cairo_create(surface.get()));
  cairo_t* cr = context.get();
  set_colour(cr, picture.background);
  cairo_paint(cr);
  cairo_select_font_face(cr, kVectorFontFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  std::uint16_t clip = 0;
  for (const VectorItem& item : picture.items) {
    // A new context has no clip, which matches the starting 0. The clip is set only where it
    // changes: items with clips 0, 2, 2, 0 cause two calls.
    if (item.clip != clip) clip_to(cr, picture, clip = item.clip);
    draw_item(cr, picture, item);
  }
  cairo_surface_flush(surface.get());
  // cairo errors stick to the context, so this one test covers all the drawing above; the raster
  // returned is still empty.
  if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) return raster;
  const unsigned char* data = cairo_image_surface_get_data(surface.get());
  const int stride = cairo_image_surface_get_stride(surface.get());
  raster.width = width;
  raster.height = height;
  raster.pixels.resize(static_cast<size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    // Rows are stepped by the stride, which may be more than width * 4. In RGB24 a pixel is a
    // 32-bit word whose top byte is unused, hence the mask.
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int x = 0; x < width; ++x) raster.pixels[static_cast<size_t>(y) * width + x] = row[x] & 0xFFFFFF;
  }
  return raster;
}

}  // namespace zylo
