// SPDX-License-Identifier: MIT
#include "hosts/window/x_answer.hpp"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <optional>
#include <random>
#include <string>
#include <thread>

namespace zylo {
namespace {

TEST(XAnswer, OnlyDisplaysOnThisMachinesSocketsAreAsked) {
  const struct {
    const char* display;
    std::optional<int> number;
  } cases[] = {
      {":0", 0},         {":12.1", 12},     {"unix:3", 3},         {":7.", 7},
      {"host:0", {}},    {"10.0.0.1:0", {}}, {"/tmp/launch/org.x:0", {}},
      {"", {}},          {":", {}},         {":x", {}},           {":-1", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(local_x_display(c.display), c.number) << c.display;
}

// A stand-in X server on the abstract socket of a display number nothing
// else uses; it listens, and accepts and replies only when told to.
class FakeServer {
 public:
  FakeServer() {
    std::random_device seed;
    for (int attempt = 0; attempt < 50 && fd_ < 0; ++attempt) {
      number_ = 60000 + static_cast<int>(seed() % 5000);
      const std::string path = "/tmp/.X11-unix/X" + std::to_string(number_);
      sockaddr_un address{};
      address.sun_family = AF_UNIX;
      path.copy(address.sun_path + 1, path.size());
      const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
      if (bind(fd, reinterpret_cast<sockaddr*>(&address),
               static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + path.size())) == 0 &&
          listen(fd, 4) == 0)
        fd_ = fd;
      else
        close(fd);
    }
  }
  ~FakeServer() {
    if (fd_ >= 0) close(fd_);
  }
  bool up() const { return fd_ >= 0; }
  std::string display() const { return ":" + std::to_string(number_); }
  // Replies with one byte to the first client still there that sent its
  // set-up, in the background (clients that gave up are still queued).
  std::thread reply_once() const {
    return std::thread([fd = fd_] {
      for (;;) {
        const int client = accept(fd, nullptr, nullptr);
        if (client < 0) return;
        char request[12];
        const bool answered = read(client, request, sizeof request) > 0 && send(client, "", 1, MSG_NOSIGNAL) == 1;
        close(client);
        if (answered) return;
      }
    });
  }

 private:
  int fd_ = -1;
  int number_ = -1;
};

TEST(XAnswer, ASilentServerIsToldFromOneThatReplies) {
  FakeServer server;
  ASSERT_TRUE(server.up());
  EXPECT_EQ(ask_x_server(server.display(), 200), XAnswer::silent);  // listens, never replies
  std::thread replying = server.reply_once();
  EXPECT_EQ(ask_x_server(server.display(), 10000), XAnswer::answers);
  replying.join();
}

TEST(XAnswer, NothingToConnectToIsLeftToSdl) {
  std::string display;
  {
    const FakeServer gone;  // a number that was free, free again
    ASSERT_TRUE(gone.up());
    display = gone.display();
  }
  EXPECT_EQ(ask_x_server(display, 200), XAnswer::unknown);
  EXPECT_EQ(ask_x_server("otherhost:0", 200), XAnswer::unknown);
}

}  // namespace
}  // namespace zylo
