// SPDX-License-Identifier: MIT
#pragma once
// A keyboard for tests: hands out the given keys one per read_key and stops
// the program when they are used up.
#include <memory>
#include <string>
#include <vector>

#include "screen/screen.hpp"
#include "tests/support/keys.hpp"

namespace zylo::testing {

class KeyFeeder : public KeyHost {
 public:
  explicit KeyFeeder(std::vector<Key> keys) : keys_(std::move(keys)) {}
  void idle(Screen& s) override {
    if (!first_wait) first_wait = std::make_unique<Screen>(s);
    if (next_ >= keys_.size()) throw ProgramStopped{};
    s.keys.push_back(keys_[next_++]);
  }
  size_t used() const { return next_; }
  std::unique_ptr<Screen> first_wait;  // the screen as the first wait found it

 private:
  std::vector<Key> keys_;
  size_t next_ = 0;
};

}  // namespace zylo::testing
