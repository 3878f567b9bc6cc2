#pragma once
// The web page as a host of the emulated display: frames go to the page's
// canvas, key presses come from the page's keyboard handler (page.js).
//
// The program's waits for a key stay as they are: idle shows the frame and
// yields to the browser (the build unwinds the wasm stack while it sleeps)
// until a key has been pressed. The page never stops the program.
#include <array>
#include <cstdint>
#include <string_view>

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

 private:
  // What the last frame was made from, to skip frames that would look the same.
  struct ShownState {
    std::uint64_t revision = 0;
    int mode = -1;
    bool blink_visible = true;
    bool show_cursor = false;
    std::array<std::uint32_t, 16> colours{};
    bool any = false;
    bool operator==(const ShownState&) const = default;
  };
  ShownState shown_;
};

}  // namespace zylo
