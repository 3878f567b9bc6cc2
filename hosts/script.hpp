// SPDX-License-Identifier: MIT
#pragma once
// Scripts of keys: reading them, and writing keys down as one; the one place
// where script text and keys are converted.
//
// A script is text: every character is one key typed as itself; line ends are
// ignored; angle brackets name the other keys (<esc>, <ret>, <bs>, <up>,
// <down>, <left>, <right>, <ins>, <del>, <^a> to <^z>, <lt> for '<') or ask for
// a picture (<snap NAME>, NAME of letters, digits, '-' and '_'). Anything else
// in angle brackets is an error.
//
// A lesson (hosts/lesson_keys.hpp) is a script with steps: <step> ends one,
// after a finished graph; <pgdn> and <pgup> are the keys that step it. A
// lesson file as the programs write it starts with <lesson> and ends with
// <end>, so that one cut short is known; a script without them runs as any.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "screen/key.hpp"

namespace zylo {

// The most bytes a script may have. Far more than any session types; a
// script file that is larger (or endless, like /dev/zero) is refused before
// anything runs.
constexpr std::size_t kLargestScriptBytes = std::size_t{16} << 20;

struct ScriptSnap {
  std::size_t before_key = 0;  // taken when the program waits for keys[before_key] (keys.size(): at the end)
  std::string name;
  bool operator==(const ScriptSnap&) const = default;
};

struct Script {
  std::vector<Key> keys;          // in the order they are typed; two bytes a key, as a script may hold millions
  std::vector<ScriptSnap> snaps;  // in the order they are taken
  std::vector<std::size_t> steps;  // each <step>: how many keys come before it
  bool lesson_file = false;        // begins with <lesson>: written by the programs
  bool whole = false;              // ends with <end>
  // A lesson file the programs wrote that lost its end: nothing of it may run.
  bool cut_short() const { return lesson_file && !whole; }
};

// The elements that frame a lesson file.
inline constexpr std::string_view kLessonStart = "<lesson>";
inline constexpr std::string_view kLessonEnd = "<end>";
inline constexpr std::string_view kStepMark = "<step>";

// A script as one list of keys, pictures and steps, in the order the script has them.
struct ScriptItem {
  enum class Kind { key, snap, step };
  Kind kind = Kind::key;
  Key key = Key::none;  // a key
  std::string name;     // a picture's name
  bool operator==(const ScriptItem&) const = default;
};
std::vector<ScriptItem> script_items(const Script& script);

// Where a script went wrong: 1-based line and column of the offending character
// (columns count bytes), and what is wrong there.
struct ScriptError {
  int line = 0;
  int column = 0;
  std::string message;
  std::string describe() const;  // "line L, column C: message"
};

struct ParsedScript {
  Script script;
  std::optional<ScriptError> error;  // the first fault; none when the script is usable
  bool ok() const { return !error; }
};

ParsedScript parse_script(std::string_view text);

// Writing keys down: the text that parse_script reads back as `key` alone
// (named keys by their names, '<' as <lt>), or nothing for a key that no
// script can give.
std::optional<std::string> script_text_of_key(Key key);

// A script of keys, each inner list on a line of its own; keys without a
// script text are left out.
std::string script_of_key_lines(const std::vector<std::vector<Key>>& lines);

// Text for a one-line message, whatever bytes it holds: control bytes as
// \xHH (a NUL would cut the message short, a line end or an escape sequence
// would break it).
std::string one_line(std::string_view text);

// The picture name rule of <snap NAME>.
bool valid_picture_name(std::string_view name);

}  // namespace zylo
