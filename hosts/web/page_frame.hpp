// SPDX-License-Identifier: MIT
#pragma once
// What the page's canvas shows: the frame at the moment's blink phase, in the
// texels of a canvas. Plain C++, so it is tested without a browser.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "hosts/blink.hpp"
#include "hosts/placement.hpp"
#include "screen/render.hpp"
#include "screen/screen.hpp"

namespace zylo {

// How the canvas shows the screen at a time on a steady clock: blinking text
// in its phase, and never the cursor, which blinks above the canvas on its
// own (CursorMark), so that a page waiting on a form wakes for nothing.
RenderOptions shown_options_at(const Screen& s, double now_ms);

// Milliseconds from now_ms until the canvas looks different by itself (its
// blinking text turns), a little past the turn; -1 when it never does.
int ms_to_next_phase(const Screen& s, double now_ms);

// The text cursor where the page shows it: the display pixels it covers, the
// same place on a canvas of the given size, and its attribute.
struct CursorMark {
  PixelRect display_area;
  PixelRect canvas_area;
  int attribute = 0;
  bool operator==(const CursorMark&) const = default;
};
// Nothing when no cursor shows (hidden, or a graphics mode).
std::optional<CursorMark> cursor_mark(const Screen& s, int canvas_width, int canvas_height);

// Canvas texels of the 16 attribute colours (0xRRGGBB): the bytes red, green,
// blue and alpha in memory order, as canvas image data holds them.
std::array<std::uint32_t, 16> canvas_texels(const std::array<std::uint32_t, 16>& colours);

// What the canvas shows and what it was made from, so that a frame that
// would look the same is not made again, and one that changed is handed
// over only where it changed.
struct CanvasFrame {
  struct Source {
    std::uint64_t revision = 0;
    int mode = -1;
    bool blink_visible = true;
    std::array<std::uint32_t, 16> colours{};
    int room_width = 0;  // device pixels the page offers
    int room_height = 0;
    bool operator==(const Source&) const = default;
  };
  Source source;
  PicturePlacement placement;         // of the frame on the canvas (at 0, 0: the page centres it)
  IndexedFrame frame;                 // the display frame
  std::vector<std::uint32_t> texels;  // frame as canvas texels, at its own size
  bool shown_any = false;
};

// Brings `canvas` up to the screen as it shows at now_ms in a room of the
// given device pixels. The area of canvas.texels to hand over, or nothing
// when the canvas would look as it does (or has no room at all).
std::optional<PixelRect> update_canvas_frame(CanvasFrame& canvas, const Screen& s, double now_ms, int room_width,
                                             int room_height);

// Writes the canvas texels of the frame's pixels inside area into texels,
// which holds the whole frame at its own size (row after row).
void fill_texels(const IndexedFrame& frame, const std::array<std::uint32_t, 16>& texel_of_attribute, PixelRect area,
                 std::vector<std::uint32_t>& texels);
// As fill_texels, where texels show `before` (a frame of the same size)
// already: only the pixels that differ from it are written.
void fill_changed_texels(const IndexedFrame& before, const IndexedFrame& after,
                         const std::array<std::uint32_t, 16>& texel_of_attribute, PixelRect area,
                         std::vector<std::uint32_t>& texels);

}  // namespace zylo
