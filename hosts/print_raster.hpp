// SPDX-License-Identifier: MIT
#pragma once
// The vector drawing rasterized by cairo, one pixel per picture unit: the
// print PNG, drawn from the same shapes as the print SVG.
#include <cstdint>
#include <vector>

#include "hosts/vector_picture.hpp"

namespace zylo {

struct RgbRaster {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // 0xRRGGBB, row by row; empty if cairo failed
};

RgbRaster rasterize(const VectorPicture& picture);

}  // namespace zylo
