// SPDX-License-Identifier: MIT
#pragma once
// When the X server goes away under the window (it ended, was killed, its
// connection broke), Xlib would end the program with its own report, at
// times over two lines; with this the program says it in its one line, names
// the display and ends with status 1, whether at start-up or later.

namespace zylo {

// Takes over Xlib's handling of a lost server connection, for the whole process.
void report_lost_x_server();

}  // namespace zylo
