// SPDX-License-Identifier: MIT
#pragma once
// The icon the window shows in the desktop's task bar and window switcher:
// the desktop icon of its size, built into the program, which reads no files.
#include <cstdint>
#include <span>

struct SDL_Window;

namespace zylo {

// The PNG file of the icon (made by the build from share/icons).
std::span<const std::uint8_t> window_icon_png();

// Gives `window` the icon (_NET_WM_ICON on X11); false when it cannot be decoded.
bool set_window_icon(SDL_Window* window);

}  // namespace zylo
