// SPDX-License-Identifier: MIT
#pragma once
// A fresh program with a display mode in effect and functions translated,
// ready for a frame or a curve; and pixel helpers for the checks.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "forms/context.hpp"
#include "language/translate.hpp"
#include "plot2d/curve_plotters.hpp"
#include "plot2d/finish_plot.hpp"
#include "plot2d/frames.hpp"
#include "plot2d/plot_screen.hpp"

namespace zylo::testing {

// The three display modes with the values the pictures depend on.
struct DisplayCase {
  DisplayKind display_mode;
  int screen_mode;
  int last_column;
  int last_row;
  int width;         // W
  int centre_row;    // Y0
  int height;        // H
  int dx;
  int dy;
  int text_columns;  // C
  int axis_color;
};

inline constexpr DisplayCase kDisplayCases[] = {
    {DisplayKind::ega, 9, 639, 349, 640, 160, 320, 32, 16, 80, 8},
    {DisplayKind::cga_lo, 1, 319, 199, 320, 90, 180, 16, 9, 40, 3},
    {DisplayKind::cga_hi, 2, 639, 199, 640, 90, 180, 32, 9, 80, 1},
};

inline std::string display_case_name(const ::testing::TestParamInfo<DisplayCase>& info) {
  std::string name = display_mode_of(info.param.display_mode).name;
  for (char& c : name)
    if (c == ' ') c = '_';
  return name;
}

// A program in the given display mode, as dispatch leaves it for the 2-D plots.
inline std::unique_ptr<ProgramContext> plot_context(const DisplayCase& display, CoordKind kind) {
  auto ctx = std::make_unique<ProgramContext>();
  ctx->settings.display_mode = display.display_mode;
  ctx->settings.coord_kind = kind;
  set_screen_mode(ctx->screen, display.screen_mode);
  return ctx;
}

// The parts a plot draws with, on the settings' display mode.
inline PlotParts plot_parts(ProgramContext& ctx) { return zylo::plot_parts(ctx, display_mode_of(ctx.settings.display_mode)); }

// The screen of a 2-D graph as the dispatch readies it, then its old picture or frame.
inline void prepare_plot_screen(const PlotParts& plot) {
  ready_plot_screen(plot, plot.settings.coord_kind == CoordKind::polar ? PlotScreen::polar_curve : PlotScreen::curve);
  draw_old_picture_or_frame(plot);
}

// The geometry of the settings' display mode.
inline const DisplayGeometry& geometry_of(const ProgramContext& ctx) {
  return display_mode_of(ctx.settings.display_mode).geometry;
}

// Translates a function text (with the blank the dispatch appends).
inline void set_function(ProgramContext& ctx, std::string_view text, int slot = 1, Notation notation = Notation::infix) {
  ASSERT_EQ(translate_function(ctx.functions, std::string(text) + " ", slot, notation), Translation::ok) << text;
}

// A postfix function that counts its evaluations: "1 +" adds one to what the
// previous evaluation left on top of the stack (0 on a fresh program).
inline void set_counting_function(ProgramContext& ctx, int slot = 1) { set_function(ctx, "1 +", slot, Notation::postfix); }

// A keyboard that keeps the screen as it was at the first wait for a key and
// then hands over one key.
class SnapshotHost : public KeyHost {
 public:
  void idle(Screen& s) override {
    if (!snapshot) snapshot = std::make_unique<Screen>(s);
    s.keys.push_back(Key::ret);
  }
  std::unique_ptr<Screen> snapshot;
};

// Pixels of one colour in a rectangle, inclusive.
inline int count_color(const Screen& s, int color, int x1, int y1, int x2, int y2) {
  int count = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) count += pixel_at(s, x, y) == color;
  return count;
}

// The same, leaving out the pixels of text cells that hold a character.
inline int count_color_outside_text(const Screen& s, int color, int x1, int y1, int x2, int y2) {
  int count = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x)
      count += pixel_at(s, x, y) == color && cell_at(s, y / s.info.cell_height_px + 1, x / 8 + 1).ch == ' ';
  return count;
}

inline int count_color(const Screen& s, int color) {
  return count_color(s, color, 0, 0, s.info.width_px - 1, s.info.height_px - 1);
}

// True when a pixel of the colour lies within `reach` pixels of (x, y).
inline bool color_near(const Screen& s, int color, double x, double y, int reach = 1) {
  const int cx = static_cast<int>(x + 0.5), cy = static_cast<int>(y + 0.5);
  return count_color(s, color, cx - reach, cy - reach, cx + reach, cy + reach) > 0;
}

inline std::string cells(const Screen& s, int row, int column, int count) {
  return text_row(s, row).substr(static_cast<size_t>(column - 1), static_cast<size_t>(count));
}

}  // namespace zylo::testing
