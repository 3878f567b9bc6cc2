// SPDX-License-Identifier: MIT
#pragma once
// The SDL window front end: shows the emulated display at 4:3, sharply
// scaled, and hands the keyboard to the program.
//
// Contract of idle (called by read_key when no key waits):
// - takes every pending window event; keys are queued on Screen::keys in the
//   order typed, so keys typed during long drawing wait their turn;
// - shows a changed picture at once (Screen::revision), and the cursor and
//   blinking text in their current phase;
// - otherwise sleeps on window events until one arrives, the next blink
//   phase is due or the title is to go back, so a program polling read_key
//   costs no CPU;
// - throws ProgramStopped when the window is closed.
//
// F12 saves the picture as shown, Shift+F12 as SVG, Ctrl+F12 both for print,
// into the desktop's pictures folder, and F2 the lesson so far into its documents
// folder (hosts/window/screenshot.hpp, user_folders.hpp); the title says the
// whole path of what was saved for a few seconds, or why nothing was until
// the next key; like the fullscreen keys they never reach the program.
//
// Keys go to the program one each time it reads the keyboard, through
// LessonKeys (hosts/lesson_keys.hpp): an opened lesson typed ahead step by
// step, Page Down and Page Up stepping it (a step back throws ProgramReplay
// for main to start the program afresh), the title saying "step 2 of 5", and
// a key of the user's own stopping the typing ahead at once. The lesson so
// far is kept in the state file whenever a graph is finished.
#include <array>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "hosts/lesson_keys.hpp"
#include "hosts/picture_keys.hpp"
#include "hosts/sharp_scale.hpp"
#include "hosts/window/user_folders.hpp"
#include "screen/render.hpp"
#include "screen/screen.hpp"

#include <SDL_keyboard.h>

struct SDL_Window;
struct SDL_Surface;
union SDL_Event;

namespace zylo {

class WindowHost : public KeyHost {
 public:
  // Opens the window; nullptr and `error` filled when that is not possible.
  static std::unique_ptr<WindowHost> open(std::string& error);
  ~WindowHost() override;
  WindowHost(const WindowHost&) = delete;
  WindowHost& operator=(const WindowHost&) = delete;

  void idle(Screen& s) override;

  void milestone(Screen& s, Milestone reached) override;

  // The lesson typed ahead, stepped by Page Down and Page Up.
  void open_lesson(std::shared_ptr<const Script> lesson, LessonStart start);
  // Where the lesson so far is kept (none: nowhere).
  void keep_lesson_in(std::optional<std::filesystem::path> file) { state_file_ = std::move(file); }
  // The program ended by itself: the key that ended it is no part of the lesson.
  void program_ended() { lesson_.program_ended(); }
  // Writes the lesson so far to the state file; "" or what went wrong.
  std::string keep_lesson();
  // A message in the title, for a while.
  void say(const std::string& message);

  // The picture on the window now, as attributes and their colours (with the
  // cursor in its phase, unlike a screenshot).
  const IndexedFrame& shown_frame() const { return shown_frame_; }
  std::array<std::uint32_t, 16> shown_colours() const { return shown_colours_; }

 private:
  WindowHost() = default;
  bool create(std::string& error);

  void take_event(Screen& s, const SDL_Event& event);
  void take_key_down(Screen& s, const SDL_Event& event);
  // Queues the Ctrl+letter press held back, unless `next_text` (the text input
  // of the next event, nullptr for another event or none) is its letter.
  void settle_ctrl_letter(Screen& s, const char* next_text);
  void toggle_fullscreen();
  void take_screenshot(const Screen& s, PictureKey key);
  void save_lesson();
  std::filesystem::path folder_of(UserFolder folder) const;
  void show_saved_file_title(const std::string& title, bool saved);
  void take_user_key(Key key);
  bool hand_next_key(Screen& s);
  std::string lesson_title() const;  // "ZYLOMETRA", with the lesson's step
  void show_lesson_title();
  void restore_title_if_due();
  void notice_flash(const Screen& s);
  int ms_to_wait(const Screen& s) const;  // never long: see kLongestWaitMs

  struct Phase {
    bool blink_visible = true;
    bool cursor_on = true;
    bool flash_on = false;
    bool operator==(const Phase&) const = default;
  };
  Phase phase_now(const Screen& s) const;
  int ms_to_next_phase(const Screen& s) const;  // -1: nothing on screen changes by itself
  bool picture_stale(const Screen& s) const;
  bool present_if_stale(const Screen& s);  // true when a new picture went to the window
  bool present(const Screen& s);  // false when there is no canvas to draw on yet
  bool hold_window_size();  // false while the window is still larger than it may be
  bool fit_canvas();
  bool refresh_colour_table(const Screen& s);
  void push_to_window(PixelRect area, bool whole_window);

  struct CtrlLetter {
    SDL_Keysym keysym;
    Key key;
  };
  std::optional<CtrlLetter> ctrl_letter_;  // a Ctrl+letter press not yet known to be one

  SDL_Window* window_ = nullptr;
  SDL_Surface* window_surface_ = nullptr;  // owned by the window; fetched again after a resize
  SDL_Surface* shadow_ = nullptr;          // 32-bit canvas when the window's own is not
  SDL_Surface* canvas_ = nullptr;          // where the picture is drawn: one of the two
  SharpScaler scaler_;

  // Colours of the attributes as canvas texels; rebuilt when the palette changes.
  std::array<std::uint32_t, 16> texel_of_attribute_{};
  std::array<std::uint8_t, 16> table_palette_{};
  bool table_graphics_ = false;
  bool table_valid_ = false;

  std::uint64_t shown_revision_ = 0;
  Phase shown_phase_;
  bool canvas_stale_ = true;   // new or resized window: draw everything again
  bool exposed_ = false;       // the desktop lost the window's pixels: send them again
  IndexedFrame shown_frame_;
  std::array<std::uint32_t, 16> shown_colours_{};

  std::filesystem::path start_dir_;     // where files go when there is not even a home folder
  std::uint64_t title_back_at_ms_ = 0;  // when a saved-file message leaves the title; 0: none shown
  bool title_until_key_ = false;        // a file not saved: the title says why until the next key
  std::uint64_t flashes_seen_ = 0;      // Screen::flash.count when last looked at
  std::uint64_t flash_ends_at_ms_ = 0;  // 0: no flash showing

  LessonKeys lesson_;
  bool replay_due_ = false;                        // Page Up asked to start afresh
  std::string shown_title_;                        // the lesson title last set
  std::optional<std::filesystem::path> state_file_;
};

}  // namespace zylo
