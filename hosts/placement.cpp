// SPDX-License-Identifier: MIT
// Placement of the 4:3 picture in a window.
#include "hosts/placement.hpp"

#include <algorithm>
#include <cstdint>

namespace zylo {

namespace {

// a * b / c rounded to the nearest integer, without overflow for window sizes.
int scale_rounded(int a, int b, int c) {
  return static_cast<int>((static_cast<std::int64_t>(a) * b * 2 + c) / (2 * static_cast<std::int64_t>(c)));
}

}  // namespace

PicturePlacement place_picture(int window_width, int window_height, int native_width, int native_height) {
  PicturePlacement placement;
  if (window_width <= 0 || window_height <= 0) return placement;
  int width = window_width;
  int height = scale_rounded(window_width, kAspectHeight, kAspectWidth);
  if (height > window_height) {  // too tall: the height decides
    height = window_height;
    width = std::min(window_width, scale_rounded(window_height, kAspectWidth, kAspectHeight));
  }
  placement.target = PixelRect{(window_width - width) / 2, (window_height - height) / 2, width, height};
  if (native_width > 0) placement.prescale_x = std::max(1, width / native_width);
  if (native_height > 0) placement.prescale_y = std::max(1, height / native_height);
  return placement;
}

PixelRect initial_window_rect(const PixelRect& usable) {
  // 4:3 in steps of 4 by 3 pixels; the sharp scaler takes any size.
  const int step = std::min(usable.width * kDesktopSharePercent / 100 / kAspectWidth,
                            usable.height * kDesktopSharePercent / 100 / kAspectHeight);
  const int width = std::max(kSmallestWindowWidth, step * kAspectWidth);
  const int height = std::max(kSmallestWindowHeight, step * kAspectHeight);
  // Centred; a window larger than the desktop keeps its top left corner on it.
  return PixelRect{usable.x + std::max(0, (usable.width - width) / 2),
                   usable.y + std::max(0, (usable.height - height) / 2), width, height};
}

PixelRect clamp_window_size(int width, int height, int desktop_width, int desktop_height) {
  const auto clamp_side = [](int side, int desktop_side, int smallest_opening) {
    const int largest = desktop_side > 0 ? std::min(desktop_side, kLargestWindowSide) : kLargestWindowSide;
    return std::clamp(side, 1, std::max(largest, smallest_opening));
  };
  return PixelRect{0, 0, clamp_side(width, desktop_width, kSmallestWindowWidth),
                   clamp_side(height, desktop_height, kSmallestWindowHeight)};
}

}  // namespace zylo
