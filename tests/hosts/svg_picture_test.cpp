// SPDX-License-Identifier: MIT
// The SVG document itself: true vector shapes, text that XML must escape, the
// pixels standing in for a lost record, the print's size and parts. How it
// renders is held against the PNG pictures in svg_match_test.cpp and
// print_picture_test.cpp.
#include "hosts/svg_picture.hpp"

#include <gtest/gtest.h>

#include <cstdio>

#include "support/rendered_svg.hpp"

#include "screen/draw.hpp"
#include "screen/print_colours.hpp"

namespace zylo {
namespace {

// The search resumes one character after each match's start, so overlapping matches count too:
// "aa" is found twice in "aaa". An empty `part` would match at every position.
int count(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

using testing::polylines_of;

// A vertex is written as "x,y" with a space before the next, so the commas count the vertices.
int vertices_of(const std::string& points) { return count(points, ",") ; }

Screen ega_screen() {
  Screen s;
  set_screen_mode(s, 9, 1);
  return s;
}

TEST(SvgPicture, OneBackgroundAndALineAsOneSegmentBetweenItsEnds) {
  Screen s = ega_screen();
  draw_line(s, 0, 0, 10, 0, 14);
  draw_line(s, 100, 10, 400, 200, 14);
  const std::string svg = encode_svg(s, Rendition::screen);
  // `rfind` with position 0 can match only at the very start, so this checks a prefix without
  // scanning the document.
  EXPECT_EQ(svg.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
                      "version=\"1.1\" width=\"1280\" height=\"960\" viewBox=\"0 0 1280 960\">",
                      0),
            0u);
  EXPECT_NE(svg.find("<rect width=\"1280\" height=\"960\" fill=\"#000000\"/>"), std::string::npos);
  // Pixel centres mapped to the 4:3 picture: 2 units across, 960/350 down.
  const std::vector<std::string> lines = polylines_of(svg);
  ASSERT_EQ(lines.size(), 2u);
  // Half a pixel is added before scaling: x 10 gives 10.5 * 2 = 21, and y 0 gives 0.5 * 960/350 =
  // 1.37.
  EXPECT_EQ(lines[0], "1,1.37 21,1.37");
  EXPECT_EQ(lines[1], "201,28.8 801,549.94") << "a slanted line is one straight segment, not a staircase";
  EXPECT_NE(svg.find("stroke=\"#ffff55\""), std::string::npos);
  EXPECT_EQ(svg.substr(svg.size() - 12), "</g>\n</svg>\n");
}

TEST(SvgPicture, ACurveIsOnePolylineThroughItsSamplePoints) {
  Screen s = ega_screen();
  // As the plotters draw: each new sample joined back to the one before, and set as a point.
  double previous_x = 0, previous_y = 100;
  // The first sample has nothing to join back to, so it is set as a point alone.
  draw_point(s, previous_x, previous_y, 11);
  for (int i = 1; i <= 40; ++i) {
    const double x = i * 10, y = 100 + 50 * std::sin(i / 6.0);
    // The line runs from the new sample back to the old one, so it is its second end that meets
    // the curve so far; the pieces must still be joined into one polyline.
    draw_line(s, x, y, previous_x, previous_y, 11);
    draw_point(s, x, y, 11);
    previous_x = x, previous_y = y;
  }
  const std::string svg = encode_svg(s, Rendition::screen);
  const std::vector<std::string> lines = polylines_of(svg);
  ASSERT_EQ(lines.size(), 1u) << svg;
  // The starting sample and the 40 from the loop.
  EXPECT_EQ(vertices_of(lines[0]), 41);
  // The one rectangle allowed is the background; a point left on its own would add another.
  EXPECT_EQ(count(svg, "<rect"), 1) << "no point stands apart from its curve";
}

TEST(SvgPicture, CirclesAreEllipsesAndPointsSmallSquares) {
  Screen s = ega_screen();
  draw_circle(s, 320, 160, 100, 8, 0.82);
  draw_point(s, 30, 30, 2);
  const std::string svg = encode_svg(s, Rendition::screen);
  // The centre takes the half pixel, (320 + 0.5) * 2 = 641, but the radii are only scaled: 100 * 2
  // = 200 across and 100 * 0.82 * 960/350 = 224.91 down.
  EXPECT_NE(svg.find("<ellipse cx=\"641\" cy=\"440.23\" rx=\"200\" ry=\"224.91\"/>"), std::string::npos) << svg;
  // A point fills its whole pixel, so it starts at the pixel's corner with no half added: 30 * 2 =
  // 60.
  EXPECT_NE(svg.find("<rect x=\"60\" y=\"82.29\" width=\"2\" height=\"2.74\" fill=\"#00aa00\"/>"),
            std::string::npos);
}

TEST(SvgPicture, TextIsEscapedAndKeepsItsCells) {
  Screen s = ega_screen();
  locate(s, 1, 1);
  print_text(s, "a<b & c>\xe9");
  const std::string svg = encode_svg(s, Rendition::screen);
  for (const char* letter : {">a<", ">&lt;<", ">b<", ">&amp;<", ">c<", ">&gt;<", ">&#xe9;<"})
    EXPECT_EQ(count(svg, letter), 1) << letter;
  EXPECT_EQ(count(svg, "<text "), 7) << "one element per letter, none for the spaces";
  // Nine characters, spaces included, share one rectangle: 9 cells of 1280/80 = 16 units make 144,
  // and a row is 960/25 = 38.4 high.
  EXPECT_NE(svg.find("<rect x=\"0\" y=\"0\" width=\"144\" height=\"38.4\" fill=\"#000000\"/>"), std::string::npos)
      << "the cells' background covers what lay under them";
}

TEST(SvgPicture, TextModeGivesCellBackgroundsAndText) {
  Screen s;
  set_color(s, 14, 1);
  print_text(s, "Hi");
  const std::string svg = encode_svg(s, Rendition::screen);
  EXPECT_NE(svg.find("<rect x=\"0\" y=\"0\" width=\"32\" height=\"38.4\" fill=\"#0000aa\"/>"), std::string::npos);
  EXPECT_NE(svg.find("fill=\"#ffff55\""), std::string::npos);
  EXPECT_EQ(count(svg, "<text "), 2);
}

TEST(SvgPicture, ALostRecordIsWrittenAsTheFramebuffersPixels) {
  Screen s;
  set_screen_mode(s, 1);
  // The record is lost before anything is drawn, so the shapes below can reach the SVG only
  // through the framebuffer.
  lose_record(s.record);
  draw_line(s, 10, 10, 19, 10, 3);  // ten pixels on three rows: one rectangle
  draw_line(s, 10, 11, 19, 11, 3);
  draw_line(s, 10, 12, 19, 12, 3);
  draw_point(s, 30, 30, 2);
  const std::string svg = encode_svg(s, Rendition::screen);
  EXPECT_EQ(count(svg, "<polyline"), 0);
  // The background's rectangle starts with its width, not with x, so it is not counted here.
  EXPECT_EQ(count(svg, "<rect x="), 2);
  // A pixel is 4 by 4.8 units here: ten across make 40, three rows make 14.4.
  EXPECT_NE(svg.find("<rect x=\"40\" y=\"48\" width=\"40\" height=\"14.4\""), std::string::npos);
  EXPECT_NE(svg.find("<rect x=\"120\" y=\"144\" width=\"4\" height=\"4.8\""), std::string::npos);
}

// The print is 17 cm wide on paper, the display inside a margin, its lines
// grouped by part, and a legend of the plots under it.
TEST(SvgPicture, APrintHasItsWidthOnPaperAndALegend) {
  Screen s = ega_screen();
  // Drawn before a plot is begun, so this line belongs to the frame group.
  draw_line(s, 0, 160, 639, 160, 8);
  begin_recorded_plot(s.record, "f(x) = sin x ");
  draw_line(s, 0, 100, 300, 200, 11);
  end_recorded_plot(s.record);
  begin_recorded_plot(s.record, "f(x) = cos x ");
  draw_line(s, 0, 200, 300, 100, 12);
  end_recorded_plot(s.record);
  const std::string svg = encode_svg(s, Rendition::print);
  // The paper height in mm and the picture height in user units, read by hand:
  // std::regex trips a false uninitialised warning in the sanitizer build.
  const std::string lead = "width=\"170mm\" height=\"";
  const size_t at = svg.find(lead);
  ASSERT_NE(at, std::string::npos) << svg.substr(0, 300);
  double height_mm = 0, height_units = 0;
  // A result of 2 means both numbers were read, and so that the text between them matched; the
  // closing quote after the second is not checked.
  ASSERT_EQ(std::sscanf(svg.c_str() + at + lead.size(), "%lfmm\" viewBox=\"0 0 1408 %lf\"", &height_mm, &height_units), 2)
      << svg.substr(0, 300);
  // 1408 is the 1280 of the display plus a margin of 64 on each side. Height and width must share
  // one scale, or the print would be stretched.
  EXPECT_NEAR(height_mm, 170 * height_units / 1408, 0.01);
  EXPECT_NE(svg.find("<rect width=\"1408\""), std::string::npos);
  EXPECT_NE(svg.find("<clipPath id=\"c1\"><rect x=\"64\" y=\"64\" width=\"1280\" height=\"960\"/>"), std::string::npos);
  EXPECT_EQ(count(svg, "class=\"frame\""), 1);
  EXPECT_EQ(count(svg, "class=\"plot-1\""), 2) << "its line in the display and its sample in the legend";
  EXPECT_EQ(count(svg, "class=\"plot-2\""), 2);
  const size_t legend = svg.find("<g id=\"legend\">");
  ASSERT_NE(legend, std::string::npos);
  // The captions were recorded with a trailing space, which the legend drops. Both searches start
  // at the legend.
  const size_t sin_at = svg.find(">f(x) = sin x</text>", legend), cos_at = svg.find(">f(x) = cos x</text>", legend);
  ASSERT_NE(sin_at, std::string::npos);
  // `npos` is the largest value, so without this check a missing second caption would pass the
  // order test below.
  ASSERT_NE(cos_at, std::string::npos);
  EXPECT_LT(sin_at, cos_at) << "in drawing order";
}

TEST(SvgPicture, ALongCaptionIsWrappedInTheLegend) {
  Screen s = ega_screen();
  const std::string x(56, 'x');
  begin_recorded_plot(s.record, "x = " + x + "; y = " + x + "; z = " + x);
  draw_line(s, 0, 100, 300, 200, 11);
  end_recorded_plot(s.record);
  const std::string svg = encode_svg(s, Rendition::print);
  const size_t legend = svg.find("<g id=\"legend\">");
  ASSERT_NE(legend, std::string::npos);
  // Each part is about 60 characters and takes a line of its own. The break falls after the
  // semicolon and its space is dropped, so the next line starts at its letter.
  EXPECT_EQ(count(svg.substr(legend), "<text "), 3) << svg.substr(legend);
  EXPECT_NE(svg.find(">x = " + x + ";</text>", legend), std::string::npos);
  EXPECT_NE(svg.find(">z = " + x + "</text>", legend), std::string::npos);
}

}  // namespace
}  // namespace zylo
