// SPDX-License-Identifier: MIT
// The SVG document itself: its frame, text that XML must escape, and the
// pixels standing in for a lost record. How it renders is held against the
// PNG pictures in tests/tools/svg_match_test.cpp.
#include "hosts/svg_picture.hpp"

#include <gtest/gtest.h>

#include "screen/print_colours.hpp"
#include "screen/draw.hpp"

namespace zylo {
namespace {

int count(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(SvgPicture, OneBackgroundAndShapesInThePictureColours) {
  Screen s;
  set_screen_mode(s, 9, 1);
  draw_line(s, 0, 0, 10, 0, 14);
  const std::string svg = encode_svg(s, picture_colours(s, Rendition::print));
  EXPECT_EQ(svg.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
                      "version=\"1.1\" width=\"1280\" height=\"960\" viewBox=\"0 0 1280 960\">",
                      0),
            0u);
  EXPECT_NE(svg.find("<rect width=\"1280\" height=\"960\" fill=\"#ffffff\"/>"), std::string::npos);
  EXPECT_NE(svg.find("scale(2.000000 2.742857)"), std::string::npos);
  EXPECT_NE(svg.find("<path stroke=\"#7a7a24\" d=\"M0.5 0.5l 10 0\"/>"), std::string::npos);
  EXPECT_EQ(svg.substr(svg.size() - 12), "</g>\n</svg>\n");
}

TEST(SvgPicture, TextIsEscapedAndKeepsItsCells) {
  Screen s;
  set_screen_mode(s, 9, 1);
  locate(s, 1, 1);
  print_text(s, "a<b & c>\xe9");
  const std::string svg = encode_svg(s, picture_colours(s, Rendition::screen));
  for (const char* letter : {">a<", ">&lt;<", ">b<", ">&amp;<", ">c<", ">&gt;<", ">&#xe9;<"})
    EXPECT_EQ(count(svg, letter), 1) << letter;
  EXPECT_EQ(count(svg, "<text "), 7) << "one element per letter, none for the spaces";
  EXPECT_NE(svg.find("<rect x=\"0\" y=\"0\" width=\"72\" height=\"14\" fill=\"#000000\"/>"), std::string::npos)
      << "the cells' background covers what lay under them";
}

TEST(SvgPicture, TextModeGivesCellBackgroundsAndText) {
  Screen s;
  set_color(s, 14, 1);
  print_text(s, "Hi");
  const std::string svg = encode_svg(s, picture_colours(s, Rendition::screen));
  EXPECT_NE(svg.find("<rect x=\"0\" y=\"0\" width=\"16\" height=\"14\" fill=\"#0000aa\"/>"), std::string::npos);
  EXPECT_NE(svg.find("fill=\"#ffff55\""), std::string::npos);
  EXPECT_EQ(count(svg, "<text "), 2);
}

TEST(SvgPicture, ALostRecordIsWrittenAsTheFramebuffersPixels) {
  Screen s;
  set_screen_mode(s, 1);
  lose_record(s.record);
  draw_line(s, 10, 10, 19, 10, 3);  // ten pixels on three rows: one rectangle
  draw_line(s, 10, 11, 19, 11, 3);
  draw_line(s, 10, 12, 19, 12, 3);
  draw_point(s, 30, 30, 2);
  const std::string svg = encode_svg(s, picture_colours(s, Rendition::screen));
  EXPECT_EQ(count(svg, "<path"), 0);
  EXPECT_EQ(count(svg, "<rect x="), 2);
  EXPECT_NE(svg.find("<rect x=\"10\" y=\"10\" width=\"10\" height=\"3\""), std::string::npos);
  EXPECT_NE(svg.find("<rect x=\"30\" y=\"30\" width=\"1\" height=\"1\""), std::string::npos);
}

}  // namespace
}  // namespace zylo
