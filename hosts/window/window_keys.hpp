// SPDX-License-Identifier: MIT
#pragma once
// SDL key presses that are not typed text, as the program's keys.
#include <SDL.h>

#include <optional>
#include <string_view>

#include "screen/key.hpp"

namespace zylo {

// The key of a key press: RETURN, ESC, Backspace, Tab, the cursor keys, Ins,
// Del, Page Up and Page Down (also on the keypad with Num Lock off) and Ctrl
// with a letter. Typed
// characters come as text input instead, so nothing here for them.
std::optional<Key> key_of_key_press(const SDL_Keysym& keysym);

// Ctrl (without Alt) held with a letter key, as SDL's modifier state says.
bool is_ctrl_letter(const SDL_Keysym& keysym);

// Whether `text`, the text input that followed the press, is the press's own
// letter: then Ctrl was not held, whatever SDL's modifier state says. On X11
// SDL takes a key release for auto-repeat, and drops it, when a press of the
// same key is already queued with a time stamp close to it, as with keys
// injected at full speed; Ctrl then looks held long after it was let go. A
// real Ctrl+letter types no text.
bool typed_its_letter(const SDL_Keysym& keysym, std::string_view text);

// Alt+Enter and F11.
bool is_fullscreen_toggle(const SDL_Keysym& keysym);

}  // namespace zylo
