// SPDX-License-Identifier: MIT
#include "hosts/window/x_answer.hpp"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstddef>
#include <cstring>
#include <string>

namespace zylo {

namespace {

// An open socket, closed when it goes.
struct Socket {
  int fd = -1;
  ~Socket() {
    if (fd >= 0) close(fd);
  }
};

// Connects to the X socket of display `number`: the abstract one that
// clients try first, else the socket file. -1 when neither takes it.
int connect_x_socket(int number) {
  const std::string path = "/tmp/.X11-unix/X" + std::to_string(number);
  for (const bool abstract : {true, false}) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const size_t at = abstract ? 1 : 0;  // an abstract name starts with a zero byte
    if (at + path.size() >= sizeof address.sun_path) return -1;
    std::memcpy(address.sun_path + at, path.data(), path.size());
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + at + path.size() + (abstract ? 0 : 1));
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return -1;
    if (connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0) return fd;
    close(fd);
  }
  return -1;
}

// The connection set-up of a client without authorisation, little-endian,
// protocol 11.0: any server answers it, with its screens or with a refusal.
constexpr std::array<unsigned char, 12> kSetupRequest{'l', 0, 11, 0, 0, 0, 0, 0, 0, 0, 0, 0};

bool wait_readable(int fd, int timeout_ms) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point end = Clock::now() + std::chrono::milliseconds(timeout_ms);
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
    pollfd watch{fd, POLLIN, 0};
    const int ready = poll(&watch, 1, left > 0 ? static_cast<int>(left) : 0);
    if (ready > 0) return true;  // a reply, or the server closed the connection: it is there
    if (ready == 0 || errno != EINTR) return false;
  }
}

}  // namespace

std::optional<int> local_x_display(std::string_view display) {
  const size_t colon = display.rfind(':');
  if (colon == std::string_view::npos) return std::nullopt;
  const std::string_view host = display.substr(0, colon);
  if (!host.empty() && host != "unix") return std::nullopt;
  std::string_view number_text = display.substr(colon + 1);
  number_text = number_text.substr(0, number_text.find('.'));  // the screen does not matter
  int number = -1;
  const auto [end, error] = std::from_chars(number_text.data(), number_text.data() + number_text.size(), number);
  if (error != std::errc{} || end != number_text.data() + number_text.size() || number < 0) return std::nullopt;
  return number;
}

XAnswer ask_x_server(std::string_view display, int timeout_ms) {
  const std::optional<int> number = local_x_display(display);
  if (!number) return XAnswer::unknown;
  Socket connection{connect_x_socket(*number)};
  if (connection.fd < 0) return XAnswer::unknown;
  if (send(connection.fd, kSetupRequest.data(), kSetupRequest.size(), MSG_NOSIGNAL) !=
      static_cast<ssize_t>(kSetupRequest.size()))
    return XAnswer::unknown;
  return wait_readable(connection.fd, timeout_ms) ? XAnswer::answers : XAnswer::silent;
}

}  // namespace zylo
