// SPDX-License-Identifier: MIT
// SDL key presses as the program's keys: the one place the window converts them.
#include "hosts/window/window_keys.hpp"


namespace zylo {

namespace {

struct KeyOfSdl {
  SDL_Keycode sdl;
  Key key;
  bool keypad_without_num_lock;  // the keypad's cursor keys: only when Num Lock is off
};

constexpr KeyOfSdl kKeysOfSdl[] = {
    {SDLK_RETURN, Key::ret, false},   {SDLK_KP_ENTER, Key::ret, false},
    {SDLK_ESCAPE, Key::esc, false},  {SDLK_BACKSPACE, Key::backspace, false},
    {SDLK_TAB, Key::tab, false},        {SDLK_UP, Key::up, false},
    {SDLK_DOWN, Key::down, false},      {SDLK_LEFT, Key::left, false},
    {SDLK_RIGHT, Key::right, false},    {SDLK_INSERT, Key::ins, false},
    {SDLK_DELETE, Key::del, false},     {SDLK_PAGEUP, Key::page_up, false},
    {SDLK_PAGEDOWN, Key::page_down, false}, {SDLK_KP_9, Key::page_up, true},
    {SDLK_KP_3, Key::page_down, true},     {SDLK_KP_8, Key::up, true},
    {SDLK_KP_2, Key::down, true},       {SDLK_KP_4, Key::left, true},
    {SDLK_KP_6, Key::right, true},      {SDLK_KP_0, Key::ins, true},
    {SDLK_KP_PERIOD, Key::del, true},
};

bool alt_held(const SDL_Keysym& keysym) { return (keysym.mod & KMOD_ALT) != 0; }

}  // namespace

std::optional<Key> key_of_key_press(const SDL_Keysym& keysym) {
  const bool num_lock = (keysym.mod & KMOD_NUM) != 0;
  for (const KeyOfSdl& entry : kKeysOfSdl)
    if (entry.sdl == keysym.sym && !(entry.keypad_without_num_lock && num_lock)) return entry.key;
  if (is_ctrl_letter(keysym)) return control_key(static_cast<char>(keysym.sym));
  return std::nullopt;
}

bool is_ctrl_letter(const SDL_Keysym& keysym) {
  // With Alt too it is AltGr on some systems, which types text instead.
  const bool ctrl = (keysym.mod & KMOD_CTRL) != 0;
  return ctrl && !alt_held(keysym) && keysym.sym >= SDLK_a && keysym.sym <= SDLK_z;
}

bool typed_its_letter(const SDL_Keysym& keysym, std::string_view text) {
  if (text.size() != 1 || keysym.sym < SDLK_a || keysym.sym > SDLK_z) return false;
  const char lower = static_cast<char>(keysym.sym);
  return text[0] == lower || text[0] == lower - 'a' + 'A';
}

bool is_fullscreen_toggle(const SDL_Keysym& keysym) {
  if (keysym.sym == SDLK_F11) return true;
  return alt_held(keysym) && (keysym.sym == SDLK_RETURN || keysym.sym == SDLK_KP_ENTER);
}

}  // namespace zylo
