#pragma once
// Per display mode: pixel extents and drawing constants of the plots; and the
// picture of the last finished plot.
#include <string_view>

#include "screen/screen.hpp"

namespace zylo {

struct DisplayGeometry {
  double last_column = 639;
  double last_row = 349;
  float column_divisor = 1;
  float polar_divisor = 1;
  float axis_color = 8;
  double ring_scale = 1;
  float ring_aspect = 0.82f;
};

// Two bands made with save_region; empty until the first plot has finished.
struct SavedPicture {
  PixelBuffer top;
  PixelBuffer bottom;
  int bottom_row = 160;  // where the bottom band goes back
};

}  // namespace zylo
