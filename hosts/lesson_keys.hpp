// SPDX-License-Identifier: MIT
#pragma once
// The keys a host hands the program, one each time it reads the keyboard:
// those of an opened lesson typed ahead step by step, and the user's own.
// Every host (the window, the page, the scripted runner) plays lessons
// through this, so they step alike:
//
// - Opened, a lesson is typed ahead up to its first <step> (or, resumed, to
//   its end); the program then waits with that graph shown.
// - Page Down types the next step; Page Up goes back one step, by replaying
//   the lesson from the program's start (the host starts the program afresh).
// - Any other key is the user's own. Pressed while the lesson is being typed
//   ahead it stops the typing at once; Page Down goes on from there.
// - Page Up and Page Down never reach the program.
//
// The session's own lesson (what F2 saves) is recorded meanwhile.
#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "hosts/lesson_record.hpp"
#include "hosts/script.hpp"
#include "screen/screen.hpp"

namespace zylo {

// Thrown by a host's idle for a step back: the caller starts the program
// afresh in a new context, with the same LessonKeys and host.
struct ProgramReplay {};

// Where an opened lesson stops typing first.
enum class LessonStart { first_step, last_step };

// What a user key asks of the host.
enum class KeyEffect {
  none,    // taken: a key for the program, or a step on
  replay,  // start the program afresh: the lesson is typed again to the step before
};

class LessonKeys {
 public:
  void open(std::shared_ptr<const Script> lesson, LessonStart start = LessonStart::first_step);
  bool has_lesson() const { return lesson_ != nullptr; }

  // A key the user typed (Page Up and Page Down included).
  KeyEffect take_user_key(Key key);

  // The next key for the program: the lesson's while it is typed ahead, then
  // the user's in the order typed. Recorded as handed.
  std::optional<Key> next_key();
  bool typing_ahead() const { return lesson_ && !stopped_ && typed_ < target_; }
  // A key of the user's own came in (the host hands it over in its turn).
  void stop_typing_ahead() { stopped_ = stopped_ || typing_ahead(); }
  bool user_keys_waiting() const { return !user_keys_.empty(); }

  // From the host's KeyHost::milestone.
  void milestone(Milestone reached);
  // The program ended by itself: the key that ended it is no part of the lesson.
  void program_ended() { record_.drop_last_key(); }

  // Lesson steps as the title shows them: "step 2 of 5", "lesson stopped at
  // step 2 of 5"; "" without a lesson of steps (nor stopped).
  std::string step_text() const;
  int step() const { return step_; }
  int step_count() const { return step_count_; }

  const SessionRecord& record() const { return record_; }

 private:
  std::size_t end_of_step(int step) const;

  std::shared_ptr<const Script> lesson_;
  int step_count_ = 0;      // the lesson's steps: its marks, and keys after the last
  int step_ = 0;            // the step typed ahead to (1-based)
  std::size_t typed_ = 0;   // lesson keys handed since the program started
  std::size_t target_ = 0;  // where typing ahead stops: the end of step_
  bool stopped_ = false;    // a user key stopped the typing ahead
  std::deque<Key> user_keys_;
  SessionRecord record_;
};

// The one line said when a lesson file lost its end.
std::string incomplete_lesson_message(const std::string& source);

}  // namespace zylo
