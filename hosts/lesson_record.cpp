// SPDX-License-Identifier: MIT
#include "hosts/lesson_record.hpp"

#include <sstream>

#include "screen/screen.hpp"

namespace zylo {

// Keeps a session's keys as a list of stretches, each a range of a shared lesson or of own_, and
// writes them back as script text. Adding a key lengthens the last stretch when it follows on
// directly, else starts a new one. key_count_ runs over all stretches, and mark_step stores its
// value as a step mark, which write compares with the keys passed so far.
void SessionRecord::add_lesson_key(const std::shared_ptr<const Script>& lesson, std::size_t index) {
  if (!stretches_.empty() && stretches_.back().lesson == lesson && stretches_.back().end == index)
    ++stretches_.back().end;
  else
    stretches_.push_back({lesson, index, index + 1});
  ++key_count_;
}

void SessionRecord::add_own_key(Key key) {
  // A stretch of own keys can grow only if it is the last one and ends where own_ ends; after a
  // lesson key a new one begins.
  if (stretches_.empty() || stretches_.back().lesson || stretches_.back().end != own_.size())
    stretches_.push_back({nullptr, own_.size(), own_.size()});
  own_.push_back(key);
  ++stretches_.back().end;
  ++key_count_;
}

void SessionRecord::mark_step() {
  // A second mark without a key in between is dropped, so the marks rise strictly and no step is
  // empty after the first mark.
  if (steps_.empty() || steps_.back() != key_count_) steps_.push_back(key_count_);
}

void SessionRecord::clear() { *this = SessionRecord{}; }

void SessionRecord::drop_last_key() {
  if (stretches_.empty()) return;
  Stretch& last = stretches_.back();
  // A last stretch of own keys ends at own_'s end, so this removes exactly its last key; lesson
  // keys are shared and stay untouched.
  if (!last.lesson) own_.resize(last.end - 1);
  // An emptied stretch is removed, so the last stretch always holds at least one key for the next
  // drop.
  if (--last.end == last.begin) stretches_.pop_back();
  --key_count_;
  while (!steps_.empty() && steps_.back() > key_count_) steps_.pop_back();
}

Key SessionRecord::key_of(const Stretch& stretch, std::size_t index) const {
  return stretch.lesson ? stretch.lesson->keys[index] : own_[index];
}

void SessionRecord::write(std::ostream& out) const {
  out << kLessonStart << '\n';
  std::size_t written = 0;
  std::size_t next_step = 0;
  bool line_open = false;
  // Writes the marks that fall at the current count, first closing an open line so each stands
  // alone. It runs once before the first key, for a mark at 0, and after each key.
  const auto steps_due = [&] {
    for (; next_step < steps_.size() && steps_[next_step] == written; ++next_step) {
      if (line_open) out << '\n';
      out << kStepMark << '\n';
      line_open = false;
    }
  };
  steps_due();
  for (const Stretch& stretch : stretches_) {
    for (std::size_t i = stretch.begin; i < stretch.end; ++i) {
      const Key key = key_of(stretch, i);
      if (const std::optional<std::string> text = script_text_of_key(key)) {
        out << *text;
        line_open = true;
      }
      if (key == Key::ret || key == Key::esc) {
        out << '\n';
        line_open = false;
      }
      // Counts keys without script text too, since the marks were counted that way; otherwise
      // later marks would move.
      ++written;
      steps_due();
    }
  }
  if (line_open) out << '\n';
  out << kLessonEnd << '\n';
}

std::string SessionRecord::text() const {
  std::ostringstream out;
  write(out);
  return out.str();
}

}  // namespace zylo
