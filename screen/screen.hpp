// SPDX-License-Identifier: MIT
#pragma once
// ScreenServices: the emulated PC display and keyboard.
//
// Everything the program shows or reads goes through these free functions on a
// `Screen`. The display is emulated exactly in memory: a text grid of cells with
// attributes, and in the graphics modes a framebuffer of attribute numbers. Front
// ends (the SDL window, the scripted runner) only hand keys in through a
// `KeyHost` and take finished frames out (screen/render.hpp); nothing here knows
// about the host. Drawing is in screen/draw.hpp, number texts in
// screen/number_format.hpp, the mode table in screen/modes.hpp.
//
// Coordinates: text rows and columns are 1-based; pixels have their origin at
// the top left, are passed as doubles and rounded to the nearest pixel. Every
// drawing call clips in floating point first, so NaN, infinite or huge
// coordinates are harmless and cheap.
#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "screen/draw_record.hpp"
#include "screen/key.hpp"
#include "screen/modes.hpp"

namespace zylo {

struct TextCell {
  unsigned char ch = ' ';
  std::uint8_t fg = 7;  // 0-31 in text mode (16-31 blink), attribute in graphics modes
  std::uint8_t bg = 0;  // 0-7 in text mode, 0 in graphics modes
};

// A rectangle of pixels copied by save_region. Remembers the mode it came from,
// and the shapes drawn in it, so a restored picture can still be written as vectors.
struct PixelBuffer {
  int mode = -1;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // row-major attribute numbers
  DrawRecord record;                 // relative to the rectangle's top-left corner
  bool empty() const { return width <= 0 || height <= 0; }
};

// Moments of the program that a host keeping a lesson wants to know of.
enum class Milestone {
  opening,      // the program starts (or starts again) from its welcome screen
  graph_shown,  // a graph is finished and waits for its last key
};

struct Screen;

// The host side of the keyboard. read_key calls `idle` when no key waits; the
// host may block until input arrives, present the frame, and push keys onto
// `Screen::keys`. To end the program from any state (window closed, script used
// up) it throws ProgramStopped, which run_program's caller catches.
class KeyHost {
 public:
  virtual ~KeyHost() = default;
  virtual void idle(Screen& screen) = 0;
  virtual void milestone(Screen& /*screen*/, Milestone /*reached*/) {}
};

struct ProgramStopped {};

// A stretch of one text row that the hosts show inverted for a moment, the
// sign that a key was refused there; `count` says how many flashes were asked.
struct TextFlash {
  int row = 0;
  int column = 0;
  int length = 0;
  std::uint64_t count = 0;
};

struct Screen {
  ModeInfo info = mode_info(0);
  int start_mode = 0;                       // the mode restored when the program ends
  std::vector<TextCell> cells;              // kTextRows x info.columns
  std::vector<std::uint8_t> framebuffer;    // width x height attributes; empty in text mode
  DrawRecord record;                        // the shapes behind the framebuffer (screen/draw_record.hpp)
  std::array<std::uint8_t, 16> palette{};   // attribute -> 6-bit display colour (rgbRGB)
  int fg = 7;                               // colours of later text
  int bg = 0;
  int cursor_row = 1;                       // 1-based; column may be columns+1 (pending wrap)
  int cursor_col = 1;
  bool cursor_visible = true;
  std::deque<Key> keys;                     // typed ahead, oldest first
  KeyHost* host = nullptr;
  std::uint64_t revision = 0;               // bumped by every change of the picture
  std::uint64_t pixels_drawn = 0;           // work counter for watchdogs
  TextFlash flash;                          // the last flash asked for
  Screen();
};

enum class LineEnd { keep, end };

// --- modes, colours, cursor ---
void set_screen_mode(Screen& s, int mode, int color_switch = 0);
// Mode 2 then mode 0: a clean 80-column text screen with the default palette.
void reset_text_mode(Screen& s);
void clear_screen(Screen& s);
void set_color(Screen& s, std::optional<int> foreground, std::optional<int> background = std::nullopt);
void set_palette(Screen& s, int attribute, int display_color);
void set_palette(Screen& s);  // restore the mode's default palette
void locate(Screen& s, int row, int column, std::optional<bool> show_cursor = std::nullopt);

// --- text ---
// Asks the hosts to flash `length` cells from (row, column) once.
void flash_text(Screen& s, int row, int column, int length);
void print_text(Screen& s, std::string_view text, LineEnd line_end = LineEnd::keep);
void print_number(Screen& s, double value);
void print_number(Screen& s, float value);  // a single-precision value: at most 7 digits
void print_using(Screen& s, std::string_view picture, double value);

// --- keyboard ---
// Tells the host (if any) that the program reached a milestone.
void note_milestone(Screen& s, Milestone reached);
// At once: the oldest key typed ahead, or Key::none if no key waits.
Key read_key(Screen& s);
// Calls read_key until a key arrives and returns it.
Key wait_key(Screen& s);

// Pixel and cell access for tests and front ends (out of range reads give 0 / blank).
int pixel_at(const Screen& s, int x, int y);
const TextCell& cell_at(const Screen& s, int row, int column);
std::string text_row(const Screen& s, int row);  // the characters of one row

}  // namespace zylo
