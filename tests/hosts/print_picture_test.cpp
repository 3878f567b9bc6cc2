// SPDX-License-Identifier: MIT
// The print rendition as a grey printer gives it back: print SVGs of
// overlaid curves, a polar graph with its circles and surfaces with a curve,
// rendered by rsvg-convert at 300 dots an inch on A4 (17 cm of it) and turned
// to grey. The curves of one picture differ in line style, every curve is
// darker than every frame line, curves are at least 0.5 mm wide and frames
// thinner, and the legend lists each plot in drawing order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "hosts/snap/script_run.hpp"
#include "hosts/svg_picture.hpp"
#include "screen/print_colours.hpp"
#include "support/rendered_svg.hpp"

namespace zylo {
namespace {

using testing::RgbPicture;

constexpr double kDotsPerInch = 300;
constexpr double kDotsPerMm = kDotsPerInch / 25.4;
// A pixel is part of a line where it is at least half as dark as white is light.
constexpr int kInkGrey = 128;

struct PrintCase {
  const char* name;
  std::string keys;
  std::vector<std::string> captions;
};

const std::string kSinThenCos =
    "ab<ret><down>sin x<down><down><down>-3.2<down>3.2<down>-2<down>2<down>2<esc>"
    "a<up><up><up><up><ret><down><down><down><down><down>cos x<esc>";

const PrintCase kCases[] = {
    {"two-curves", kSinThenCos, {"f(x) = sin x", "f(x) = cos x"}},
    {"three-curves", kSinThenCos + "a<down>sin x+cos x<esc>",
     {"f(x) = sin x", "f(x) = cos x", "f(x) = sin x+cos x"}},
    {"polar-circles", "ab<ret><ret><down>1+cos t<down><down><down>2<down>1<down>0<down>1<esc>", {"f(x) = 1+cos t"}},
    {"surface-and-curve",
     "ab<ret><ret><ret><down>(2+cos v)*cos u<down>(2+cos v)*sin u<down>sin v<down>"
     "<down>(2+1.4*cos(3*t))*cos(2*t)<down>(2+1.4*cos(3*t))*sin(2*t)<down>1.4*sin(3*t)<down>"
     "<down><down><down>-3.5<down>3.5<down>-3.5<down>3.5<down>-2<down>2"
     "<down>0<down>6.2832<down>0<down>6.2832<down>0<down>6.2832<down>16<down>8<down>300<esc>a",
     {"x = (2+cos v)*cos u; y = (2+cos v)*sin u; z = sin v",
      "x = (2+1.4*cos(3*t))*cos(2*t); y = (2+1.4*cos(3*t))*sin(2*t); z = 1.4*sin(3*t)"}},
    {"surface-top-and-under-side",
     "ab<ret><ret><ret><ret><down>sin x*cos y<down><down><down><down><down><ret>"
     "<down><down><down>-3<down>3<down>-3<down>3<down>-1<down>1<down><down><down>30<esc>a",
     {"z = sin x*cos y"}},
};

int grey_of(std::uint32_t rgb) {
  return static_cast<int>(std::lround(0.2126 * ((rgb >> 16) & 255) + 0.7152 * ((rgb >> 8) & 255) +
                                      0.0722 * (rgb & 255)));
}

struct Print {
  std::string svg;
  double units = 0;  // the SVG's width in user units
  double scale = 0;  // raster pixels a user unit
};

Print print_of(const PrintCase& c) {
  const ParsedScript parsed = parse_script(c.keys);
  EXPECT_TRUE(parsed.ok()) << c.name;
  const Screen s = run_script_in_memory(parsed.script).final_screen();
  const VectorPicture drawing = vector_picture(s, Rendition::print);
  return Print{encode_svg(drawing), drawing.width, kPrintWidthMm * kDotsPerMm / drawing.width};
}

// The print at 300 dots an inch, only what `css` leaves visible.
RgbPicture grey_render(const Print& print, const std::string& name, const std::string& css) {
  const testing::StyleSheet sheet(name, css);
  return testing::render_svg(print.svg, sheet.option() + " -d 300 -p 300", name);
}

// Only the lines of one part: "frame" or "plot-N", in the display, no text.
std::string only(const std::string& part) {
  return "g[class]:not(." + part + ") { visibility: hidden; } #legend, text { visibility: hidden; }\n";
}

int darkest(const RgbPicture& picture) {
  int grey = 255;
  for (std::uint32_t pixel : picture.pixels) grey = std::min(grey, grey_of(pixel));
  return grey;
}

// The legend's samples, in order: the plot each shows and its two ends.
struct Sample {
  int plot;
  testing::SvgPoint from, to;
};

std::string legend_of(const std::string& svg) {
  const size_t at = svg.find("<g id=\"legend\">");
  return at == std::string::npos ? std::string() : svg.substr(at);
}

std::vector<Sample> samples_of(const std::string& legend) {
  std::vector<Sample> samples;
  const std::string group = "<g class=\"plot-";
  for (size_t at = legend.find(group); at != std::string::npos; at = legend.find(group, at + 1)) {
    const int plot = std::stoi(legend.substr(at + group.size()));
    const size_t end = legend.find("</g>", at);
    for (const std::string& points : testing::polylines_of(legend.substr(at, end - at))) {
      const std::vector<testing::SvgPoint> ends = testing::points_of(points);
      if (ends.size() == 2) samples.push_back(Sample{plot, ends[0], ends[1]});
    }
  }
  return samples;
}

// The lengths of the inked runs along a sample's middle, in raster pixels.
std::vector<int> runs_along(const RgbPicture& picture, const Print& print, const Sample& sample) {
  const int y = static_cast<int>(std::lround(sample.from.y * print.scale));
  const int x0 = static_cast<int>(std::floor(sample.from.x * print.scale)) - 10;
  const int x1 = static_cast<int>(std::ceil(sample.to.x * print.scale)) + 10;
  std::vector<int> runs;
  int run = 0;
  for (int x = x0; x <= x1; ++x) {
    if (grey_of(picture.at(x, y)) < kInkGrey) ++run;
    else if (run > 0) runs.push_back(run), run = 0;
  }
  if (run > 0) runs.push_back(run);
  return runs;
}

// A line style as a grey print shows it: its runs as long (L) or short (S)
// ones, and the longest run. Solid is one run.
struct SeenStyle {
  std::string pattern;
  int longest = 0;
};

SeenStyle style_of(const std::vector<int>& runs) {
  SeenStyle style;
  if (runs.empty()) return style;
  const int shortest = *std::min_element(runs.begin(), runs.end());
  style.longest = *std::max_element(runs.begin(), runs.end());
  for (size_t i = 0; i + 1 < runs.size(); ++i)  // the last run may be cut short by the sample's end
    style.pattern += runs[i] > 2 * shortest ? 'L' : 'S';
  if (runs.size() == 1) style.pattern = "solid";
  return style;
}

bool same_style(const SeenStyle& a, const SeenStyle& b) {
  const size_t common = std::min(a.pattern.size(), b.pattern.size());
  if (a.pattern.substr(0, common) != b.pattern.substr(0, common) || (common == 0 && a.pattern != b.pattern))
    return false;
  return std::abs(a.longest - b.longest) * 10 < std::max(a.longest, b.longest) * 3;
}

// How thick the line through raster column x is near row y: the run of
// pixels at least half as dark as the line's darkest there.
int thickness_at(const RgbPicture& picture, int x, int y) {
  int core = 255;
  for (int row = y - 20; row <= y + 20; ++row) core = std::min(core, grey_of(picture.at(x, row)));
  const int ink = (core + 255) / 2;
  int thickest = 0;
  for (int row = y - 20, run = 0; row <= y + 20; ++row) {
    run = grey_of(picture.at(x, row)) < ink ? run + 1 : 0;
    thickest = std::max(thickest, run);
  }
  return thickest;
}

class PrintPicture : public ::testing::TestWithParam<PrintCase> {};

TEST_P(PrintPicture, TellsCurvesApartInGrey) {
  const PrintCase& c = GetParam();
  const Print print = print_of(c);
  ASSERT_NE(print.svg.find("width=\"170mm\""), std::string::npos) << "17 cm: A4 less its margins";
  const std::string legend = legend_of(print.svg);
  ASSERT_FALSE(legend.empty()) << c.name << ": no legend";

  // The legend lists each plot in drawing order, long captions over lines.
  std::string listed, wanted;
  for (size_t at = legend.find("<text"); at != std::string::npos; at = legend.find("<text", at + 1)) {
    const size_t from = legend.find('>', at) + 1;
    listed += (listed.empty() ? "" : " ") + legend.substr(from, legend.find("</text>", from) - from);
  }
  for (const std::string& caption : c.captions) wanted += (wanted.empty() ? "" : " ") + caption;
  EXPECT_EQ(listed, wanted) << c.name;

  // Each sample of the legend (a surface has its top and under side) in a
  // style of its own, as the grey raster shows it.
  const std::vector<Sample> samples = samples_of(legend);
  std::set<int> plots;
  for (const Sample& sample : samples) plots.insert(sample.plot);
  EXPECT_EQ(plots.size(), c.captions.size()) << c.name;
  const RgbPicture whole = grey_render(print, c.name, "");
  std::vector<SeenStyle> styles;
  for (const Sample& sample : samples) styles.push_back(style_of(runs_along(whole, print, sample)));
  for (size_t i = 0; i < styles.size(); ++i)
    for (size_t j = i + 1; j < styles.size(); ++j)
      EXPECT_FALSE(same_style(styles[i], styles[j]))
          << c.name << ": samples " << i << " and " << j << " both " << styles[i].pattern << ", longest "
          << styles[i].longest << " and " << styles[j].longest;

  // Curves at least 0.5 mm at A4, frames thinner: the solid or longest dash of a sample, the top edge.
  for (size_t i = 0; i < samples.size(); ++i) {
    const std::vector<int> runs = runs_along(whole, print, samples[i]);
    const int y = static_cast<int>(std::lround(samples[i].from.y * print.scale));
    int x = static_cast<int>(std::floor(samples[i].from.x * print.scale)) - 10;
    while (grey_of(whole.at(x, y)) >= kInkGrey) ++x;
    const double mm = thickness_at(whole, x + runs.front() / 2, y) / kDotsPerMm;  // the middle of the first dash
    EXPECT_GE(mm, 0.5) << c.name << ": sample " << i << ", runs " << ::testing::PrintToString(runs);
    EXPECT_LE(mm, 1.0) << c.name << ": sample " << i;
  }
  const RgbPicture frames = grey_render(print, c.name + std::string("-frame"), only("frame"));
  // The top edge, between two ticks of a 2-D frame, on the view box's top edge in 3-D.
  const int between_ticks = static_cast<int>(std::lround((64 + 2 * 336.5) * print.scale));
  const double frame_mm = thickness_at(frames, between_ticks, static_cast<int>(std::lround(66 * print.scale))) /
                          kDotsPerMm;
  EXPECT_GE(frame_mm, 0.15) << c.name;
  EXPECT_LT(frame_mm, 0.5) << c.name;

  // Every curve darker than every frame line, as a grey printer prints them.
  const int frame_grey = darkest(frames);
  EXPECT_LT(frame_grey, 230) << c.name << ": no frame drawn";
  for (int plot : plots) {
    const int curve_grey = darkest(grey_render(print, std::string(c.name) + "-plot", only("plot-" + std::to_string(plot))));
    EXPECT_LT(curve_grey + 30, frame_grey) << c.name << ": plot " << plot << " not darker than the frame";
    std::printf("%s plot %d grey %d frame %d\n", c.name, plot, curve_grey, frame_grey);
  }
}

INSTANTIATE_TEST_SUITE_P(Prints, PrintPicture, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<PrintCase>& info) {
                           std::string name = info.param.name;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

}  // namespace
}  // namespace zylo
