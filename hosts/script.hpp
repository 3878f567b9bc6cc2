#pragma once
// Scripts of keys for runs without a keyboard, and the KeyHost that plays them.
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
#include <utility>
#include <vector>

#include "screen/screen.hpp"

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

// The picture name rule of <snap NAME>.
bool valid_picture_name(std::string_view name);

// Where pictures go: files in a folder, or kept in memory.
class PictureSink {
 public:
  virtual ~PictureSink() = default;
  // Returns "" when the picture was kept, otherwise what went wrong.
  virtual std::string keep(const Screen& s, const std::string& name) = 0;
};

class FolderPictureSink : public PictureSink {
 public:
  explicit FolderPictureSink(std::string dir) : dir_(std::move(dir)) {}
  std::string keep(const Screen& s, const std::string& name) override;

 private:
  std::string dir_;
};

class MemoryPictureSink : public PictureSink {
 public:
  std::string keep(const Screen& s, const std::string& name) override;
  // Pictures in the order they were taken; a name taken twice appears twice.
  std::vector<std::pair<std::string, Screen>> pictures;
  const Screen* find(std::string_view name) const;  // the last one of that name
};

// Plays a script to the program. Each time the program waits for a key and
// none is typed ahead, it first keeps the pictures the script asks for at this
// point, then hands over the next key. When the script is used up it keeps
// the picture "final" and throws ProgramStopped; it does the same, recording
// the problem, when a picture cannot be kept.
class ScriptHost : public KeyHost {
 public:
  ScriptHost(const Script& script, PictureSink& sink) : script_(script), sink_(sink) {}
  void idle(Screen& s) override;

  // Keeps "final" after the program ended by itself; false if that failed.
  bool keep_final(const Screen& s);

  bool script_used_up() const { return next_ >= script_.items.size(); }
  const std::string& error() const { return error_; }  // "" unless a picture failed

 private:
  [[noreturn]] void stop();
  bool keep(const Screen& s, const std::string& name);

  const Script& script_;
  PictureSink& sink_;
  size_t next_ = 0;
  std::string error_;
};

}  // namespace zylo
