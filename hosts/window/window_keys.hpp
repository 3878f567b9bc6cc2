#pragma once
// SDL key presses that are not typed text, as the program's key codes.
#include <SDL.h>

#include <optional>
#include <string>

namespace zylo {

// The key of a key press: RETURN, ESC, Backspace, Tab, the cursor keys, Ins,
// Del (also on the keypad with Num Lock off) and Ctrl with a letter. Typed
// characters come as text input instead, so nothing here for them.
std::optional<std::string> key_of_key_press(const SDL_Keysym& keysym);

// Alt+Enter and F11.
bool is_fullscreen_toggle(const SDL_Keysym& keysym);

}  // namespace zylo
