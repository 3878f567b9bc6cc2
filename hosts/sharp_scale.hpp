// SPDX-License-Identifier: MIT
#pragma once
// Sharp scaling of an indexed frame onto a host's pixels: each display pixel
// is replicated a whole number of times (the placement's prescale) and only
// the remaining fraction of the scale (less than 2) is smoothed, so a pixel
// edge blurs over at most two host pixels. Colours come from a 16-entry table of host texels;
// smoothing mixes texels byte by byte, so any 32-bit channel order works.
//
// Everything works on regions, so a host can redraw just what changed (a
// blinking cursor, one typed character) and leave the rest of the window alone.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "hosts/placement.hpp"
#include "screen/render.hpp"

namespace zylo {

// One host column (or row) of the picture: the two source pixels it mixes and
// the share of the second, 0 to 255; a tap that copies has second == first.
struct ScaleTap {
  int first = 0;
  int second = 0;
  int weight = 0;
  bool operator==(const ScaleTap&) const = default;
};

// Taps of `target_size` host pixels showing `source_size` display pixels
// replicated `prescale` times. Sample centres are matched, so equal sizes
// copy exactly.
std::vector<ScaleTap> scale_taps(int source_size, int prescale, int target_size);

struct SharpScaler {
  PicturePlacement placement;
  int source_width = 0;
  int source_height = 0;
  std::vector<ScaleTap> columns;  // one per host column of placement.target
  std::vector<ScaleTap> rows;     // one per host row of placement.target
};

SharpScaler make_sharp_scaler(const PicturePlacement& placement, int source_width, int source_height);

// A 32-bit host picture to draw into: `pitch` in texels.
struct TexelCanvas {
  std::uint32_t* texels = nullptr;
  int width = 0;
  int height = 0;
  int pitch = 0;
};

// Draws the part of the picture inside `region` (host pixels; clipped to the
// picture and the canvas). The frame must be the scaler's source size.
void draw_scaled(const SharpScaler& scaler, const IndexedFrame& frame,
                 const std::array<std::uint32_t, 16>& texel_of_attribute, PixelRect region, TexelCanvas canvas);

// The host pixels that show any of the source pixels in `source` (clipped to the picture).
PixelRect host_area_of(const SharpScaler& scaler, PixelRect source);

// The smallest rectangle holding every pixel that differs; none if the frames
// are equal. Frames of different sizes differ everywhere.
std::optional<PixelRect> changed_area(const IndexedFrame& before, const IndexedFrame& after);

// The picture as the window shows it: kShownWidth by kShownHeight pixels
// (hosts/placement.hpp), the frame scaled as above, one texel of
// `texel_of_attribute` (or their mixes) per pixel. Picture files and the web
// page's downloads are made from it.
std::vector<std::uint32_t> shown_picture(const IndexedFrame& frame,
                                         const std::array<std::uint32_t, 16>& texel_of_attribute);

}  // namespace zylo
