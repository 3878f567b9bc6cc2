// SPDX-License-Identifier: MIT
#pragma once
// The web page as a host of the emulated display: frames go to the page's
// canvas, key presses come from the page's keyboard handler (page.js).
//
// The canvas shows the picture as the window does: the largest 4:3 rectangle
// that fits the page, in device pixels (at most what one screen needs, see
// page.js), each display pixel replicated a whole number of times and only
// the remaining fraction smoothed. The program hands over the display at its
// native size, only what changed, with the placement; the browser scales it
// (page.js), which is far quicker than scaling in WebAssembly and copying a
// canvas-sized picture out. The text cursor is a box above the canvas that
// blinks by itself.
//
// The program's waits for a key stay as they are: idle shows the frame and
// sleeps (the build unwinds the wasm stack meanwhile) until a key is pressed,
// the page changes size or blinking text turns; a page that waits on a form
// or a graph wakes for nothing else. The page never stops the program.
//
// Keys typed ahead (a set-up in the page's address) come first, one each time
// the program reads the keyboard, and the page's keys follow them in the order
// pressed; a key of the user's own stops the typing ahead at once, as the user
// always wins. While the program waits for a key, the set-up as it stands is
// kept in the page's address, so a reload brings the work back. F2 shares the
// set-up as a link (hosts/page_link.hpp), and F12, Shift+F12 and Ctrl+F12
// download the window's picture files (hosts/picture_keys.hpp), when the
// program has taken every key pressed before them.
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hosts/lesson_keys.hpp"
#include "hosts/picture_keys.hpp"
#include "hosts/web/page_frame.hpp"
#include "hosts/placement.hpp"
#include "screen/render.hpp"
#include "screen/screen.hpp"

namespace zylo {

class PageHost : public KeyHost {
 public:
  void idle(Screen& s) override;

  // Shows the screen on the canvas if it looks different from the last frame.
  void present(const Screen& s);

  // A line under the display, e.g. when the program has ended; "" hides it.
  void show_notice(std::string_view text);

  void milestone(Screen& s, Milestone reached) override;

  // Keys handed to the program before any from the page.
  void type_ahead(std::vector<Key> keys);
  // Run once after the first frame, while the user looks at it (hosts/warm_up.hpp).
  void warm_up_with(std::function<void()> warm_up) { warm_up_ = std::move(warm_up); }
  // A lesson of steps typed ahead (hosts/lesson_keys.hpp): to its first step
  // (or, resumed, its last); Page Down and Page Up step it, and a step back
  // throws ProgramReplay from idle, for main to start the program afresh.
  // Once a graph is finished F2 shares the lesson so far instead of the
  // set-up, and each finished graph keeps it in the browser's storage
  // (stored_lesson() reads it back).
  void open_lesson(std::shared_ptr<const Script> lesson, LessonStart start);
  // What the page keeps in the address while the program waits: the set-up
  // script of the program as it stands.
  void share_setups_from(std::function<std::string()> setup_script) { setup_script_ = std::move(setup_script); }
  // The lesson the page last kept in the browser's storage; "" for none.
  static std::string stored_lesson();

 private:
  void present_frame(const Screen& s);
  void present_cursor(const Screen& s);  // after the frame: at its size

  // A key for the program, or (empty) the request to share the set-up or to
  // download pictures; requests are answered when the keys before them are taken.
  struct PageEvent {
    Key key = Key::none;
    bool share_setup = false;
    std::optional<PictureKey> picture;
    bool typed_ahead = false;
  };
  void take_page_events();
  bool typing_ahead() const;  // keys of a link or lesson still to be typed
  void stop_typing_ahead();
  bool hand_next_key(Screen& s);  // false when nothing is pending
  void keep_work();                // the set-up as it stands, in the address
  void store_lesson();             // the lesson so far, in the browser's storage, if it changed

  std::deque<PageEvent> pending_;
  LessonKeys lesson_;
  std::function<std::string()> setup_script_;
  std::function<void()> warm_up_;  // until it has run
  double last_breath_ms_ = 0;  // when typing ahead last let the page take its events
  std::string kept_setup_;  // the set-up script the address holds
  std::string default_setup_;  // the set-up script of every default: the address holds none
  CanvasFrame canvas_;  // what the canvas shows
  std::optional<CursorMark> shown_cursor_;  // the cursor the page shows
  bool shown_cursor_sent_ = false;
  bool lesson_to_store_ = false;  // a graph was finished since the lesson was stored
};

}  // namespace zylo
