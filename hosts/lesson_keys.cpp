// SPDX-License-Identifier: MIT
#include "hosts/lesson_keys.hpp"

#include <algorithm>
#include <utility>

namespace zylo {

namespace {

// Feeds the program keys from two sources: an opened lesson, typed up to the end of the current
// step, then the user's own keys in a queue. open and the page keys in take_user_key move target_,
// and next_key hands out lesson keys while typed_ is below it, recording every key it hands. Page
// Up sets typed_ back to 0 and returns replay, which only works out if the host then restarts the
// program.
int steps_of(const Script& lesson) {
  // Marks are key counts, and keys after the last mark form one more step: 10 keys with marks 4
  // and 7 make three steps, with marks 4 and 10 two, without marks one.
  const bool tail = lesson.steps.empty() || lesson.steps.back() < lesson.keys.size();
  return static_cast<int>(lesson.steps.size()) + (tail ? 1 : 0);
}

}  // namespace

void LessonKeys::open(std::shared_ptr<const Script> lesson, LessonStart start) {
  lesson_ = std::move(lesson);
  step_count_ = lesson_ ? steps_of(*lesson_) : 0;
  step_ = start == LessonStart::first_step ? std::min(1, step_count_) : step_count_;
  typed_ = 0;
  target_ = end_of_step(step_);
  stopped_ = false;
}

std::size_t LessonKeys::end_of_step(int step) const {
  if (!lesson_ || step <= 0) return 0;
  const std::size_t index = static_cast<std::size_t>(step - 1);
  return index < lesson_->steps.size() ? lesson_->steps[index] : lesson_->keys.size();
}

KeyEffect LessonKeys::take_user_key(Key key) {
  if (key == Key::page_down) {
    if (!lesson_) return KeyEffect::none;
    // After a stop inside a step, Page Down finishes that same step; otherwise it moves the target
    // one step on, even while typing is still under way. At the last step the target stays.
    if (!(stopped_ && typed_ < target_) && step_ < step_count_) target_ = end_of_step(++step_);
    stopped_ = false;
    return KeyEffect::none;
  }
  if (key == Key::page_up) {
    if (!lesson_) return KeyEffect::none;
    // On the first step this stays at 1, so Page Up there replays that step.
    step_ = std::max(1, step_ - 1);
    typed_ = 0;
    target_ = end_of_step(step_);
    stopped_ = false;
    // Keys still waiting were meant for the run being given up and must not reach the new one.
    user_keys_.clear();
    return KeyEffect::replay;
  }
  // typed_ is kept, so the lesson can go on from the same key; with typing ahead off, next_key
  // turns to the user's queue.
  if (typing_ahead()) stopped_ = true;  // the user always wins
  user_keys_.push_back(key);
  return KeyEffect::none;
}

std::optional<Key> LessonKeys::next_key() {
  if (typing_ahead()) {
    // Recorded before typed_ moves on, so the index is that of the key handed out.
    record_.add_lesson_key(lesson_, typed_);
    return lesson_->keys[typed_++];
  }
  if (user_keys_.empty()) return std::nullopt;
  const Key key = user_keys_.front();
  user_keys_.pop_front();
  record_.add_own_key(key);
  return key;
}

void LessonKeys::milestone(Milestone reached) {
  switch (reached) {
    case Milestone::opening: record_.clear(); break;
    case Milestone::graph_shown: record_.mark_step(); break;
  }
}

std::string LessonKeys::step_text() const {
  const std::string at = "step " + std::to_string(step_) + " of " + std::to_string(step_count_);
  if (stopped_) return step_count_ > 1 ? "lesson stopped at " + at : "lesson stopped";
  return step_count_ > 1 ? at : "";
}

std::string incomplete_lesson_message(const std::string& source) {
  return "the lesson " + source + " is incomplete (its end is missing, as when a copy stopped short); " +
         "nothing of it is typed";
}

}  // namespace zylo
