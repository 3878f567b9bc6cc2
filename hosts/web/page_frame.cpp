// SPDX-License-Identifier: MIT
#include "hosts/web/page_frame.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "base/zylo_assert.hpp"
#include "hosts/sharp_scale.hpp"

namespace zylo {

namespace {

// Whether a blink with this half period is in its visible half at now_ms.
bool in_visible_half(double now_ms, double half_period_ms) {
  // The negated comparison also catches NaN, which like a negative time counts as visible.
  if (!(now_ms >= 0)) return true;
  // With a half period of 250, time 600 leaves 100 of the 500 cycle and is visible; time 300 is
  // hidden.
  return std::fmod(now_ms, 2 * half_period_ms) < half_period_ms;
}

// Text blinks here when its foreground attribute is 16 or more. One such cell anywhere is enough,
// and a graphics mode has none.
bool has_blinking_text(const Screen& s) {
  if (s.info.graphics) return false;
  return std::any_of(s.cells.begin(), s.cells.end(), [](const TextCell& cell) { return cell.fg >= 16; });
}

// Bytes in memory order of a little-endian 32-bit texel (wasm is little-endian).
std::uint32_t texel_of(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  // Red sits in the lowest byte, so it comes first in memory, and alpha is fully opaque: red 0xFF,
  // green 0x80, blue 0 give 0xFF0080FF.
  return 0xFF000000u | (std::uint32_t{blue} << 16) | (std::uint32_t{green} << 8) | red;
}

}  // namespace

RenderOptions shown_options_at(const Screen& s, double now_ms) {
  RenderOptions options;
  // Without blinking text the phase is pinned to visible, so the passing of time alone never makes
  // update_canvas_frame see a new source.
  options.blink_visible = !has_blinking_text(s) || in_visible_half(now_ms, kTextBlinkHalfPeriodMs);
  options.show_cursor = false;
  return options;
}

int ms_to_next_phase(const Screen& s, double now_ms) {
  if (!has_blinking_text(s)) return -1;
  const double into = now_ms >= 0 ? std::fmod(now_ms, kTextBlinkHalfPeriodMs) : 0;
  // Both halves end in a turn, so the remainder is taken over one half period. The cast drops the
  // fraction and the 1 added puts the wake-up past the turn: with a half period of 250, time 600
  // is 100 into its half and gives 151.
  return static_cast<int>(kTextBlinkHalfPeriodMs - into) + 1;
}

std::optional<CursorMark> cursor_mark(const Screen& s, int canvas_width, int canvas_height) {
  if (s.info.graphics || !s.cursor_visible) return std::nullopt;
  const CursorCell cell = cursor_cell(s);
  const PixelRect display{cell.x, cell.y, cell.width, cell.height};
  // Display pixels [a, b) fall on canvas pixels [a * canvas / display, b * canvas / display).
  const auto on_canvas = [](int at, int canvas, int display_size) {
    // Rounds to the nearest canvas pixel in integers, halves upwards; the long long keeps the
    // product from overflowing. Display pixel 8 of 640 on a canvas of 1000 is 12.5: (16000 + 640)
    // / 1280 gives 13.
    return static_cast<int>((static_cast<long long>(at) * canvas * 2 + display_size) / (2LL * display_size));
  };
  // Both edges are mapped and the size is their difference, so adjoining cells meet on the canvas
  // without gap or overlap. Scaling the width by itself could round differently.
  const int x0 = on_canvas(display.x, canvas_width, s.info.width_px);
  const int x1 = on_canvas(display.x + display.width, canvas_width, s.info.width_px);
  const int y0 = on_canvas(display.y, canvas_height, s.info.height_px);
  const int y1 = on_canvas(display.y + display.height, canvas_height, s.info.height_px);
  return CursorMark{display, PixelRect{x0, y0, x1 - x0, y1 - y0}, cell.attribute};
}

std::array<std::uint32_t, 16> canvas_texels(const std::array<std::uint32_t, 16>& colours) {
  std::array<std::uint32_t, 16> texels{};
  for (size_t i = 0; i < colours.size(); ++i)
    texels[i] = texel_of(static_cast<std::uint8_t>(colours[i] >> 16), static_cast<std::uint8_t>(colours[i] >> 8),
                         static_cast<std::uint8_t>(colours[i]));
  return texels;
}

std::optional<PixelRect> update_canvas_frame(CanvasFrame& canvas, const Screen& s, double now_ms, int room_width,
                                             int room_height) {
  const RenderOptions options = shown_options_at(s, now_ms);
  const CanvasFrame::Source source{s.revision, s.info.mode, options.blink_visible, frame_palette(s), room_width,
                                   room_height};
  // Checked before rendering, so an unchanged screen costs only the comparison. shown_any makes
  // the first call go through whatever the source holds.
  if (canvas.shown_any && source == canvas.source) return std::nullopt;

  IndexedFrame frame = render_indexed(s, options);
  PicturePlacement placement = place_picture(room_width, room_height, frame.width, frame.height);
  placement.target.x = placement.target.y = 0;  // the canvas is the picture; the page centres it
  const PixelRect whole{0, 0, frame.width, frame.height};
  PixelRect area = whole;
  // The colours count as layout because texels hold final colours: under a new palette even pixels
  // with an unchanged attribute need new texels.
  const bool same_layout = canvas.shown_any && placement == canvas.placement && frame.width == canvas.frame.width &&
                           frame.height == canvas.frame.height && source.colours == canvas.source.colours;
  // When no pixel differs the area becomes an empty rectangle, which skips the filling and makes
  // the function return nothing.
  if (same_layout) area = changed_area(canvas.frame, frame).value_or(PixelRect{});
  else canvas.texels.resize(static_cast<size_t>(whole.width) * whole.height);  // filled whole below
  // Recorded even when nothing will be handed over, so that the next call with the same source
  // returns early.
  canvas.source = source;
  canvas.placement = placement;
  canvas.shown_any = true;
  // With no room the texels stay unfilled. Once there is room the placement differs from the
  // stored one, so the whole frame is filled then.
  if (placement.target.width > 0 && area.width > 0) {
    const std::array<std::uint32_t, 16> texel_of_attribute = canvas_texels(source.colours);
    if (same_layout) fill_changed_texels(canvas.frame, frame, texel_of_attribute, area, canvas.texels);
    else fill_texels(frame, texel_of_attribute, area, canvas.texels);
  }
  // Moved only now, as fill_changed_texels needs the previous frame to compare with.
  canvas.frame = std::move(frame);
  if (placement.target.width == 0 || area.width == 0) return std::nullopt;
  return area;
}

namespace {

// Two texels in memory order for every pair of attributes, the first pixel's
// first: a frame is converted two pixels at a time.
using TexelPairs = std::array<std::uint64_t, 256>;

TexelPairs texel_pairs(const std::array<std::uint32_t, 16>& texel_of_attribute) {
  // The first pixel's texel must land at the lower address: that is the low half of the 64-bit
  // value on a little-endian machine, the high half otherwise.
  constexpr bool little = std::endian::native == std::endian::little;
  TexelPairs pairs{};
  for (int second = 0; second < 16; ++second)
    for (int first = 0; first < 16; ++first)
      pairs[first | second << 4] = std::uint64_t{texel_of_attribute[little ? first : second]} |
                                   std::uint64_t{texel_of_attribute[little ? second : first]} << 32;
  return pairs;
}

void convert_run(const std::uint8_t* from, std::uint32_t* to, int count, const TexelPairs& pairs,
                 const std::array<std::uint32_t, 16>& texel_of_attribute) {
  int x = 0;
  for (; x + 1 < count; x += 2) {
    // The masks keep the index below 256. Attributes 3 and 5 look up entry 3 + 5 * 16 = 83.
    const std::uint64_t pair = pairs[(from[x] & 15) | (from[x + 1] & 15) << 4];
    // Copied by memcpy because to + x need not be aligned for a 64-bit store.
    std::memcpy(to + x, &pair, sizeof pair);
  }
  // An odd count leaves one pixel over: of 5, pairs start at 0 and 2 and pixel 4 is converted
  // here.
  if (x < count) to[x] = texel_of_attribute[from[x] & 15];
}

void check_area(const IndexedFrame& frame, PixelRect area, const std::vector<std::uint32_t>& texels) {
  ZYLO_ASSERT(texels.size() == frame.pixels.size());
  ZYLO_ASSERT(area.x >= 0 && area.y >= 0 && area.x + area.width <= frame.width && area.y + area.height <= frame.height);
}

}  // namespace

void fill_texels(const IndexedFrame& frame, const std::array<std::uint32_t, 16>& texel_of_attribute, PixelRect area,
                 std::vector<std::uint32_t>& texels) {
  check_area(frame, area, texels);
  const TexelPairs pairs = texel_pairs(texel_of_attribute);
  for (int y = area.y; y < area.y + area.height; ++y) {
    // Pixels and texels share one index, as check_area has made sure that both have the same
    // number of entries.
    const size_t row = static_cast<size_t>(y) * frame.width + area.x;
    convert_run(frame.pixels.data() + row, texels.data() + row, area.width, pairs, texel_of_attribute);
  }
}

void fill_changed_texels(const IndexedFrame& before, const IndexedFrame& after,
                         const std::array<std::uint32_t, 16>& texel_of_attribute, PixelRect area,
                         std::vector<std::uint32_t>& texels) {
  check_area(after, area, texels);
  ZYLO_ASSERT(before.width == after.width && before.pixels.size() == after.pixels.size());
  // Eight pixels compared at once: from one screen to the next most of the
  // display stays background.
  constexpr int kRun = sizeof(std::uint64_t);
  const TexelPairs pairs = texel_pairs(texel_of_attribute);
  for (int y = area.y; y < area.y + area.height; ++y) {
    const size_t row = static_cast<size_t>(y) * after.width + area.x;
    const std::uint8_t* was = before.pixels.data() + row;
    const std::uint8_t* is = after.pixels.data() + row;
    std::uint32_t* to = texels.data() + row;
    int x = 0;
    // Whole runs only: a width of 20 takes runs at 0 and 8, and the loop below takes pixels 16 to
    // 19 singly.
    for (; x + kRun <= area.width; x += kRun) {
      std::uint64_t run_was, run_is;  // loaded whole: memcmp is a call in WebAssembly
      std::memcpy(&run_was, was + x, kRun);
      std::memcpy(&run_is, is + x, kRun);
      // One differing pixel rewrites all eight. The equal ones get the texel they already had,
      // provided the texels were made with the same colours.
      if (run_was != run_is) convert_run(is + x, to + x, kRun, pairs, texel_of_attribute);
    }
    for (; x < area.width; ++x)
      if (was[x] != is[x]) to[x] = texel_of_attribute[is[x] & 15];
  }
}

}  // namespace zylo
