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

PicturePlacement place_picture(int window_width, int window_height, int native_width, int native_height);

// A window size of 4:3 shape, a whole multiple of 640 by 480, as large as fits
// in the given usable area (never below one multiple).
PixelRect initial_window_size(int usable_width, int usable_height);

}  // namespace zylo
