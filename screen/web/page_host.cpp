// The page host: the only code of the program that talks to the browser.
#include "screen/web/page_host.hpp"

#include <emscripten.h>

#include <string>
#include <vector>

#include "screen/web/browser_keys.hpp"
#include "screen/web/page_frame.hpp"

namespace zylo {

namespace {

// How long one yield to the browser lasts while no key waits.
constexpr int kKeyPollMs = 15;
// Longest key text the page hands over in one piece.
constexpr int kKeyEventCapacity = 64;

// The page side lives in page.js as Module.zylometraPage.
EM_JS(void, page_show_frame, (const std::uint8_t* rgba, int width, int height), {
  Module.zylometraPage.showFrame(HEAPU8.subarray(rgba, rgba + width * height * 4), width, height);
});

EM_JS(void, page_note_wait,
      (const std::uint8_t* pixels, int width, int height, const std::uint32_t* colours, const char* text,
       int columns),
      {
        Module.zylometraPage.noteWait(HEAPU8.slice(pixels, pixels + width * height), width, height,
                                      Array.from(HEAPU32.subarray(colours >> 2, (colours >> 2) + 16)),
                                      HEAPU8.slice(text, text + 25 * columns), columns);
      });

EM_JS(int, page_take_key_event, (char* buffer, int capacity), {
  return Module.zylometraPage.takeKeyEvent(buffer, capacity);
});

EM_JS(void, page_show_notice, (const char* text), { Module.zylometraPage.showNotice(UTF8ToString(text)); });

// Moves the key presses the page has queued onto the program's keyboard buffer.
void take_page_keys(Screen& s) {
  char event[kKeyEventCapacity];
  for (int length; (length = page_take_key_event(event, kKeyEventCapacity)) > 0;)
    for (std::string& key : keys_of_browser_event(std::string_view(event, static_cast<size_t>(length))))
      s.keys.push_back(std::move(key));
}

// The key wait's picture for the page's test hooks: the frame as picture
// files show it (blink visible, no cursor) and the character grid.
void note_wait(const Screen& s) {
  const IndexedFrame frame = render_indexed(s);
  const std::array<std::uint32_t, 16> colours = frame_palette(s);
  std::string text;
  for (int row = 1; row <= kTextRows; ++row) {
    std::string line = text_row(s, row);
    line.resize(static_cast<size_t>(s.info.columns), ' ');
    text += line;
  }
  page_note_wait(frame.pixels.data(), frame.width, frame.height, colours.data(), text.data(), s.info.columns);
}

// Whether the text screen holds blinking characters (graphics modes never blink).
bool has_blinking_text(const Screen& s) {
  if (s.info.graphics) return false;
  for (const TextCell& cell : s.cells)
    if (cell.fg >= 16) return true;
  return false;
}

}  // namespace

void PageHost::idle(Screen& s) {
  take_page_keys(s);
  if (!s.keys.empty()) return;
  note_wait(s);
  for (;;) {
    present(s);
    emscripten_sleep(kKeyPollMs);
    take_page_keys(s);
    if (!s.keys.empty()) return;
  }
}

void PageHost::present(const Screen& s) {
  const RenderOptions options = shown_options_at(emscripten_get_now());
  ShownState now{s.revision, s.info.mode, true, false, frame_palette(s), true};
  if (has_blinking_text(s)) now.blink_visible = options.blink_visible;
  if (!s.info.graphics && s.cursor_visible) now.show_cursor = options.show_cursor;
  if (now == shown_) return;
  shown_ = now;
  const IndexedFrame frame = render_indexed(s, {now.blink_visible, now.show_cursor});
  const std::vector<std::uint8_t> rgba = rgba_pixels(frame, now.colours);
  page_show_frame(rgba.data(), frame.width, frame.height);
}

void PageHost::show_notice(std::string_view text) { page_show_notice(std::string(text).c_str()); }

}  // namespace zylo
