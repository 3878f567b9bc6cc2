// SPDX-License-Identifier: MIT
// Lessons as scripts with steps: reading them, recording a session's lesson,
// and stepping one with Page Down and Page Up.
#include "hosts/lesson_keys.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "hosts/script.hpp"

namespace zylo {
namespace {

std::shared_ptr<const Script> lesson_of(std::string_view text) {
  ParsedScript parsed = parse_script(text);
  EXPECT_TRUE(parsed.ok()) << text << ": " << (parsed.error ? parsed.error->describe() : "");
  return std::make_shared<const Script>(std::move(parsed.script));
}

// The program's side: takes every key the host hands until none is left.
std::vector<Key> take_all(LessonKeys& lesson) {
  std::vector<Key> typed;
  while (const std::optional<Key> key = lesson.next_key()) typed.push_back(*key);
  return typed;
}

std::vector<Key> keys_of(std::string_view text) {
  std::vector<Key> keys;
  for (char c : text) keys.push_back(char_key(static_cast<unsigned char>(c)));
  return keys;
}

TEST(LessonFile, MarksAndSteps) {
  const ParsedScript whole = parse_script("<lesson>\nab<step>\ncd<step>\ne\n<end>\n");
  ASSERT_TRUE(whole.ok());
  EXPECT_TRUE(whole.script.lesson_file);
  EXPECT_TRUE(whole.script.whole);
  EXPECT_FALSE(whole.script.cut_short());
  EXPECT_EQ(whole.script.steps, (std::vector<std::size_t>{2, 4}));
  EXPECT_EQ(whole.script.keys.size(), 5u);

  const ParsedScript pages = parse_script("<pgdn><pgup>");
  ASSERT_TRUE(pages.ok());
  EXPECT_EQ(pages.script.keys, (std::vector<Key>{Key::page_down, Key::page_up}));
  EXPECT_EQ(script_text_of_key(Key::page_down), "<pgdn>");
}

// Cut anywhere, a lesson file is known to be cut short, even inside an
// element; a script without <lesson> is any script.
TEST(LessonFile, CutShortAnywhereIsKnown) {
  const std::string file = "<lesson>\nab<ret>\n<down>cos x<esc>\n<step>\n<end>\n";
  for (std::size_t length = 8; length < file.size() - 1; ++length) {
    const ParsedScript cut = parse_script(file.substr(0, length));
    EXPECT_TRUE(cut.ok()) << length;
    EXPECT_TRUE(cut.script.cut_short()) << length;
  }
  EXPECT_FALSE(parse_script(file).script.cut_short());
  EXPECT_FALSE(parse_script("ab<ret>\n<down>cos").script.cut_short());
}

TEST(LessonFile, MisplacedMarksAreErrors) {
  for (const char* text : {"a<lesson>", "<lesson><end>a", "<end><end>", "<step>x<end>y"}) {
    const ParsedScript parsed = parse_script(text);
    EXPECT_FALSE(parsed.ok()) << text;
  }
}

// What F2 writes: every key read, a step mark after each finished graph,
// nothing before the last start; written so that it reads back the same.
TEST(SessionRecord, WritesTheLessonOfTheSession) {
  SessionRecord record;
  for (char c : std::string("zz")) record.add_own_key(char_key(static_cast<unsigned char>(c)));
  record.clear();  // started again from the welcome screen
  for (Key key : {char_key('a'), char_key('b'), Key::ret, Key::down, char_key('x'), Key::esc})
    record.add_own_key(key);
  record.mark_step();
  record.add_own_key(char_key('a'));
  record.add_own_key(char_key('<'));
  EXPECT_EQ(record.text(), "<lesson>\nab<ret>\n<down>x<esc>\n<step>\na<lt>\n<end>\n");
  record.drop_last_key();
  record.drop_last_key();
  EXPECT_EQ(record.text(), "<lesson>\nab<ret>\n<down>x<esc>\n<step>\n<end>\n");
  record.drop_last_key();  // back past a step: the step goes with its graph
  EXPECT_EQ(record.text(), "<lesson>\nab<ret>\n<down>x\n<end>\n");

  const ParsedScript back = parse_script(record.text());
  ASSERT_TRUE(back.ok());
  EXPECT_TRUE(back.script.whole);
  EXPECT_EQ(back.script.keys.size(), record.key_count());
}

TEST(LessonKeys, StepsForwardAndBack) {
  LessonKeys lesson;
  lesson.open(lesson_of("<lesson>ab<step>cd<step>ef<end>"));
  EXPECT_EQ(lesson.step_count(), 3);
  EXPECT_EQ(take_all(lesson), keys_of("ab"));
  EXPECT_EQ(lesson.step_text(), "step 1 of 3");
  EXPECT_EQ(lesson.take_user_key(Key::page_down), KeyEffect::none);
  EXPECT_EQ(take_all(lesson), keys_of("cd"));
  EXPECT_EQ(lesson.step_text(), "step 2 of 3");
  EXPECT_EQ(lesson.take_user_key(Key::page_up), KeyEffect::replay);
  lesson.milestone(Milestone::opening);  // the host started the program afresh
  EXPECT_EQ(take_all(lesson), keys_of("ab")) << "replayed from the start to step 1";
  lesson.take_user_key(Key::page_down);
  lesson.take_user_key(Key::page_down);
  lesson.take_user_key(Key::page_down);  // past the last step: nothing more
  EXPECT_EQ(take_all(lesson), keys_of("cdef"));
  EXPECT_EQ(lesson.step_text(), "step 3 of 3");
  EXPECT_EQ(lesson.record().key_count(), 6u);
}

// A key of the user's own while the lesson is typed ahead stops it at once,
// and goes to the program; Page Down goes on from where it stopped.
TEST(LessonKeys, TheUserAlwaysWins) {
  LessonKeys lesson;
  lesson.open(lesson_of("<lesson>abc<step>de<end>"));
  EXPECT_EQ(lesson.next_key(), char_key('a'));
  EXPECT_TRUE(lesson.typing_ahead());
  lesson.take_user_key(Key::esc);
  EXPECT_FALSE(lesson.typing_ahead());
  EXPECT_EQ(lesson.step_text(), "lesson stopped at step 1 of 2");
  EXPECT_EQ(take_all(lesson), std::vector<Key>{Key::esc});
  lesson.take_user_key(Key::page_down);
  EXPECT_EQ(take_all(lesson), keys_of("bc")) << "on to the end of the step it stopped in";
  lesson.take_user_key(Key::page_down);
  EXPECT_EQ(take_all(lesson), keys_of("de"));
  EXPECT_EQ(lesson.step_text(), "step 2 of 2");

  LessonKeys plain;  // a script without steps stops as well
  plain.open(lesson_of("xyz"));
  plain.next_key();
  plain.take_user_key(char_key('q'));
  EXPECT_EQ(plain.step_text(), "lesson stopped");
  EXPECT_EQ(take_all(plain), keys_of("q"));
}

TEST(LessonKeys, ResumedAtTheLastStepAndWithoutALesson) {
  LessonKeys resumed;
  resumed.open(lesson_of("<lesson>ab<step>cd<step>e<end>"), LessonStart::last_step);
  EXPECT_EQ(take_all(resumed), keys_of("abcde"));
  EXPECT_EQ(resumed.step_text(), "step 3 of 3");

  LessonKeys none;  // page keys never reach the program
  EXPECT_EQ(none.take_user_key(Key::page_up), KeyEffect::none);
  none.take_user_key(Key::page_down);
  none.take_user_key(char_key('k'));
  EXPECT_EQ(take_all(none), keys_of("k"));
  EXPECT_EQ(none.step_text(), "");
}

}  // namespace
}  // namespace zylo
