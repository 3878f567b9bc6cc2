// SPDX-License-Identifier: MIT
#pragma once
// Whether the X server a DISPLAY names answers a client. A server that is
// stopped or hung still accepts connections but never replies, and SDL's
// start would wait for it forever, with no window and no word; asked first,
// with a time limit, the program can say so and end instead.
#include <optional>
#include <string_view>

namespace zylo {

// How long an X server may take to reply to a new client before the window
// gives up on it: far more than any working server needs, even a loaded one.
constexpr int kXAnswerTimeoutMs = 5000;

enum class XAnswer {
  answers,  // it replied (even a refusal is an answer: SDL then says why)
  silent,   // it took the connection and said nothing in the time given
  unknown,  // not a local display, or nothing to connect to: SDL finds out
};

// The display number of a DISPLAY on this machine's sockets (":0", ":1.0",
// "unix:2"); none for a display over TCP ("host:0") or a socket path.
std::optional<int> local_x_display(std::string_view display);

// Connects as an X client would and waits up to timeout_ms for the server's
// first reply to the connection set-up.
XAnswer ask_x_server(std::string_view display, int timeout_ms);

}  // namespace zylo
