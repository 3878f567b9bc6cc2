// SPDX-License-Identifier: MIT
#include "hosts/window/x11_lost.hpp"

#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

namespace zylo {

namespace {

// Xlib ends the program itself if this returns, so it never does.
int lost_x_server(Display* display) {
  std::fprintf(stderr, "zylometra: the window is lost: the X server at DISPLAY=%s went away (it ended, or the connection broke)\n",
               XDisplayString(display));
  std::fflush(stderr);
  std::_Exit(1);
}

}  // namespace

void report_lost_x_server() { XSetIOErrorHandler(lost_x_server); }

}  // namespace zylo
