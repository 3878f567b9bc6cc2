// SPDX-License-Identifier: MIT
#pragma once
// The lesson of a session: every key the program read since it started (or
// last started again from its welcome screen), with a step mark after each
// finished graph, written as the lesson file F2 and --lesson-out write.
//
// Keys typed ahead from an opened lesson are kept as stretches of that
// lesson, not copied, so a session replaying a 16 MiB lesson costs little.
#include <cstddef>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "hosts/script.hpp"

namespace zylo {

class SessionRecord {
 public:
  // A key the program was handed: key `index` of `lesson`, or one of its own.
  void add_lesson_key(const std::shared_ptr<const Script>& lesson, std::size_t index);
  void add_own_key(Key key);
  // A finished graph: the keys so far make its step.
  void mark_step();
  // The program starts again: what came before is no part of the lesson.
  void clear();
  // The key that ended the program (the ESC after "quit?" at "yes"): a
  // lesson replayed must not end it again.
  void drop_last_key();

  std::size_t key_count() const { return key_count_; }
  std::size_t step_count() const { return steps_.size(); }

  // The lesson file: <lesson>, the keys (a line ends after RETURN and ESC),
  // <step> on a line of its own after each finished graph, and <end>.
  void write(std::ostream& out) const;
  std::string text() const;

 private:
  // keys [begin, end) of `lesson`, or of own_ when lesson is null.
  struct Stretch {
    std::shared_ptr<const Script> lesson;
    std::size_t begin = 0;
    std::size_t end = 0;
  };
  Key key_of(const Stretch& stretch, std::size_t index) const;

  std::vector<Stretch> stretches_;
  std::vector<Key> own_;
  std::vector<std::size_t> steps_;  // keys before each step mark
  std::size_t key_count_ = 0;
};

}  // namespace zylo
