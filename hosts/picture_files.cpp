// SPDX-License-Identifier: MIT
// Picture files of the emulated display.
#include "hosts/picture_files.hpp"

#include <png.h>
#include <zlib.h>

#include <bit>
#include <csetjmp>
#include <cstdio>
#include <cstring>

#include "hosts/print_raster.hpp"
#include "hosts/sharp_scale.hpp"
#include "hosts/svg_picture.hpp"

namespace zylo {

namespace {

// libpng's write callback: appends to the byte vector it was given. An
// allocation failure becomes a libpng error, so no C++ exception crosses libpng.
void append_png_bytes(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
  try {
    out->insert(out->end(), data, data + length);
  } catch (...) {
    png_error(png, "out of memory");
  }
}

// libpng must be given a flush function along with the write function: for a null one it falls
// back to its own, which would treat the vector as a FILE.
void ignore_png_flush(png_structp) {}

// The libpng calls, kept apart because they return through longjmp on error:
// everything with a destructor is owned by the caller.
// A palette PNG of 16 colours when `colours` is given, else 8-bit RGB rows.
bool encode_png_into(std::vector<std::uint8_t>& out, int width, int height, const png_color* colours,
                     png_bytep* rows) {
  // On failure `out` may already hold part of a file, so callers must drop it when this returns
  // false.
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  // Both structs exist before this point and their pointers don't change after it, so they still
  // have their values when an error jumps back here to free them.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, &out, append_png_bytes, ignore_png_flush);
  // Sixteen colours need four bits a pixel, and a picture of long runs of one
  // colour compresses as well by runs as by a full search, three times faster.
  if (colours) {
    // The header comes first because libpng checks the palette against the colour type and bit
    // depth set here.
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 4,
                 PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_strategy(png, Z_RLE);
    png_set_PLTE(png, info, colours, 16);
  } else {
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  }
  png_write_info(png, info);
  // Palette rows come packed four bits a pixel (pack_four_bits).
  png_write_image(png, rows);
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

char hex_digit(int value) { return "0123456789abcdef"[value & 15]; }

// Two pixels a byte, the first in the high half, as the PNG rows hold them.
// Packed here eight pixels at a time: libpng packs them one by one.
std::vector<std::uint8_t> pack_four_bits(const FrameView& frame, size_t row_bytes) {
  std::vector<std::uint8_t> packed(row_bytes * static_cast<size_t>(frame.height));
  const std::uint8_t* in = frame.pixels.data();
  for (int y = 0; y < frame.height; ++y) {
    std::uint8_t* out = packed.data() + row_bytes * static_cast<size_t>(y);
    int x = 0;
    for (; x + 8 <= frame.width; x += 8, out += 4) {
      std::uint64_t eight;
      // memcpy reads eight bytes from any address, aligned or not.
      std::memcpy(&eight, in + x, sizeof eight);  // pixel x in the low byte
      constexpr std::uint64_t kLowNibbles = 0x000F000F000F000Full;
      // Joins neighbours, the even pixel moving to the high half; the two lines after it close the
      // gaps. Pixels 1 to 8 give 0x0078005600340012, then 0x0000785600003412, then 0x78563412,
      // which is stored as the bytes 12 34 56 78.
      std::uint64_t pairs = ((eight & kLowNibbles) << 4) | ((eight >> 8) & kLowNibbles);
      pairs = (pairs | (pairs >> 8)) & 0x0000FFFF0000FFFFull;
      pairs = (pairs | (pairs >> 16)) & 0xFFFFFFFFull;
      const std::uint32_t four = static_cast<std::uint32_t>(pairs);
      std::memcpy(out, &four, sizeof four);
    }
    // The pixels left over when the width is no multiple of eight. With 11 pixels, the loop above
    // packs eight, this one packs two, and the last goes alone into the high half of the sixth
    // byte, its low half zero.
    for (; x + 1 < frame.width; x += 2) *out++ = static_cast<std::uint8_t>((in[x] & 15) << 4 | (in[x + 1] & 15));
    if (x < frame.width) *out = static_cast<std::uint8_t>((in[x] & 15) << 4);
    in += frame.width;
  }
  return packed;
}
static_assert(std::endian::native == std::endian::little, "pack_four_bits reads pixels as little-endian words");

}  // namespace

FrameView view_of(const IndexedFrame& frame) { return FrameView{frame.width, frame.height, frame.pixels}; }

std::vector<std::uint8_t> encode_png(const FrameView& frame, const std::array<std::uint32_t, 16>& colours) {
  // An empty or mis-sized frame gives an empty result, as a libpng failure does. pack_four_bits
  // reads width * height pixels unchecked, so this must come first; the cast makes the product in
  // size_t, where large sides don't overflow an int.
  if (frame.width <= 0 || frame.height <= 0 ||
      frame.pixels.size() != static_cast<size_t>(frame.width) * frame.height)
    return {};
  png_color palette[16];
  for (int i = 0; i < 16; ++i)
    palette[i] = png_color{static_cast<png_byte>(colours[i] >> 16), static_cast<png_byte>(colours[i] >> 8),
                           static_cast<png_byte>(colours[i])};
  // Rounded up, so that an odd last pixel has a byte: 641 pixels take 321 bytes.
  const size_t row_bytes = (static_cast<size_t>(frame.width) + 1) / 2;
  std::vector<std::uint8_t> packed = pack_four_bits(frame, row_bytes);
  std::vector<png_bytep> rows(static_cast<size_t>(frame.height));
  // The row pointers lead into `packed`, which must stay alive and unresized until encode_png_into
  // returns.
  for (int y = 0; y < frame.height; ++y) rows[y] = packed.data() + row_bytes * static_cast<size_t>(y);
  std::vector<std::uint8_t> out;
  if (!encode_png_into(out, frame.width, frame.height, palette, rows.data())) return {};
  return out;
}

std::vector<std::uint8_t> encode_rgb_png(const std::vector<std::uint32_t>& pixels, int width, int height) {
  // An empty pixel vector ends here too, so a raster that could not be drawn comes out as an empty
  // PNG.
  if (width <= 0 || height <= 0 || pixels.size() != static_cast<size_t>(width) * height) return {};
  std::vector<std::uint8_t> bytes(pixels.size() * 3);
  for (size_t i = 0; i < pixels.size(); ++i) {
    // Red first, as PNG wants it, whatever the machine's byte order: 0x12AB34 becomes 12 AB 34.
    bytes[3 * i] = static_cast<std::uint8_t>(pixels[i] >> 16);
    bytes[3 * i + 1] = static_cast<std::uint8_t>(pixels[i] >> 8);
    bytes[3 * i + 2] = static_cast<std::uint8_t>(pixels[i]);
  }
  std::vector<png_bytep> rows(static_cast<size_t>(height));
  for (int y = 0; y < height; ++y) rows[y] = bytes.data() + static_cast<size_t>(y) * width * 3;
  std::vector<std::uint8_t> out;
  // No palette given, which makes encode_png_into write 8-bit RGB; each row must then hold width *
  // 3 bytes.
  if (!encode_png_into(out, width, height, nullptr, rows.data())) return {};
  return out;
}

std::string pgm_header(const FrameView& frame) {
  return "P5\n" + std::to_string(frame.width) + " " + std::to_string(frame.height) + "\n255\n";
}

std::string encode_pgm(const IndexedFrame& frame) {
  std::string out = pgm_header(view_of(frame));
  out.append(frame.pixels.begin(), frame.pixels.end());
  return out;
}

std::string text_grid_file(const Screen& s) {
  std::string out;
  // One more than the columns for the line end; rows and columns of the screen count from 1.
  out.reserve(static_cast<size_t>(kTextRows) * (s.info.columns + 1));
  for (int row = 1; row <= kTextRows; ++row) out += text_row(s, row) + '\n';
  return out;
}

std::string attribute_grid_file(const Screen& s) {
  std::string out;
  out.reserve(static_cast<size_t>(kTextRows) * (2 * s.info.columns + 1));
  for (int row = 1; row <= kTextRows; ++row) {
    for (int column = 1; column <= s.info.columns; ++column) {
      const TextCell& cell = cell_at(s, row, column);
      out += hex_digit(cell.fg & 15);
      // hex_digit keeps only the low four bits, so each cell takes exactly two characters whatever
      // the background holds.
      out += hex_digit(s.info.graphics ? 0 : cell.bg);
    }
    out += '\n';
  }
  return out;
}

IndexedFrame picture_frame(const Screen& s) {
  RenderOptions options;
  options.blink_visible = true;
  options.show_cursor = false;
  return render_indexed(s, options);
}

FrameView picture_view(const Screen& s, IndexedFrame& rendered) {
  // `rendered` is left untouched here, and the view is good only as long as the screen's
  // framebuffer.
  if (s.info.graphics) return FrameView{s.info.width_px, s.info.height_px, s.framebuffer};
  rendered = picture_frame(s);
  return view_of(rendered);
}

namespace {

// A print is drawn from its vectors, at one pixel a picture unit, whatever the size asked.
std::vector<std::uint8_t> png_of(const Screen& s, const FrameView& frame, PngSize size, Rendition rendition) {
  // `frame` and `size` play no part in a print. If rasterize fails, its empty raster makes
  // encode_rgb_png return no bytes, which is how the failure reaches the caller.
  if (rendition == Rendition::print) {
    const RgbRaster raster = rasterize(vector_picture(s, Rendition::print));
    return encode_rgb_png(raster.pixels, raster.width, raster.height);
  }
  const std::array<std::uint32_t, 16> colours = picture_colours(s, rendition);
  if (size == PngSize::native) return encode_png(frame, colours);
  // shown_picture is given a frame that owns its pixels, so the view is copied first; the native
  // size above needs no copy.
  const IndexedFrame copy{frame.width, frame.height, {frame.pixels.begin(), frame.pixels.end()}};
  return encode_rgb_png(shown_picture(copy, colours), kShownWidth, kShownHeight);
}

}  // namespace

std::vector<std::uint8_t> picture_png(const Screen& s, PngSize size, Rendition rendition) {
  // Holds the text mode pixels that the view points to, so it has to live until png_of has
  // returned.
  IndexedFrame rendered;
  return png_of(s, picture_view(s, rendered), size, rendition);
}

std::vector<std::string_view> picture_extensions(const PictureOptions& options) {
  if (options.svg) return {"png", "svg", "pgm", "txt", "attr"};
  return {"png", "pgm", "txt", "attr"};
}

// Renders the frame once and uses it for both the PNG and the PGM. A PNG that fails sets
// `problem`, but the other files are still made. `problem` and `svg` are written only in their own
// cases, so pass a fresh `out`.
void encode_picture(const Screen& s, const PictureOptions& options, EncodedPicture& out) {
  const FrameView frame = picture_view(s, out.rendered);
  out.png = png_of(s, frame, options.png, options.rendition);
  if (out.png.empty()) out.problem = "cannot encode the picture as PNG";
  if (options.svg) out.svg = encode_svg(s, options.rendition);
  out.pgm_header = pgm_header(frame);
  // In text mode this points into out.rendered, so the pixels last only as long as that frame is
  // kept unchanged.
  out.pixels = frame.pixels;
  out.text_grid = text_grid_file(s);
  out.attribute_grid = attribute_grid_file(s);
}

namespace {

// A view without a copy: the text must outlive the span, so don't pass a temporary string.
std::span<const std::uint8_t> bytes_of(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace

// The result borrows from `picture`, which must stay alive and unchanged until the files are
// written.
std::vector<PictureFile> files_of(const EncodedPicture& picture, const PictureOptions& options) {
  std::vector<PictureFile> files;
  for (std::string_view extension : picture_extensions(options)) {
    PictureFile file{extension, {}, {}};
    if (extension == "png") file.head = picture.png;
    else if (extension == "svg") file.head = bytes_of(picture.svg);
    else if (extension == "pgm") file.head = bytes_of(picture.pgm_header), file.body = picture.pixels;
    else if (extension == "txt") file.head = bytes_of(picture.text_grid);
    else file.head = bytes_of(picture.attribute_grid);
    files.push_back(file);
  }
  return files;
}

}  // namespace zylo
