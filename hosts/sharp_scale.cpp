// SPDX-License-Identifier: MIT
// Sharp scaling: whole-pixel replication, smoothing only the remainder.
#include "hosts/sharp_scale.hpp"

#include <algorithm>
#include <cstring>

namespace zylo {

namespace {

// Mixes two texels byte by byte; `weight` (0-256) is the share of `b`.
std::uint32_t mix(std::uint32_t a, std::uint32_t b, int weight) {
  // The two shares add up to 256, so weight 0 gives back `a` exactly and equal inputs come out
  // unchanged.
  const std::uint32_t w = static_cast<std::uint32_t>(weight), keep = 256 - w;
  // Two bytes are mixed in one multiplication: a byte times 256 is at most 65280, so no lane
  // carries into the next.
  const std::uint32_t even = (((a & 0x00FF00FFu) * keep + (b & 0x00FF00FFu) * w) >> 8) & 0x00FF00FFu;
  // These bytes are moved down before multiplying, which leaves their results already in the high
  // half of each lane: a mask is enough, without a shift.
  const std::uint32_t odd = (((a >> 8) & 0x00FF00FFu) * keep + ((b >> 8) & 0x00FF00FFu) * w) & 0xFF00FF00u;
  return even | odd;
}

PixelRect intersect(PixelRect a, PixelRect b) {
  const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const int x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  // Rectangles that only touch count as not overlapping; draw_scaled recognises the empty result
  // by its zero width.
  if (x1 <= x0 || y1 <= y0) return PixelRect{};
  return PixelRect{x0, y0, x1 - x0, y1 - y0};
}

// The host span [begin, end) of taps that read any source pixel in [low, high).
std::pair<int, int> tap_span(const std::vector<ScaleTap>& taps, int low, int high) {
  // Both stay -1 when no tap reads the range, which host_area_of tests for.
  int begin = -1, end = -1;
  for (int i = 0; i < static_cast<int>(taps.size()); ++i) {
    const ScaleTap& tap = taps[i];
    const bool reads = (tap.first >= low && tap.first < high) ||
                       (tap.weight > 0 && tap.second >= low && tap.second < high);
    if (!reads) continue;
    if (begin < 0) begin = i;
    end = i + 1;
  }
  return {begin, end};
}

// Draws one host row of the picture from x0 to x1 (picture-relative columns);
// the caller has clipped the row and the span to the picture and the canvas.
void draw_row(const SharpScaler& scaler, const IndexedFrame& frame, const std::array<std::uint32_t, 16>& texels,
              const ScaleTap& row, int x0, int x1, std::uint32_t* out) {
  const std::uint8_t* upper = &frame.pixels[static_cast<size_t>(row.first) * frame.width];
  const std::uint8_t* lower = &frame.pixels[static_cast<size_t>(row.second) * frame.width];
  for (int x = x0; x < x1; ++x) {
    const ScaleTap& column = scaler.columns[x];
    const int a = upper[column.first] & 15, b = upper[column.second] & 15;
    const int c = lower[column.first] & 15, d = lower[column.second] & 15;
    // Four equal indices need no mixing; the result is the same, since mixing a texel with itself
    // returns it.
    if (a == b && c == d && a == c) {
      *out++ = texels[a];
      continue;
    }
    const std::uint32_t top = mix(texels[a], texels[b], column.weight);
    const std::uint32_t bottom = mix(texels[c], texels[d], column.weight);
    *out++ = mix(top, bottom, row.weight);
  }
}

}  // namespace

std::vector<ScaleTap> scale_taps(int source_size, int prescale, int target_size) {
  std::vector<ScaleTap> taps;
  // Sizes that make no sense give no taps, and draw_scaled then draws nothing because the count
  // differs from the target's.
  if (source_size <= 0 || prescale <= 0 || target_size <= 0) return taps;
  const std::int64_t replicated = static_cast<std::int64_t>(source_size) * prescale;
  taps.reserve(static_cast<size_t>(target_size));
  for (int t = 0; t < target_size; ++t) {
    // Centre of host pixel t in replicated pixels, times 256, less half a pixel.
    std::int64_t position = (2 * t + 1) * replicated * 256 / (2 * static_cast<std::int64_t>(target_size)) - 128;
    // When enlarging, the outermost centres fall outside the source. With source 2, prescale 1 and
    // target 3 the positions are -43, 128 and 298, clamped to 0, 128 and 256: copy pixel 0, mix
    // both halfway, copy pixel 1.
    position = std::clamp<std::int64_t>(position, 0, (replicated - 1) * 256);
    const std::int64_t near = position >> 8;
    const std::int64_t far = std::min(near + 1, replicated - 1);
    ScaleTap tap{static_cast<int>(near / prescale), static_cast<int>(far / prescale), static_cast<int>(position & 255)};
    // Two replicas of one source pixel need no smoothing. With source 2, prescale 2 and target 5,
    // host pixel 1 lies between replicas 0 and 1, both of pixel 0, so it copies; host pixel 2 lies
    // between replicas 1 and 2 and mixes pixels 0 and 1.
    if (tap.first == tap.second || tap.weight == 0) tap = ScaleTap{tap.first, tap.first, 0};
    taps.push_back(tap);
  }
  return taps;
}

// The taps depend on sizes alone and count from the picture's own corner; the target's offset is
// applied when drawing, so one scaler serves many frames of the same size.
SharpScaler make_sharp_scaler(const PicturePlacement& placement, int source_width, int source_height) {
  SharpScaler scaler;
  scaler.placement = placement;
  scaler.source_width = source_width;
  scaler.source_height = source_height;
  scaler.columns = scale_taps(source_width, placement.prescale_x, placement.target.width);
  scaler.rows = scale_taps(source_height, placement.prescale_y, placement.target.height);
  return scaler;
}

void draw_scaled(const SharpScaler& scaler, const IndexedFrame& frame,
                 const std::array<std::uint32_t, 16>& texel_of_attribute, PixelRect region, TexelCanvas canvas) {
  // draw_row indexes the frame through the taps without checking, so the frame must have exactly
  // the size they were made for.
  if (frame.width != scaler.source_width || frame.height != scaler.source_height ||
      frame.pixels.size() != static_cast<size_t>(frame.width) * frame.height)
    return;
  const PixelRect& target = scaler.placement.target;
  const PixelRect area = intersect(intersect(region, target), PixelRect{0, 0, canvas.width, canvas.height});
  if (area.width == 0 || static_cast<int>(scaler.columns.size()) != target.width ||
      static_cast<int>(scaler.rows.size()) != target.height)
    return;
  // Taps are indexed from the target's left edge, while `area` is in canvas pixels.
  const int x0 = area.x - target.x, x1 = x0 + area.width;
  for (int y = area.y; y < area.y + area.height; ++y) {
    std::uint32_t* out = canvas.texels + static_cast<size_t>(y) * canvas.pitch + area.x;
    draw_row(scaler, frame, texel_of_attribute, scaler.rows[y - target.y], x0, x1, out);
  }
}

// Includes host pixels that merely blend in a source pixel, so areas of neighbours can overlap:
// with 2 pixels shown on 3, pixel 0 covers host columns 0 to 1 and pixel 1 covers 1 to 2. The
// canvas is not considered here; draw_scaled clips to it.
PixelRect host_area_of(const SharpScaler& scaler, PixelRect source) {
  const auto [x0, x1] = tap_span(scaler.columns, source.x, source.x + source.width);
  const auto [y0, y1] = tap_span(scaler.rows, source.y, source.y + source.height);
  if (x0 < 0 || y0 < 0) return PixelRect{};
  const PixelRect& target = scaler.placement.target;
  return PixelRect{target.x + x0, target.y + y0, x1 - x0, y1 - y0};
}

std::optional<PixelRect> changed_area(const IndexedFrame& before, const IndexedFrame& after) {
  if (before.width != after.width || before.height != after.height || before.pixels.size() != after.pixels.size())
    return PixelRect{0, 0, after.width, after.height};
  const int width = after.width;
  int top = -1, bottom = -1, left = width, right = -1;
  for (int y = 0; y < after.height; ++y) {
    const std::uint8_t* a = &before.pixels[static_cast<size_t>(y) * width];
    const std::uint8_t* b = &after.pixels[static_cast<size_t>(y) * width];
    // Skipping equal rows also guarantees that the two scans below meet a differing pixel and stop
    // inside the row.
    if (std::memcmp(a, b, static_cast<size_t>(width)) == 0) continue;
    if (top < 0) top = y;
    bottom = y;
    int first = 0, last = width - 1;
    while (a[first] == b[first]) ++first;
    while (a[last] == b[last]) --last;
    left = std::min(left, first);
    right = std::max(right, last);
  }
  if (top < 0) return std::nullopt;
  // The bounds are inclusive, hence the + 1: differences in columns 3 to 7 give a width of 5.
  return PixelRect{left, top, right - left + 1, bottom - top + 1};
}

std::vector<std::uint32_t> shown_picture(const IndexedFrame& frame, const std::array<std::uint32_t, 16>& colours) {
  // Pixels that the placed picture does not cover keep this 0, whatever the colour table holds.
  std::vector<std::uint32_t> pixels(static_cast<size_t>(kShownWidth) * kShownHeight, 0);
  const PicturePlacement placement = place_picture(kShownWidth, kShownHeight, frame.width, frame.height);
  const SharpScaler scaler = make_sharp_scaler(placement, frame.width, frame.height);
  draw_scaled(scaler, frame, colours, PixelRect{0, 0, kShownWidth, kShownHeight},
              TexelCanvas{pixels.data(), kShownWidth, kShownHeight, kShownWidth});
  return pixels;
}

}  // namespace zylo
