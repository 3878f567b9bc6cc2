// SPDX-License-Identifier: MIT
#include "hosts/picture_files.hpp"
#include "screen/draw.hpp"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include <unistd.h>

namespace zylo {
namespace {

// Draws small screens with known contents and checks the files made from them: a text grid, an
// attribute grid, a PGM and a PNG. The two grids come straight from the Screen and are split into
// rows here. The pictures go through picture_frame first, and a PNG also needs the palette of the
// same screen. PNG bytes are decoded again with libpng, so the tests compare the colours a viewer
// would show.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A text screen: "Hi " in 14 on 1 at the top left, a blinking "*" in 12 on 4 at row 25 column 80.
Screen text_fixture() {
  // Rows and columns count from 1, so the "*" at 25, 80 is in the last cell, found below as
  // character 79 of lines[24]. Its colour 16 + 12 is 28, where the 16 is the blink bit.
  Screen s;
  set_screen_mode(s, 0);
  set_color(s, 14, 1);
  print_text(s, "Hi ");
  locate(s, 25, 80);
  set_color(s, 16 + 12, 4);
  print_text(s, "*");
  return s;
}

TEST(PictureFiles, TextGridKeepsEveryColumn) {
  const std::vector<std::string> lines = lines_of(text_grid_file(text_fixture()));
  ASSERT_EQ(lines.size(), 25u);
  // Rows keep their trailing spaces: "Hi" is followed by 78 of them to fill 80 columns.
  for (const std::string& line : lines) EXPECT_EQ(line.size(), 80u);
  EXPECT_EQ(lines[0], "Hi" + std::string(78, ' '));
  EXPECT_EQ(lines[24], std::string(79, ' ') + "*");
}

TEST(PictureFiles, AttributesDropTheBlinkBit) {
  const std::string text = attribute_grid_file(text_fixture());
  const std::vector<std::string> lines = lines_of(text);
  ASSERT_EQ(lines.size(), 25u);
  // A row is 80 cells of two hex digits and a line end, 161 bytes. The total shows that the last
  // row has its line end too.
  EXPECT_EQ(text.size(), 25u * 161u);
  for (const std::string& line : lines) EXPECT_EQ(line.size(), 160u);
  // The foreground digit comes first, so 14 on 1 is "e1".
  EXPECT_EQ(lines[0].substr(0, 8), "e1e1e170");  // "Hi " then an untouched cell, 7 on 0
  EXPECT_EQ(lines[24].substr(158), "c4");       // 28 = blinking 12: the blink bit is dropped
}

TEST(PictureFiles, GraphicsModesHaveBackgroundZeroAndTheirOwnColumns) {
  Screen s;
  set_screen_mode(s, 1);
  set_color(s, 3, 2);
  print_text(s, "AB");
  const std::vector<std::string> text = lines_of(text_grid_file(s));
  const std::vector<std::string> attributes = lines_of(attribute_grid_file(s));
  ASSERT_EQ(text.size(), 25u);
  ASSERT_EQ(attributes.size(), 25u);
  // This mode has 40 columns: two letters and 38 spaces, or 80 hex digits in the attribute grid.
  EXPECT_EQ(text[0], "AB" + std::string(38, ' '));
  EXPECT_EQ(attributes[0].size(), 80u);
  EXPECT_EQ(attributes[0].substr(0, 6), "303030");
}

TEST(PictureFiles, PgmHoldsTheAttributeNumbers) {
  Screen s;
  set_screen_mode(s, 9, 1);
  // The two points are in opposite corners, so they must be the first and the last byte after the
  // header.
  draw_point(s, 0, 0, 5);
  draw_point(s, 639, 349, 15);
  const std::string pgm = encode_pgm(picture_frame(s));
  const std::string header = "P5\n640 350\n255\n";
  // One byte a pixel follows the 15 bytes of header, 224015 bytes in all.
  ASSERT_EQ(pgm.size(), header.size() + 640u * 350u);
  EXPECT_EQ(pgm.substr(0, header.size()), header);
  EXPECT_EQ(pgm[header.size()], 5);
  EXPECT_EQ(pgm.back(), 15);
  EXPECT_EQ(pgm[header.size() + 1], 0);
}

TEST(PictureFiles, TextModePictureShowsBlinkingTextAndNoCursor) {
  const Screen s = text_fixture();
  const IndexedFrame frame = picture_frame(s);
  ASSERT_EQ(frame.width, 640);
  ASSERT_EQ(frame.height, 350);
  // The cell of the blinking "*" holds foreground pixels (12), not only background (4).
  bool has_foreground = false;
  // A cell is 8 by 14 pixels here, so the last one starts at x = 632, y = 336 and runs to the
  // corner of the picture.
  for (int y = 24 * 14; y < 350; ++y)
    for (int x = 79 * 8; x < 640; ++x) has_foreground |= frame.pixels[y * 640 + x] == 12;
  EXPECT_TRUE(has_foreground);
  EXPECT_EQ(picture_frame(s).pixels, render_indexed(s, RenderOptions{true, false}).pixels);
}

// Decodes a PNG from memory with libpng's simplified reader.
struct DecodedPng {
  png_uint_32 width = 0, height = 0;
  std::vector<png_byte> rgb;
};
DecodedPng decode(const std::vector<std::uint8_t>& bytes) {
  png_image image{};
  // libpng wants the version set and the rest zero before it reads.
  image.version = PNG_IMAGE_VERSION;
  DecodedPng out;
  // On a failure the width and height stay 0, so the size checks in the tests stop before any
  // pixel is looked up.
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return out;
  // The format must be set before the size is asked for, because PNG_IMAGE_SIZE depends on it. RGB
  // makes libpng turn palette numbers into three bytes a pixel.
  image.format = PNG_FORMAT_RGB;
  out.rgb.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, out.rgb.data(), 0, nullptr)) return out;
  out.width = image.width;
  out.height = image.height;
  return out;
}

TEST(PictureFiles, PngShowsThePaletteColours) {
  Screen s;
  set_screen_mode(s, 2);
  draw_point(s, 3, 0, 1);
  const std::vector<std::uint8_t> bytes = encode_png(picture_frame(s), frame_palette(s));
  const DecodedPng png = decode(bytes);
  ASSERT_EQ(png.width, 640u);
  ASSERT_EQ(png.height, 200u);
  const auto colours = frame_palette(s);
  auto rgb_at = [&](int x, int y) {
    // Rows are packed without gaps, so pixel (3, 0) starts at byte 9. The three bytes are joined
    // as 0xRRGGBB to compare with a palette entry.
    const png_byte* p = &png.rgb[(static_cast<size_t>(y) * png.width + x) * 3];
    return (std::uint32_t(p[0]) << 16) | (std::uint32_t(p[1]) << 8) | p[2];
  };
  EXPECT_EQ(rgb_at(3, 0), colours[1]);
  EXPECT_EQ(rgb_at(2, 0), colours[0]);
}

TEST(PictureFiles, PngFollowsAChangedPalette) {
  Screen s;
  set_screen_mode(s, 9, 1);
  set_palette(s, 2, 36);  // rgbRGB 100100: dim red and bright red
  draw_point(s, 0, 0, 2);
  // The palette is read after the change, and the point uses the changed number 2. With both red
  // bits set, it must come out as full red.
  const DecodedPng png = decode(encode_png(picture_frame(s), frame_palette(s)));
  ASSERT_EQ(png.width, 640u);
  EXPECT_EQ(png.rgb[0], 0xFF);
  EXPECT_EQ(png.rgb[1], 0x00);
  EXPECT_EQ(png.rgb[2], 0x00);
}

}  // namespace
}  // namespace zylo
