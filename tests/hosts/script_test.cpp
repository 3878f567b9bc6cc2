// SPDX-License-Identifier: MIT
#include "hosts/script.hpp"
#include "hosts/snap/script_host.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/keys.hpp"

namespace zylo {
namespace {

// Tests the script language in three steps: text parsed into keys and picture requests, keys
// written back as text, and a ScriptHost feeding a script to a program that waits for keys. The
// parser tests compare flat lists of ScriptItem, built with the short helpers here. The host tests
// attach the host through the screen's host pointer and then read keys as a program would, while a
// sink collects the pictures. Once the script is used up, the next read takes a picture named
// "final" and throws ProgramStopped.
ScriptItem key(Key k) { return {ScriptItem::Kind::key, k, ""}; }
// The cast matters for codes above 127: where char is signed, '\xE9' is negative and would not
// convert to code 233 without it.
ScriptItem key(char c) { return key(char_key(static_cast<unsigned char>(c))); }
ScriptItem snap(std::string name) { return {ScriptItem::Kind::snap, Key::none, std::move(name)}; }

std::vector<ScriptItem> items_of(std::string_view text) {
  const ParsedScript parsed = parse_script(text);
  // EXPECT and not ASSERT, because ASSERT can only return from a void function. After a failure
  // the items are still returned, and the caller's comparison reports them too.
  EXPECT_TRUE(parsed.ok()) << text << ": " << (parsed.error ? parsed.error->describe() : "");
  return script_items(parsed.script);
}

struct ParseCase {
  std::string text;
  std::vector<ScriptItem> items;
};

TEST(ScriptParse, EveryRule) {
  // A raw line end never types Enter; only <ret> does. In "<lt>esc>" the text after <lt> is plain,
  // giving five keys and no Esc. The NUL case passes its length, since a string built from the
  // bare literal would end at the NUL.
  const std::vector<ParseCase> cases = {
      {"", {}},
      {"sin x", {key('s'), key('i'), key('n'), key(' '), key('x')}},
      {"a\nb\r\nc\rd", {key('a'), key('b'), key('c'), key('d')}},
      {"\n\n", {}},
      {"<esc><ret><bs>", {key(Key::esc), key(Key::ret), key(Key::backspace)}},
      {"<up><down><left><right><ins><del>",
       {key(Key::up), key(Key::down), key(Key::left), key(Key::right), key(Key::ins), key(Key::del)}},
      {"<^a><^g><^t><^v><^z>", {key(*control_key('a')), key(Key::ctrl_g), key(Key::ctrl_t), key(Key::ctrl_v), key(*control_key('z'))}},
      {"<lt>", {key('<')}},
      {">", {key('>')}},
      {"<lt>esc>", {key('<'), key('e'), key('s'), key('c'), key('>')}},
      {"a<snap help>b", {key('a'), snap("help"), key('b')}},
      {"<snap A-z_09><snap x>", {snap("A-z_09"), snap("x")}},
      // Line ends are ignored everywhere, also inside a split name.
      {"<es\nc><snap lo\r\nng>", {key(Key::esc), snap("long")}},
      // A character beyond ASCII is one key of the display's 8-bit set.
      {"\xC3\xA9", {key('\xE9')}},
      // A byte that is not UTF-8 is typed as itself.
      {"\xE9x", {key('\xE9'), key('x')}},
      {"\t", {key(Key::tab)}},
      // A NUL typed as itself stays one key, even before a scan code's byte.
      {std::string("\0H", 2), {key('\0'), key('H')}},
  };
  for (const ParseCase& c : cases) EXPECT_EQ(items_of(c.text), c.items) << c.text;
}

struct ErrorCase {
  std::string text;
  // Line and column count from 1 and point at the '<' that opens the bad name. In "ok\nok\n
  // <bad>" two spaces come before it on the third line, hence 3 and 3.
  int line;
  int column;
  std::string says;  // part of the message
};

TEST(ScriptParse, ErrorsNameTheirPosition) {
  const std::vector<ErrorCase> cases = {
      {"ab<foo>", 1, 3, "<foo>"},
      {"<ESC>", 1, 1, "<ESC>"},
      {"<^A>", 1, 1, "<^A>"},
      {"<^1>", 1, 1, "<^1>"},
      {"<>", 1, 1, "<>"},
      {"<esc", 1, 1, "closing '>'"},
      {"x<", 1, 2, "closing '>'"},
      {"<snap>", 1, 1, "<snap>"},
      {"<snap >", 1, 1, "picture name"},
      {"<snap a b>", 1, 1, "picture name"},
      {"<snap  a>", 1, 1, "picture name"},
      {"<snap a.png>", 1, 1, "picture name"},
      {"<snap ../x>", 1, 1, "picture name"},
      {"<snap\xC3\xA9>", 1, 1, "<snap"},
      {"ok\nok\n  <bad>", 3, 3, "<bad>"},
      {"a\r\nbc<x>", 2, 3, "<x>"},
      {"\xE2\x82\xAC", 1, 1, "U+20AC"},
  };
  for (const ErrorCase& c : cases) {
    const ParsedScript parsed = parse_script(c.text);
    // Must be an ASSERT, as the lines below dereference the error.
    ASSERT_FALSE(parsed.ok()) << c.text;
    EXPECT_EQ(parsed.error->line, c.line) << c.text;
    EXPECT_EQ(parsed.error->column, c.column) << c.text;
    EXPECT_NE(parsed.error->describe().find(c.says), std::string::npos) << parsed.error->describe();
    // Searching backwards from position 0 can only match at the start, so this checks that the
    // message begins with the position.
    EXPECT_EQ(parsed.error->describe().rfind("line " + std::to_string(c.line) + ", column " +
                                                 std::to_string(c.column) + ": ",
                                             0),
              0u);
  }
}

TEST(ScriptParse, PictureNames) {
  EXPECT_TRUE(valid_picture_name("final"));
  EXPECT_TRUE(valid_picture_name("a-b_C9"));
  EXPECT_FALSE(valid_picture_name(""));
  // A picture name becomes a file name with an extension added, so a slash or a dot could change
  // the folder or the file type.
  EXPECT_FALSE(valid_picture_name("a/b"));
  EXPECT_FALSE(valid_picture_name("a.b"));
  EXPECT_FALSE(valid_picture_name("a b"));
}

// A program that only waits for keys, recording each one.
std::vector<Key> wait_keys(Screen& s, int count) {
  std::vector<Key> got;
  for (int i = 0; i < count; ++i) got.push_back(wait_key(s));
  return got;
}

// Writing keys down is the inverse of reading: every key a script can give
// reads back as itself, alone and in a line of others.
TEST(ScriptWrite, EveryKeyReadsBackAsItself) {
  std::vector<Key> keys = {Key::up, Key::down, Key::left, Key::right, Key::ins, Key::del};
  // Starts at 1 because code 0 has no script text, as checked below. With the six keys above this
  // makes 261 keys.
  for (int code = 1; code < 256; ++code) keys.push_back(char_key(static_cast<unsigned char>(code)));
  for (const Key k : keys) {
    const std::optional<std::string> text = script_text_of_key(k);
    ASSERT_TRUE(text) << key_code(k);
    EXPECT_EQ(items_of(*text), std::vector<ScriptItem>{key(k)}) << *text;
  }
  EXPECT_EQ(script_text_of_key(char_key('<')), "<lt>");
  EXPECT_EQ(script_text_of_key(Key::ret), "<ret>");
  EXPECT_EQ(script_text_of_key(Key::ctrl_v), "<^v>");
  EXPECT_FALSE(script_text_of_key(char_key(0)));
  EXPECT_FALSE(script_text_of_key(Key::none));

  std::vector<ScriptItem> all;
  for (const Key k : keys) all.push_back(key(k));
  // The second line adds one more key. Line ends are ignored in reading, so the two lines come
  // back as one run of 262 items: all the keys, then 'a'.
  EXPECT_EQ(items_of(script_of_key_lines({keys, {char_key('a')}})), [&] {
    auto with_a = all;
    with_a.push_back(key('a'));
    return with_a;
  }());
}

TEST(ScriptHost, HandsOneKeyPerReadAndPicturesBeforeTheNextKey) {
  const ParsedScript parsed = parse_script("a<snap one>b<snap two><snap three>");
  ASSERT_TRUE(parsed.ok());
  MemoryPictureSink sink;
  ScriptHost host(parsed.script, sink);
  Screen s;
  s.host = &host;

  EXPECT_EQ(read_key(s), char_key('a'));
  // If the host queued the whole script at once, a picture request between two keys could no
  // longer be taken at its own moment.
  EXPECT_TRUE(s.keys.empty()) << "only one key is typed ahead at a time";
  EXPECT_TRUE(sink.pictures.empty()) << "a picture waits until the program next waits";

  print_text(s, "after a");
  // This read finds no key waiting, so the host first takes picture "one", with the text printed
  // since 'a' on it, and then hands over 'b'.
  EXPECT_EQ(read_key(s), char_key('b'));
  ASSERT_EQ(sink.pictures.size(), 1u);
  EXPECT_EQ(sink.pictures[0].first, "one");
  EXPECT_EQ(text_row(sink.pictures[0].second, 1).substr(0, 7), "after a");

  print_text(s, " then b");
  // No key is left, so this one read takes "two", "three" and "final" in that order before it
  // throws, bringing the count from 1 to 4.
  EXPECT_THROW(read_key(s), ProgramStopped);
  ASSERT_EQ(sink.pictures.size(), 4u);
  EXPECT_EQ(sink.pictures[1].first, "two");
  EXPECT_EQ(sink.pictures[2].first, "three");
  EXPECT_EQ(sink.pictures[3].first, "final");
  EXPECT_EQ(text_row(*sink.find("final"), 1).substr(0, 14), "after a then b");
  EXPECT_TRUE(host.script_used_up());
  EXPECT_TRUE(host.error().empty());
}

TEST(ScriptHost, KeysAlreadyTypedAheadComeFirst) {
  const ParsedScript parsed = parse_script("xy");
  MemoryPictureSink sink;
  ScriptHost host(parsed.script, sink);
  Screen s;
  s.host = &host;
  // Put in the queue before the first read. The script's keys come only after it, so the order is
  // w, x, y, and the fourth wait ends the run.
  s.keys.push_back(char_key('w'));
  EXPECT_EQ(wait_keys(s, 3), char_keys("wxy"));
  EXPECT_THROW(wait_key(s), ProgramStopped);
}

TEST(ScriptHost, EmptyScriptStopsAtTheFirstWait) {
  const Script script;
  MemoryPictureSink sink;
  ScriptHost host(script, sink);
  Screen s;
  s.host = &host;
  EXPECT_THROW(wait_key(s), ProgramStopped);
  ASSERT_EQ(sink.pictures.size(), 1u);
  EXPECT_EQ(sink.pictures[0].first, "final");
  // The kept copy of the screen has its host pointer cleared, although s still has one, so a
  // picture can outlive the host without pointing at it.
  EXPECT_EQ(sink.pictures[0].second.host, nullptr);
}

// A sink reports failure by returning a message; an empty string means the picture was kept. This
// one refuses every picture.
class RefusingSink : public PictureSink {
 public:
  std::string keep(const Screen&, const std::string& name) override { return "cannot write " + name + ".png"; }
};

TEST(ScriptHost, APictureThatCannotBeKeptStopsTheRun) {
  const ParsedScript parsed = parse_script("<snap first>abc");
  RefusingSink sink;
  ScriptHost host(parsed.script, sink);
  Screen s;
  s.host = &host;
  EXPECT_THROW(wait_key(s), ProgramStopped);
  // The error names "first" and not "final", so the first refusal is the one reported. The keys a,
  // b and c are never handed over.
  EXPECT_EQ(host.error(), "cannot write first.png");
  EXPECT_TRUE(s.keys.empty());
}

}  // namespace
}  // namespace zylo
