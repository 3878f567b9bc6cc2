// Picture files of the emulated display.
#include "hosts/picture_files.hpp"

#include <png.h>
#include <zlib.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>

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

void ignore_png_flush(png_structp) {}

// The libpng calls, kept apart because they return through longjmp on error:
// everything with a destructor is owned by the caller.
// A palette PNG of 16 colours when `colours` is given, else 8-bit RGB rows.
bool encode_png_into(std::vector<std::uint8_t>& out, int width, int height, const png_color* colours,
                     png_bytep* rows) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, &out, append_png_bytes, ignore_png_flush);
  // Sixteen colours need four bits a pixel, and a picture of long runs of one
  // colour compresses as well by runs as by a full search, three times faster.
  if (colours) {
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 4,
                 PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_strategy(png, Z_RLE);
    png_set_PLTE(png, info, colours, 16);
  } else {
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  }
  png_write_info(png, info);
  if (colours) png_set_packing(png);  // rows hold one attribute (0-15) per byte
  png_write_image(png, rows);
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

char hex_digit(int value) { return "0123456789abcdef"[value & 15]; }

// Writes the bytes to the file; "" or what went wrong.
std::string write_file(const std::filesystem::path& path, const void* data, size_t size) {
  std::FILE* file = std::fopen(path.string().c_str(), "wb");
  if (!file) return "cannot write " + path.string() + ": " + std::strerror(errno);
  const bool written = std::fwrite(data, 1, size, file) == size;
  const int write_errno = errno;
  const bool closed = std::fclose(file) == 0;
  if (!written || !closed)
    return "cannot write " + path.string() + ": " + std::strerror(written ? errno : write_errno);
  return "";
}

std::string write_file(const std::filesystem::path& path, std::string_view text) {
  return write_file(path, text.data(), text.size());
}

}  // namespace

std::vector<std::uint8_t> encode_png(const IndexedFrame& frame, const std::array<std::uint32_t, 16>& colours) {
  if (frame.width <= 0 || frame.height <= 0 ||
      frame.pixels.size() != static_cast<size_t>(frame.width) * frame.height)
    return {};
  png_color palette[16];
  for (int i = 0; i < 16; ++i)
    palette[i] = png_color{static_cast<png_byte>(colours[i] >> 16), static_cast<png_byte>(colours[i] >> 8),
                           static_cast<png_byte>(colours[i])};
  // libpng wants non-const row pointers; it only reads them.
  std::vector<png_bytep> rows(static_cast<size_t>(frame.height));
  auto* pixels = const_cast<std::uint8_t*>(frame.pixels.data());
  for (int y = 0; y < frame.height; ++y) rows[y] = pixels + static_cast<size_t>(y) * frame.width;
  std::vector<std::uint8_t> out;
  if (!encode_png_into(out, frame.width, frame.height, palette, rows.data())) return {};
  return out;
}

std::vector<std::uint8_t> encode_rgb_png(const std::vector<std::uint32_t>& pixels, int width, int height) {
  if (width <= 0 || height <= 0 || pixels.size() != static_cast<size_t>(width) * height) return {};
  std::vector<std::uint8_t> bytes(pixels.size() * 3);
  for (size_t i = 0; i < pixels.size(); ++i) {
    bytes[3 * i] = static_cast<std::uint8_t>(pixels[i] >> 16);
    bytes[3 * i + 1] = static_cast<std::uint8_t>(pixels[i] >> 8);
    bytes[3 * i + 2] = static_cast<std::uint8_t>(pixels[i]);
  }
  std::vector<png_bytep> rows(static_cast<size_t>(height));
  for (int y = 0; y < height; ++y) rows[y] = bytes.data() + static_cast<size_t>(y) * width * 3;
  std::vector<std::uint8_t> out;
  if (!encode_png_into(out, width, height, nullptr, rows.data())) return {};
  return out;
}

std::string encode_pgm(const IndexedFrame& frame) {
  std::string out = "P5\n" + std::to_string(frame.width) + " " + std::to_string(frame.height) + "\n255\n";
  out.append(frame.pixels.begin(), frame.pixels.end());
  return out;
}

std::string text_grid_file(const Screen& s) {
  std::string out;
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

std::vector<std::uint8_t> picture_png(const Screen& s, PngSize size, Rendition rendition) {
  const IndexedFrame frame = picture_frame(s);
  const std::array<std::uint32_t, 16> colours = picture_colours(s, rendition);
  if (size == PngSize::native) return encode_png(frame, colours);
  return encode_rgb_png(shown_picture(frame, colours), kShownWidth, kShownHeight);
}

std::string write_picture_files(const Screen& s, const std::filesystem::path& dir, std::string_view name,
                                const PictureOptions& options) {
  const IndexedFrame frame = picture_frame(s);
  const std::vector<std::uint8_t> png = picture_png(s, options.png, options.rendition);
  if (png.empty()) return "cannot encode the picture " + std::string(name) + ".png";
  const std::string base(name);
  std::string error = write_file(dir / (base + ".png"), png.data(), png.size());
  if (error.empty() && options.svg)
    error = write_file(dir / (base + ".svg"), encode_svg(s, picture_colours(s, options.rendition)));
  if (error.empty()) error = write_file(dir / (base + ".pgm"), encode_pgm(frame));
  if (error.empty()) error = write_file(dir / (base + ".txt"), text_grid_file(s));
  if (error.empty()) error = write_file(dir / (base + ".attr"), attribute_grid_file(s));
  return error;
}

}  // namespace zylo
