// SPDX-License-Identifier: MIT
// The message box itself: SDL's, which needs no window of the program's own.
#include <SDL.h>

#include "hosts/window/lesson_refusal.hpp"

namespace zylo {

void show_lesson_refusal(const std::string& sentence) {
  const std::string title(kLessonRefusalTitle);
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), wrapped_for_box(sentence).c_str(), nullptr);
}

}  // namespace zylo
