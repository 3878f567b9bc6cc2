// SPDX-License-Identifier: MIT
// The web page's pure parts: browser key presses as key codes, the blink
// phases of the canvas, what of a frame it is handed, and its texels.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "screen/draw.hpp"
#include "screen/screen.hpp"
#include "hosts/web/browser_keys.hpp"
#include "tests/support/keys.hpp"
#include "hosts/web/page_frame.hpp"

namespace zylo {
namespace {

struct BrowserKeyCase {
  const char* event;
  std::vector<Key> keys;
};

TEST(BrowserKeys, EventsGiveTheProgramsKeyCodes) {
  const BrowserKeyCase cases[] = {
      {"key:Enter", {Key::ret}},          {"key:Escape", {Key::esc}},
      {"key:Backspace", {Key::backspace}}, {"key:Tab", {Key::tab}},
      {"key:ArrowUp", {Key::up}},          {"key:ArrowDown", {Key::down}},
      {"key:ArrowLeft", {Key::left}},      {"key:ArrowRight", {Key::right}},
      {"key:Insert", {Key::ins}},          {"key:Delete", {Key::del}},
      {"ctrl:v", {Key::ctrl_v}},           {"ctrl:G", {Key::ctrl_g}},
      {"ctrl:t", {Key::ctrl_t}},           {"text:x", char_keys("x")},
      {"text: ", char_keys(" ")},          {"text:<", char_keys("<")},
      {"text:\xC3\xA9", char_keys("\xE9")},  // é is one key of the 8-bit character set
  };
  for (const BrowserKeyCase& c : cases) EXPECT_EQ(keys_of_browser_event(c.event), c.keys) << c.event;
}

TEST(BrowserKeys, UnknownOrMalformedEventsGiveNoKey) {
  for (const char* event : {"", "key:", "key:F2", "key:enter", "ctrl:", "ctrl:vv", "ctrl:1", "text:",
                            "text:\xE2\x82\xAC" /* the euro sign has no key */, "Enter", "typed:x"})
    EXPECT_TRUE(keys_of_browser_event(event).empty()) << event;
}

TEST(PageFrame, TextBlinksOnTheCanvasAndTheCursorNeverIsOnIt) {
  Screen s;
  set_screen_mode(s, 0);
  print_text(s, "a");
  s.cells[0].fg = 16 + 7;  // blinking
  locate(s, 2, 1, true);
  for (double now_ms : {0.0, kCursorBlinkHalfPeriodMs + 1.0, kTextBlinkHalfPeriodMs + 1.0})
    EXPECT_FALSE(shown_options_at(s, now_ms).show_cursor) << now_ms;
  EXPECT_TRUE(shown_options_at(s, 0).blink_visible);
  EXPECT_FALSE(shown_options_at(s, kTextBlinkHalfPeriodMs + 1).blink_visible);
  EXPECT_TRUE(shown_options_at(s, 2 * kTextBlinkHalfPeriodMs + 1).blink_visible);
}

TEST(PageFrame, ScreensWithoutBlinkingLookTheSameAtAllTimes) {
  Screen text;
  set_screen_mode(text, 0);
  locate(text, 1, 1, false);
  Screen graphics;
  set_screen_mode(graphics, 9, 1);
  for (double now_ms : {0.0, 140.0, 300.0, 1e9}) {
    EXPECT_TRUE(shown_options_at(text, now_ms).blink_visible);
    EXPECT_FALSE(shown_options_at(text, now_ms).show_cursor);
    EXPECT_TRUE(shown_options_at(graphics, now_ms).blink_visible);
    EXPECT_FALSE(shown_options_at(graphics, now_ms).show_cursor);
  }
}

TEST(PageFrame, TheWaitEndsJustPastTheNextTurnOfBlinkingText) {
  Screen blinking;
  set_screen_mode(blinking, 0);
  print_text(blinking, "a");
  blinking.cells[0].fg = 16 + 7;
  Screen cursor_only;  // the cursor blinks above the canvas by itself: nothing to wake for
  set_screen_mode(cursor_only, 0);
  locate(cursor_only, 1, 1, true);
  Screen graphics;
  set_screen_mode(graphics, 9, 1);
  const int half = kTextBlinkHalfPeriodMs;
  EXPECT_EQ(ms_to_next_phase(blinking, 0), half + 1);
  EXPECT_EQ(ms_to_next_phase(blinking, 10 * half + 100), half - 100 + 1);
  EXPECT_EQ(ms_to_next_phase(cursor_only, 50), -1);
  EXPECT_EQ(ms_to_next_phase(graphics, 50), -1);
  const double woken = 1000 + ms_to_next_phase(blinking, 1000);
  EXPECT_NE(shown_options_at(blinking, 1000).blink_visible, shown_options_at(blinking, woken).blink_visible);
}

TEST(PageFrame, TheCursorMarkCoversTheCanvasRowsOfItsDisplayRows) {
  Screen s;
  set_screen_mode(s, 0);
  locate(s, 19, 28, true);
  const std::optional<CursorMark> mark = cursor_mark(s, 1280, 960);
  ASSERT_TRUE(mark);
  EXPECT_EQ(mark->display_area, (PixelRect{27 * 8, 18 * 14 + 12, 8, 2}));
  EXPECT_EQ(mark->attribute, cell_at(s, 19, 28).fg & 15);
  // The canvas row in the middle of each display row is covered exactly when
  // that display row is the cursor's.
  const auto canvas_row_of = [](int display_row) { return static_cast<int>((display_row + 0.5) * 960 / 350); };
  const PixelRect on_canvas = mark->canvas_area;
  for (int row = mark->display_area.y - 2; row < mark->display_area.y + 4; ++row) {
    const bool cursor_row = row >= mark->display_area.y && row < mark->display_area.y + 2;
    const int at = canvas_row_of(row);
    EXPECT_EQ(at >= on_canvas.y && at < on_canvas.y + on_canvas.height, cursor_row) << row;
  }
  EXPECT_EQ(on_canvas.x, 27 * 16);
  EXPECT_EQ(on_canvas.width, 16);

  locate(s, 1, 1, false);
  EXPECT_FALSE(cursor_mark(s, 1280, 960));
  set_screen_mode(s, 9, 1);
  EXPECT_FALSE(cursor_mark(s, 1280, 960));
}

TEST(PageFrame, TexelsHoldRedGreenBlueAlphaInMemoryOrder) {
  std::array<std::uint32_t, 16> colours{};
  colours[3] = 0x55AAFF;
  const std::uint32_t texel = canvas_texels(colours)[3];
  unsigned char bytes[4];
  std::memcpy(bytes, &texel, 4);  // both wasm and the test machines are little-endian
  EXPECT_EQ(bytes[0], 0x55);
  EXPECT_EQ(bytes[1], 0xAA);
  EXPECT_EQ(bytes[2], 0xFF);
  EXPECT_EQ(bytes[3], 0xFF);
}

TEST(PageFrame, TexelsOfAnAreaAreItsPixelsColoursAndNothingElseChanges) {
  IndexedFrame frame;
  frame.width = 7;  // odd, so that areas end on either half of a pair
  frame.height = 3;
  for (int i = 0; i < frame.width * frame.height; ++i) frame.pixels.push_back(static_cast<std::uint8_t>(i * 5 + 16 * (i % 3)));
  std::array<std::uint32_t, 16> texel_of{};
  for (std::uint32_t i = 0; i < 16; ++i) texel_of[i] = 0xFF000000u | i * 0x010203u;
  constexpr std::uint32_t untouched = 0xDEADBEEF;
  const PixelRect areas[] = {{0, 0, 7, 3}, {1, 0, 3, 2}, {2, 1, 4, 2}, {6, 0, 1, 3}, {3, 2, 0, 1}};
  for (const PixelRect area : areas) {
    std::vector<std::uint32_t> texels(frame.pixels.size(), untouched);
    fill_texels(frame, texel_of, area, texels);
    for (int y = 0; y < frame.height; ++y)
      for (int x = 0; x < frame.width; ++x) {
        const size_t at = static_cast<size_t>(y) * frame.width + x;
        const bool inside = x >= area.x && x < area.x + area.width && y >= area.y && y < area.y + area.height;
        EXPECT_EQ(texels[at], inside ? texel_of[frame.pixels[at] & 15] : untouched)
            << "area " << area.x << "," << area.y << " " << area.width << "x" << area.height << " at " << x << "," << y;
      }
  }
}

// Texels that show one frame, brought to the next: in the area they show the
// new frame, outside it the old, across runs of eight and their tails.
TEST(PageFrame, ChangedTexelsShowTheNewFrameInTheArea) {
  IndexedFrame before;
  before.width = 13;
  before.height = 3;
  before.pixels.assign(13 * 3, 0);
  IndexedFrame after = before;
  for (const int at : {0, 7, 8, 12, 14, 22, 30, 38}) after.pixels[at] = static_cast<std::uint8_t>(1 + at % 15);
  std::array<std::uint32_t, 16> texel_of{};
  for (std::uint32_t i = 0; i < 16; ++i) texel_of[i] = 0xFF000000u | i * 0x010203u;
  const PixelRect areas[] = {{0, 0, 13, 3}, {1, 0, 11, 2}, {7, 1, 6, 2}, {8, 0, 1, 3}, {3, 2, 0, 1}};
  for (const PixelRect area : areas) {
    std::vector<std::uint32_t> texels(before.pixels.size());
    fill_texels(before, texel_of, PixelRect{0, 0, before.width, before.height}, texels);
    fill_changed_texels(before, after, texel_of, area, texels);
    for (int y = 0; y < after.height; ++y)
      for (int x = 0; x < after.width; ++x) {
        const size_t at = static_cast<size_t>(y) * after.width + x;
        const bool inside = x >= area.x && x < area.x + area.width && y >= area.y && y < area.y + area.height;
        EXPECT_EQ(texels[at], texel_of[(inside ? after : before).pixels[at] & 15])
            << "area " << area.x << "," << area.y << " " << area.width << "x" << area.height << " at " << x << "," << y;
      }
  }
}

// Whatever came before, the canvas's texels are the colours of the frame it shows.
TEST(PageFrame, TheCanvasTexelsAreAlwaysTheFramesColours) {
  Screen s;
  CanvasFrame canvas;
  const auto expect_texels_of_frame = [&](const char* step) {
    const std::array<std::uint32_t, 16> texel_of = canvas_texels(canvas.source.colours);
    ASSERT_EQ(canvas.texels.size(), canvas.frame.pixels.size()) << step;
    size_t wrong = 0;
    for (size_t i = 0; i < canvas.texels.size(); ++i) wrong += canvas.texels[i] != texel_of[canvas.frame.pixels[i] & 15];
    EXPECT_EQ(wrong, 0u) << step;
  };
  print_text(s, "Curve");  // the form, then a graph, the form again and another graph
  update_canvas_frame(canvas, s, 0, 1280, 960);
  expect_texels_of_frame("text");
  set_screen_mode(s, 9, 1);
  for (int i = 0; i < 60; ++i) draw_line(s, i * 10, 0, 639 - i * 7, 349, 1 + i % 15);
  update_canvas_frame(canvas, s, 0, 1280, 960);
  expect_texels_of_frame("graph");
  set_screen_mode(s, 0);
  locate(s, 3, 2);
  print_text(s, "function: y = f(x) = sin x");
  update_canvas_frame(canvas, s, 0, 1280, 960);
  expect_texels_of_frame("text again");
  set_screen_mode(s, 9, 1);
  draw_circle(s, 320, 175, 100, 12, 0.8);
  update_canvas_frame(canvas, s, 0, 1280, 960);
  expect_texels_of_frame("another graph");
}

// The canvas is handed the whole frame when its layout is new, then only
// what changed, and nothing for a screen that looks the same.
TEST(PageFrame, TheCanvasIsHandedOnlyWhatChanged) {
  Screen s;
  set_screen_mode(s, 9, 1);
  CanvasFrame canvas;
  const PixelRect whole{0, 0, 640, 350};
  EXPECT_EQ(update_canvas_frame(canvas, s, 0, 1280, 960), whole);
  EXPECT_EQ(canvas.placement.prescale_x, 2);
  EXPECT_EQ(canvas.texels.size(), 640u * 350u);
  EXPECT_EQ(update_canvas_frame(canvas, s, 500, 1280, 960), std::nullopt) << "nothing changed";
  draw_point(s, 10, 20, 14);
  EXPECT_EQ(update_canvas_frame(canvas, s, 0, 1280, 960), (PixelRect{10, 20, 1, 1}));
  EXPECT_EQ(canvas.texels[20 * 640 + 10], canvas_texels(frame_palette(s))[14]);
  ++s.revision;  // a drawing that changed no pixel
  EXPECT_EQ(update_canvas_frame(canvas, s, 0, 1280, 960), std::nullopt);
  EXPECT_EQ(update_canvas_frame(canvas, s, 0, 800, 600), whole) << "another room, another placement";
  EXPECT_EQ(update_canvas_frame(canvas, s, 0, 0, 0), std::nullopt) << "no room: nothing to hand over";
  EXPECT_EQ(update_canvas_frame(canvas, s, 0, 800, 600), whole);
  set_screen_mode(s, 0);  // blank text in the same colours and size: only the point goes
  EXPECT_EQ(update_canvas_frame(canvas, s, 0, 800, 600), (PixelRect{10, 20, 1, 1}));
  set_screen_mode(s, 2, 1);  // 640 by 200
  EXPECT_EQ(update_canvas_frame(canvas, s, 0, 800, 600), (PixelRect{0, 0, 640, 200}));
}

}  // namespace
}  // namespace zylo
