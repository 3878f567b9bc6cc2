// SPDX-License-Identifier: MIT
#pragma once
// Pictures of the emulated display as files: what a user sees (PNG), the
// attribute numbers behind it (PGM), the character grid and its attributes
// (text). The encoders return bytes so tests and front ends can use them
// without touching the file system.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "screen/print_colours.hpp"
#include "screen/render.hpp"
#include "screen/screen.hpp"

namespace zylo {

// Pixels of a picture, one attribute number (0-15) per byte, row by row,
// wherever they are kept.
struct FrameView {
  int width = 0;
  int height = 0;
  std::span<const std::uint8_t> pixels;
};
FrameView view_of(const IndexedFrame& frame);

// Indexed PNG at the frame's size: pixel values are the attribute numbers,
// the PNG palette their colours (0xRRGGBB). Empty only if libpng failed.
std::vector<std::uint8_t> encode_png(const FrameView& frame, const std::array<std::uint32_t, 16>& colours);
inline std::vector<std::uint8_t> encode_png(const IndexedFrame& frame,
                                            const std::array<std::uint32_t, 16>& colours) {
  return encode_png(view_of(frame), colours);
}

// RGB PNG of 0xRRGGBB pixels, `width` by `height`. Empty only if libpng failed.
std::vector<std::uint8_t> encode_rgb_png(const std::vector<std::uint32_t>& pixels, int width, int height);

// Binary PGM (P5, maxval 255), one byte per pixel: the attribute number.
// The file is the header followed by the frame's pixels as they are.
std::string pgm_header(const FrameView& frame);
std::string encode_pgm(const IndexedFrame& frame);

// 25 lines of exactly `columns` characters each, trailing spaces kept.
std::string text_grid_file(const Screen& s);

// 25 lines, per cell two lower-case hex digits: the foreground attribute
// without its blink bit, then the background (0 in graphics modes).
std::string attribute_grid_file(const Screen& s);

// The frame a picture file shows: blinking text in its visible phase, no cursor,
// so the same display always gives the same files.
IndexedFrame picture_frame(const Screen& s);

// The same pixels without a copy where there is nothing to render: the
// framebuffer itself in graphics modes; in text mode the cells are rendered
// into `rendered`, which must outlive the view.
FrameView picture_view(const Screen& s, IndexedFrame& rendered);

enum class PngSize { native, shown };

// Which pictures to write, and how (zylometra-snap's --png, --svg and --print).
struct PictureOptions {
  PngSize png = PngSize::native;
  bool svg = false;
  Rendition rendition = Rendition::screen;
};

// NAME.png as the options ask: native size in palette colours, or as shown;
// a print is rasterized from the print's vectors at its own size.
std::vector<std::uint8_t> picture_png(const Screen& s, PngSize size, Rendition rendition);

// The files of a picture, NAME.png, NAME.svg (when asked), NAME.pgm, NAME.txt
// and NAME.attr: their extensions in the order they are written.
std::vector<std::string_view> picture_extensions(const PictureOptions& options);

// A picture's files as bytes, ready to be written. The PGM's pixels are the
// screen's own framebuffer in graphics modes (no copy), so the screen must
// not change while they are used.
struct EncodedPicture {
  std::string problem;  // "" unless a file could not be made
  std::vector<std::uint8_t> png;
  std::string svg;  // only when asked for
  std::string pgm_header;
  std::span<const std::uint8_t> pixels;  // the PGM's body
  IndexedFrame rendered;                 // text mode: the cells as pixels
  std::string text_grid;
  std::string attribute_grid;
};
void encode_picture(const Screen& s, const PictureOptions& options, EncodedPicture& out);

// One file of a picture: a head and a body (empty but for the PGM), which
// point into the EncodedPicture.
struct PictureFile {
  std::string_view extension;  // "png"
  std::span<const std::uint8_t> head;
  std::span<const std::uint8_t> body;
  std::uint64_t size() const { return head.size() + body.size(); }
};
// In the order of picture_extensions.
std::vector<PictureFile> files_of(const EncodedPicture& picture, const PictureOptions& options);

}  // namespace zylo
