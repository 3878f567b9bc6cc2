// SPDX-License-Identifier: MIT
#pragma once
// Drawing on the graphics screen. Pixels have their origin at the top left,
// are passed as doubles and rounded to the nearest pixel; every call clips in
// floating point first, so NaN, infinite or huge coordinates are harmless.
#include "screen/screen.hpp"

namespace zylo {

// The colour is ANDed with the mode's highest attribute.
void draw_point(Screen& s, double x, double y, int color);
void draw_line(Screen& s, double x1, double y1, double x2, double y2, int color);
void draw_circle(Screen& s, double cx, double cy, double radius, int color, double aspect);
// A curve colour that never vanishes into the background: `color` itself,
// unless the mode would draw it in attribute 0, the background's; then the
// next colour up that the mode draws in another attribute.
float visible_color(float color, const ModeInfo& mode);
void save_region(Screen& s, double x1, double y1, double x2, double y2, PixelBuffer& buffer);
void restore_region(Screen& s, double x, double y, const PixelBuffer& buffer);

}  // namespace zylo
