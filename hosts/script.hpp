#pragma once
// Scripts of keys: reading them, and writing keys down as one.
//
// A script is text: every character is one key typed as itself; line ends are
// ignored; angle brackets name the other keys (<esc>, <ret>, <bs>, <up>,
// <down>, <left>, <right>, <ins>, <del>, <^a> to <^z>, <lt> for '<') or ask for
// a picture (<snap NAME>, NAME of letters, digits, '-' and '_'). Anything else
// in angle brackets is an error.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>


namespace zylo {

struct ScriptItem {
  enum class Kind { key, snap };
  Kind kind = Kind::key;
  std::string text;  // the key as read_key returns it, or the picture's name
  bool operator==(const ScriptItem&) const = default;
};

struct Script {
  std::vector<ScriptItem> items;
};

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
std::optional<std::string> script_text_of_key(const std::string& key);

// A script of keys, each inner list on a line of its own; keys without a
// script text are left out.
std::string script_of_key_lines(const std::vector<std::vector<std::string>>& lines);

// The picture name rule of <snap NAME>.
bool valid_picture_name(std::string_view name);

}  // namespace zylo
