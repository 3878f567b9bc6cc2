// SPDX-License-Identifier: MIT
// The SVG picture rendered by a real SVG renderer (rsvg-convert, as a user's
// tools would) against the PNG picture as shown: for every kind of graph in
// every display mode, over an old graph and in print, nearly every lit pixel
// of each lies within one display pixel of a lit pixel of the other (2 picture
// pixels across and 2.74 down from "ega"), and a straight line is one segment.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "hosts/picture_files.hpp"
#include "hosts/placement.hpp"
#include "hosts/sharp_scale.hpp"
#include "hosts/snap/script_run.hpp"
#include "hosts/svg_picture.hpp"
#include "hosts/vector_picture.hpp"
#include "screen/print_colours.hpp"
#include "support/rendered_svg.hpp"

namespace zylo {
namespace {

using testing::RgbPicture;

// A pixel is lit when one of its channels is this far from the background:
// the edge pixels a renderer smooths count when they are a quarter lit.
constexpr int kLitDistance = 64;

// The SVG as rsvg-convert renders it, one pixel a user unit. A print's
// lines are drawn solid (a style sheet over its dashes), so the gaps of a
// dashed curve do not count as lines that are missing; of a print only its
// display is kept, at the size of the shown picture.
RgbPicture rendered_svg(const VectorPicture& drawing, const std::string& name) {
  const testing::StyleSheet solid("solid", "polyline, ellipse, circle { stroke-dasharray: none; }\n");
  const RgbPicture whole = testing::render_svg(encode_svg(drawing),
                                               solid.option() + " -w " + std::to_string(int(std::ceil(drawing.width))) +
                                                   " -h " + std::to_string(int(std::ceil(drawing.height))),
                                               name);
  const int left = int(drawing.display.x), top = int(drawing.display.y);
  if (whole.width < left + kShownWidth || whole.height < top + kShownHeight) return whole;
  RgbPicture display{kShownWidth, kShownHeight, {}};
  for (int y = 0; y < kShownHeight; ++y)
    for (int x = 0; x < kShownWidth; ++x) display.pixels.push_back(whole.at(x + left, y + top));
  return display;
}

bool lit(std::uint32_t pixel, std::uint32_t background) {
  for (int shift : {0, 8, 16})
    if (std::abs(int((pixel >> shift) & 255) - int((background >> shift) & 255)) >= kLitDistance) return true;
  return false;
}

std::vector<bool> lit_map(const RgbPicture& picture, std::uint32_t background) {
  std::vector<bool> map(picture.pixels.size());
  for (size_t i = 0; i < map.size(); ++i) map[i] = lit(picture.pixels[i], background);
  return map;
}

struct Match {
  long lit = 0;
  long matched = 0;
  double share() const { return lit ? double(matched) / lit : 1.0; }
};

// A display pixel in picture pixels: how far apart matched pixels may lie.
struct Reach {
  int across;
  int down;
};

// How many lit pixels of `a` inside (or outside) `mask` have a lit pixel of
// `b` at most one display pixel away.
Match match_of(const std::vector<bool>& a, const std::vector<bool>& b, const std::vector<bool>& mask, bool inside,
               int width, int height, Reach reach) {
  Match match;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      if (!a[size_t(y) * width + x] || mask[size_t(y) * width + x] != inside) continue;
      ++match.lit;
      bool near = false;
      for (int dy = -reach.down; dy <= reach.down && !near; ++dy)
        for (int dx = -reach.across; dx <= reach.across && !near; ++dx) {
          const int nx = x + dx, ny = y + dy;
          near = nx >= 0 && ny >= 0 && nx < width && ny < height && b[size_t(ny) * width + nx];
        }
      match.matched += near;
    }
  return match;
}

// Lines, points and circles lie on the display's pixels and must match
// within a display pixel nearly everywhere. The text is a real font's, not
// the console font's: its letters are held to the glyphs at a lower share.
struct Shares {
  double whole;
  double shapes;
  double text;
};
constexpr Shares kLeastShares{0.98, 0.98, 0.95};

struct GraphCase {
  const char* name;
  const char* keys;  // "MODE" stands for the RETURNs that choose the display mode
};

// One graph of each kind; MODE is where the display mode is chosen.
constexpr GraphCase kGraphs[] = {
    {"rectangular", "ab<ret><down>sin x<down><down>MODE<down>-3<down>3<down>-1.2<down>1.2<esc>"},
    {"polar-circles", "ab<ret><ret><down>cos(2*t)<down><down>MODE<down>1<down>1<down>0<down>1<esc>"},
    {"parametric", "ab<down>sin(3*t)<down>sin(2*t)<down><down>MODE<down>-1.2<down>1.2<down>-1.2<down>1.2"
                   "<down>0<down>6.2832<down>400<esc>"},
    {"surface", "ab<ret><ret><ret><ret><down>sin x*cos y<down><down><down><down><down><ret>"
                "<down><down>MODE<down>-3<down>3<down>-3<down>3<down>-1<down>1<down><down><down>30<esc>a"},
    {"parametric-surface",
     "ab<ret><ret><ret><down>(2+cos v)*cos u<down>(2+cos v)*sin u<down>sin v<down><down><down><down>"
     "<down><ret><down><down>MODE<down>-3<down>3<down>-3<down>3<down>-2<down>2"
     "<down>0<down>6.2832<down>0<down>6.2832<down><down><down>24<down>12<esc>a"},
    {"space-curve",
     "ab<ret><ret><ret><down><down><down><down><ret><down>cos t<down>sin t<down>t<down><down><down>MODE"
     "<down>-1.2<down>1.2<down>-1.2<down>1.2<down>0<down>18.85<down><down><down><down>"
     "<down>0<down>18.85<down><down><down>300<esc>a"},
};

struct ModeCase {
  const char* name;
  const char* keys;
};
constexpr ModeCase kModes[] = {{"ega", ""}, {"cga-lo", "<ret>"}, {"cga-hi", "<ret><ret>"}};

std::string with_mode(std::string keys, const ModeCase& mode) {
  keys.replace(keys.find("MODE"), 4, mode.keys);
  return keys;
}

Screen final_screen_of(const std::string& keys) {
  const ParsedScript parsed = parse_script(keys);
  EXPECT_TRUE(parsed.ok()) << keys;
  return run_script_in_memory(parsed.script).final_screen();
}

// The picture pixels of the text cells the record holds, where letters of a
// vector font stand in for the console font's glyphs.
std::vector<bool> text_cells_of(const Screen& s) {
  std::vector<bool> mask(size_t(kShownWidth) * kShownHeight, false);
  const double scale_x = double(kShownWidth) / s.info.width_px, scale_y = double(kShownHeight) / s.info.height_px;
  for (const RecordedShape& shape : s.record.shapes) {
    if (shape.kind != ShapeKind::glyph || shape.glyph == ' ') continue;
    const int x0 = int(shape.x * scale_x), x1 = int((shape.x + shape.rx) * scale_x);
    const int y0 = int(shape.y * scale_y), y1 = int((shape.y + shape.ry) * scale_y);
    for (int y = std::max(y0, 0); y < std::min(y1, kShownHeight); ++y)
      for (int x = std::max(x0, 0); x < std::min(x1, kShownWidth); ++x) mask[size_t(y) * kShownWidth + x] = true;
  }
  return mask;
}

void expect_svg_matches_png(const Screen& s, Rendition rendition, const std::string& name, Shares least) {
  const std::array<std::uint32_t, 16> colours = picture_colours(s, rendition);
  const RgbPicture shown{kShownWidth, kShownHeight, shown_picture(picture_frame(s), colours)};
  const VectorPicture drawing = vector_picture(s, rendition);
  const RgbPicture drawn = rendered_svg(drawing, name);
  // Every frame begins with straight lines: in 2-D the centre axis, one
  // segment of two vertices; in 3-D the view box's edges, a vertex at each
  // corner and none between.
  const std::vector<std::string> lines = testing::polylines_of(encode_svg(drawing));
  ASSERT_FALSE(lines.empty()) << name;
  const std::vector<testing::SvgPoint> frame = testing::points_of(lines[0]);
  if (s.record.plots.size() == 1 && s.record.plots[0].caption.starts_with("f(x)")) {
    EXPECT_EQ(frame.size(), 2u) << name << ": " << lines[0];
  }
  for (size_t i = 2; i < frame.size(); ++i) {
    const testing::SvgPoint a = frame[i - 2], b = frame[i - 1], c = frame[i];
    const double cross = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
    EXPECT_GT(std::fabs(cross), 1.0) << name << ": a vertex inside a straight line at " << b.x << "," << b.y;
  }
  const Reach reach{kShownWidth / s.info.width_px, int(double(kShownHeight) / s.info.height_px)};
  ASSERT_EQ(drawn.width, kShownWidth);
  ASSERT_EQ(drawn.height, kShownHeight);
  const std::vector<bool> lit_shown = lit_map(shown, colours[0]), lit_drawn = lit_map(drawn, colours[0]);
  const std::vector<bool> text = text_cells_of(s), nowhere(text.size(), false);
  struct Part {
    const char* name;
    const std::vector<bool>& mask;
    bool inside;
    double wanted;
  };
  for (const Part& part : {Part{"whole", nowhere, false, least.whole}, Part{"shapes", text, false, least.shapes},
                           Part{"text", text, true, least.text}}) {
    const Match of_png = match_of(lit_shown, lit_drawn, part.mask, part.inside, kShownWidth, kShownHeight, reach);
    const Match of_svg = match_of(lit_drawn, lit_shown, part.mask, part.inside, kShownWidth, kShownHeight, reach);
    const double wanted = part.wanted;
    if (&part.mask == &nowhere) {
      EXPECT_GT(of_png.lit, 1000) << name << ": the picture shows nothing";
    }
    EXPECT_GE(of_png.share(), wanted) << name << ", " << part.name << ": " << of_png.matched << " of " << of_png.lit
                                      << " lit pixels of the PNG within a display pixel of the SVG's";
    EXPECT_GE(of_svg.share(), wanted) << name << ", " << part.name << ": " << of_svg.matched << " of " << of_svg.lit
                                      << " lit pixels of the SVG within a display pixel of the PNG's";
    std::printf("%-28s %-6s PNG %6.2f%% of %7ld, SVG %6.2f%% of %7ld\n", name.c_str(), part.name, 100 * of_png.share(),
                of_png.lit, 100 * of_svg.share(), of_svg.lit);
  }
}

TEST(SvgMatch, EveryKindOfGraphInEveryDisplayMode) {
  for (const GraphCase& graph : kGraphs)
    for (const ModeCase& mode : kModes) {
      const std::string name = std::string(graph.name) + "-" + mode.name;
      expect_svg_matches_png(final_screen_of(with_mode(graph.keys, mode)), Rendition::screen, name, kLeastShares);
    }
}

// A curve is one polyline however close its samples are, so that a print's
// dashes run along it (a dash pattern starts again on every polyline).
TEST(SvgMatch, EachCurveIsOnePolyline) {
  std::vector<std::pair<std::string, std::string>> curves;
  for (const char* step : {"1", "0.5", "2", "7"})
    curves.emplace_back(std::string("rectangular-n") + step,
                        std::string("ab<ret><down>sin x<down><down><down>-3<down>3<down>-1.5<down>1.5<down>") + step +
                            "<esc>");
  for (const GraphCase& graph : kGraphs)
    if (std::string_view(graph.name).find("surface") == std::string_view::npos)
      for (const ModeCase& mode : kModes) curves.emplace_back(std::string(graph.name) + "-" + mode.name, with_mode(graph.keys, mode));
  for (const auto& [name, keys] : curves) {
    const Screen s = final_screen_of(keys);
    const std::uint16_t curve = static_cast<std::uint16_t>(s.record.plots.size());  // the last plot drawn
    ASSERT_GT(curve, 0) << name;
    const auto pieces = std::count_if(s.record.shapes.begin(), s.record.shapes.end(), [&](const RecordedShape& shape) {
      return shape.plot == curve && shape.kind == ShapeKind::polyline;
    });
    EXPECT_EQ(pieces, 1) << name;
  }
}

// Over an old graph the old picture is restored from its two bands; a print
// draws the same shapes in its own line weights, in a margin.
TEST(SvgMatch, DrawnOverAnOldGraphAndInPrint) {
  const std::string over_old =
      "ab<ret><down>sin x<down><down><down>-3.2<down>3.2<down>-2<down>2<down>2<esc>"
      "a<up><up><up><up><ret><down><down><down><down><down>cos x<esc>a<down>sin x+cos x<esc>";
  const Screen screen = final_screen_of(over_old);
  expect_svg_matches_png(screen, Rendition::screen, "over-old", kLeastShares);
  expect_svg_matches_png(screen, Rendition::print, "over-old-print", kLeastShares);
  for (const GraphCase& graph : kGraphs)
    for (const ModeCase& mode : kModes) {
      const std::string name = std::string(graph.name) + "-" + mode.name + "-print";
      expect_svg_matches_png(final_screen_of(with_mode(graph.keys, mode)), Rendition::print, name, kLeastShares);
    }
}

}  // namespace
}  // namespace zylo
