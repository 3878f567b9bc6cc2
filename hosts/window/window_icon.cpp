// SPDX-License-Identifier: MIT
#include "hosts/window/window_icon.hpp"

#include <SDL.h>
#include <png.h>

#include <vector>

namespace zylo {

// Decodes the built-in PNG to RGBA bytes in memory, wraps them in a temporary SDL surface and
// gives that to the window; each failure returns before the window is touched.
bool set_window_icon(SDL_Window* window) {
  const std::span<const std::uint8_t> file = window_icon_png();
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, file.data(), file.size())) return false;
  // Set between the two reads: libpng converts to this format, and PNG_IMAGE_SIZE counts its four
  // bytes a pixel.
  image.format = PNG_FORMAT_RGBA;
  std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
    png_image_free(&image);
    return false;
  }
  const int width = static_cast<int>(image.width);
  const int height = static_cast<int>(image.height);
  // The surface borrows `pixels`, so the vector must outlive it; rows are packed, 192 bytes for a
  // width of 48.
  SDL_Surface* icon =
      SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!icon) return false;
  SDL_SetWindowIcon(window, icon);  // SDL keeps a copy
  SDL_FreeSurface(icon);
  return true;
}

}  // namespace zylo
