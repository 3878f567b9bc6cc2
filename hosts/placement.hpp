// SPDX-License-Identifier: MIT
#pragma once
// Where the emulated display goes in a host window: the largest 4:3 picture
// that fits, centred, drawn sharply by replicating each display pixel a whole
// number of times and smoothing only the remaining fraction of the scale.
namespace zylo {

struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const PixelRect&) const = default;
};

struct PicturePlacement {
  PixelRect target;    // the 4:3 picture in window pixels; empty for an empty window
  int prescale_x = 1;  // whole-pixel replication of the native frame, at least 1
  int prescale_y = 1;
  bool operator==(const PicturePlacement&) const = default;
};

// The display's shape on a PC monitor.
constexpr int kAspectWidth = 4;
constexpr int kAspectHeight = 3;

// The size of a picture file "as shown": the window's 4:3 shape, two pixels
// per display pixel across in "ega" and "cga hi".
constexpr int kShownWidth = 1280;
constexpr int kShownHeight = 960;

PicturePlacement place_picture(int window_width, int window_height, int native_width, int native_height);

// The window opens at the largest 4:3 size within this share of the width and
// the height of the desktop's usable area, so a projected picture is large
// and the desktop still shows around it; never below 640 by 480.
constexpr int kDesktopSharePercent = 85;
constexpr int kSmallestWindowWidth = 640;
constexpr int kSmallestWindowHeight = 480;

// Where the window opens in the usable area of the desktop: that size, centred.
PixelRect initial_window_rect(const PixelRect& usable);

// The most pixels a window may have on a side, whatever the desktop: its
// canvas then takes at most 256 MiB at four bytes a pixel.
constexpr int kLargestWindowSide = 8192;

// The size a window asked to be `width` by `height` (by the user or a window
// manager) is held to: no wider or taller than the desktop, when its size is
// known (positive), nor than kLargestWindowSide; on a desktop smaller than
// the window's smallest opening size, that size. At least 1 by 1.
PixelRect clamp_window_size(int width, int height, int desktop_width, int desktop_height);

}  // namespace zylo
