// SPDX-License-Identifier: MIT
#pragma once
// SVG pictures as a user's tools see them: rendered by rsvg-convert (a real
// SVG renderer, tools/deps.sh --tests), read back as RGB pixels; and the
// points of their polylines, read from the document.
#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace zylo::testing {

struct RgbPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // 0xRRGGBB
  std::uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

inline RgbPicture read_png(const std::filesystem::path& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  RgbPicture picture;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return picture;
  image.format = PNG_FORMAT_RGB;
  std::vector<std::uint8_t> bytes(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr)) return picture;
  picture.width = static_cast<int>(image.width);
  picture.height = static_cast<int>(image.height);
  for (size_t i = 0; i + 2 < bytes.size(); i += 3)
    picture.pixels.push_back((std::uint32_t(bytes[i]) << 16) | (std::uint32_t(bytes[i + 1]) << 8) | bytes[i + 2]);
  return picture;
}

// `svg` rendered by rsvg-convert with `options` (a size, a resolution, a
// style sheet: anything rsvg-convert takes).
inline RgbPicture render_svg(const std::string& svg, const std::string& options, const std::string& name) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("zylometra-svg-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  const std::filesystem::path in = folder / (name + ".svg"), out = folder / (name + ".png");
  std::ofstream(in) << svg;
  const std::string command = "rsvg-convert " + options + " '" + in.string() + "' -o '" + out.string() + "'";
  EXPECT_EQ(std::system(command.c_str()), 0) << command << " (rsvg-convert: tools/deps.sh --tests)";
  RgbPicture picture = read_png(out);
  std::filesystem::remove(in);
  std::filesystem::remove(out);
  return picture;
}

// A style sheet file for rsvg-convert's --stylesheet, removed when it goes.
class StyleSheet {
 public:
  StyleSheet(const std::string& name, const std::string& css)
      : path_(std::filesystem::temp_directory_path() / ("zylometra-" + name + "-" + std::to_string(getpid()) + ".css")) {
    std::ofstream(path_) << css;
  }
  ~StyleSheet() { std::filesystem::remove(path_); }
  StyleSheet(const StyleSheet&) = delete;
  StyleSheet& operator=(const StyleSheet&) = delete;
  std::string option() const { return "-s '" + path_.string() + "'"; }

 private:
  std::filesystem::path path_;
};

// The points="..." of every polyline, one string each. Found by hand:
// std::regex recurses once a character and overflows on a long curve.
inline std::vector<std::string> polylines_of(const std::string& svg) {
  std::vector<std::string> found;
  const std::string start = "<polyline points=\"";
  for (size_t at = svg.find(start); at != std::string::npos; at = svg.find(start, at)) {
    at += start.size();
    const size_t end = svg.find('"', at);
    found.push_back(svg.substr(at, end - at));
  }
  return found;
}

struct SvgPoint {
  double x = 0, y = 0;
};

inline std::vector<SvgPoint> points_of(const std::string& points) {
  std::vector<SvgPoint> found;
  std::istringstream in(points);
  SvgPoint point;
  char comma = 0;
  while (in >> point.x >> comma >> point.y) found.push_back(point);
  return found;
}

}  // namespace zylo::testing
