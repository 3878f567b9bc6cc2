// SPDX-License-Identifier: MIT
#pragma once
// Helpers for the three-dimensional plot tests: a program context on a
// graphics screen of a given display, translated functions, pixel queries.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "forms/context.hpp"
#include "language/translate.hpp"
#include "plot3d/projection.hpp"

namespace zylo::testing {

struct DisplayCase {
  const char* name;  // display_mode
  int mode;
  DisplayKind kind;
  DisplayGeometry geometry;
};

inline const std::vector<DisplayCase>& display_cases() {
  static const std::vector<DisplayCase> cases = {
      {"ega", 9, DisplayKind::ega, {639, 349, 1, 1, 8, 1, 0.82f}},
      {"cga hi", 2, DisplayKind::cga_hi, {639, 199, 1, 1, 1, 1.75, 0.46f}},
      {"cga lo", 1, DisplayKind::cga_lo, {319, 199, 2, 2, 3, 0.88, 0.91f}},
  };
  return cases;
}

// The display mode the form calls `name`.
inline DisplayKind display_named(std::string_view name) {
  for (const DisplayMode& mode : kDisplayModes)
    if (name == mode.name) return mode.kind;
  ADD_FAILURE() << "no display mode " << name;
  return DisplayKind::ega;
}

inline const DisplayCase& display_case(const std::string& name) {
  for (const DisplayCase& c : display_cases())
    if (name == c.name) return c;
  return display_cases().front();
}

// Puts the display into effect as dispatch would, without the palette.
inline void enter_display(ProgramContext& ctx, const DisplayCase& display) {
  ctx.settings.display_mode = display.kind;
  set_screen_mode(ctx.screen, display.mode, display.mode == 9 ? 1 : 0);
}

// The parts a plot draws with, on the settings' display mode.
inline PlotParts plot_parts(ProgramContext& ctx) { return zylo::plot_parts(ctx, display_mode_of(ctx.settings.display_mode)); }

// The geometry of the settings' display mode.
inline const DisplayGeometry& geometry_of(const ProgramContext& ctx) {
  return display_mode_of(ctx.settings.display_mode).geometry;
}

inline void translate_into(ProgramContext& ctx, const std::string& text, int slot) {
  ASSERT_EQ(translate_function(ctx.functions, text + " ", slot, Notation::infix), Translation::ok) << text;
}

inline int lit_pixels(const Screen& s) {
  int n = 0;
  for (std::uint8_t p : s.framebuffer) n += p != 0;
  return n;
}

inline int pixels_of_color(const Screen& s, int color) {
  int n = 0;
  for (std::uint8_t p : s.framebuffer) n += p == color;
  return n;
}

// Distance of pixel (x, y) from the segment a-b.
inline double distance_to_segment(double x, double y, ScreenPoint a, ScreenPoint b) {
  const double dx = b.column - a.column, dy = b.row - a.row;
  const double length2 = dx * dx + dy * dy;
  double t = length2 > 0 ? ((x - a.column) * dx + (y - a.row) * dy) / length2 : 0;
  t = std::fmax(0, std::fmin(1, t));
  return std::hypot(x - (a.column + t * dx), y - (a.row + t * dy));
}

// Every lit pixel lies within one pixel of the segment a-b.
inline bool all_lit_pixels_on(const Screen& s, ScreenPoint a, ScreenPoint b) {
  for (int y = 0; y < s.info.height_px; ++y)
    for (int x = 0; x < s.info.width_px; ++x)
      if (pixel_at(s, x, y) != 0 && distance_to_segment(x, y, a, b) > 1.0) return false;
  return true;
}

// Keys for the waits: keeps a copy of the screen at every wait and stops the
// program when the keys are used up.
class RecordingKeys : public KeyHost {
 public:
  explicit RecordingKeys(std::vector<Key> keys) : keys_(std::move(keys)) {}
  void idle(Screen& s) override {
    Screen copy = s;
    copy.host = nullptr;
    at_wait.push_back(std::move(copy));
    if (next_ >= keys_.size()) throw ProgramStopped{};
    s.keys.push_back(keys_[next_++]);
  }
  std::vector<Screen> at_wait;  // the screen as each wait found it

 private:
  std::vector<Key> keys_;
  size_t next_ = 0;
};

}  // namespace zylo::testing
