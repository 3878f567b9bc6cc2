// SPDX-License-Identifier: MIT
// Reading key scripts, and writing keys down as one.
#include "hosts/script.hpp"

#include <cstdio>

#include "hosts/host_keys.hpp"

namespace zylo {

namespace {

struct NamedKey {
  std::string_view name;
  Key key;
};

constexpr NamedKey kNamedKeys[] = {
    {"esc", Key::esc},     {"ret", Key::ret},   {"bs", Key::backspace}, {"up", Key::up},
    {"down", Key::down},   {"left", Key::left}, {"right", Key::right},  {"ins", Key::ins},
    {"del", Key::del},     {"pgup", Key::page_up}, {"pgdn", Key::page_down}, {"lt", char_key('<')},
};

// Ctrl with a letter is written <^a> to <^z>.
constexpr std::string_view kControlPrefix = "^";

constexpr std::string_view kSnapPrefix = "snap ";

bool is_line_end(char c) { return c == '\n' || c == '\r'; }

// Walks the script text, keeping the line and column of the next byte.
// Line ends are skipped wherever they are, "\r\n" counting as one.
class ScriptReader {
 public:
  explicit ScriptReader(std::string_view text) : text_(text) { skip_line_ends(); }
  bool done() const { return at_ >= text_.size(); }
  std::string_view rest() const { return text_.substr(at_); }
  int line() const { return line_; }
  int column() const { return column_; }

  // Moves past `length` bytes of one line, then past any line ends.
  void advance(size_t length) {
    at_ += length;
    column_ += static_cast<int>(length);
    skip_line_ends();
  }

 private:
  void skip_line_ends() {
    while (at_ < text_.size() && is_line_end(text_[at_])) {
      const bool crlf = text_[at_] == '\r' && at_ + 1 < text_.size() && text_[at_ + 1] == '\n';
      at_ += crlf ? 2 : 1;
      ++line_;
      column_ = 1;
    }
  }

  std::string_view text_;
  size_t at_ = 0;
  int line_ = 1;
  int column_ = 1;
};

// What one bracketed name stands for, or the reason it stands for nothing.
struct BracketMeaning {
  std::optional<ScriptItem> item;
  std::string problem;
};

// The body of a framing element: "<lesson>" gives "lesson".
std::string_view body_of(std::string_view element) { return element.substr(1, element.size() - 2); }

// A piece of the script as a message shows it: on one line, and a long
// piece cut short.
std::string shown(std::string_view text) {
  constexpr size_t kLongest = 40;
  size_t length = text.size() <= kLongest ? text.size() : kLongest;
  while (length < text.size() && length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) --length;
  return one_line(text.substr(0, length)) + (length < text.size() ? "..." : "");
}

BracketMeaning meaning_of(const std::string& body) {
  if (body == body_of(kStepMark)) return {ScriptItem{ScriptItem::Kind::step, Key::none, ""}, ""};
  for (const NamedKey& named : kNamedKeys)
    if (body == named.name) return {ScriptItem{ScriptItem::Kind::key, named.key, ""}, ""};
  if (body.size() == 2 && body.starts_with(kControlPrefix) && body[1] >= 'a' && body[1] <= 'z')
    return {ScriptItem{ScriptItem::Kind::key, *control_key(body[1]), ""}, ""};
  if (body.starts_with(kSnapPrefix)) {
    const std::string name = body.substr(kSnapPrefix.size());
    if (valid_picture_name(name)) return {ScriptItem{ScriptItem::Kind::snap, Key::none, name}, ""};
    return {std::nullopt, "picture name in <" + shown(body) + "> must be letters, digits, '-' and '_'"};
  }
  return {std::nullopt, "unknown key name <" + shown(body) + "> (write <lt> for the key '<')"};
}

// Reads from '<' to '>' (line ends inside are ignored like everywhere else).
// Returns the text between them, or nothing if the text ends first.
std::optional<std::string> read_bracket_body(ScriptReader& reader) {
  reader.advance(1);
  std::string body;
  while (!reader.done()) {
    const char c = reader.rest()[0];
    reader.advance(1);
    if (c == '>') return body;
    body += c;
  }
  return std::nullopt;
}

std::string code_point_text(char32_t code_point) {
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(code_point));
  return text;
}

void append(Script& script, const ScriptItem& item) {
  switch (item.kind) {
    case ScriptItem::Kind::key: script.keys.push_back(item.key); break;
    case ScriptItem::Kind::snap: script.snaps.push_back(ScriptSnap{script.keys.size(), item.name}); break;
    case ScriptItem::Kind::step: script.steps.push_back(script.keys.size()); break;
  }
}


}  // namespace

std::optional<std::string> script_text_of_key(Key key) {
  for (const NamedKey& named : kNamedKeys)
    if (key == named.key) return "<" + std::string(named.name) + ">";
  if (!is_char(key)) return std::nullopt;
  if (const std::optional<char> letter = control_letter(key))
    return "<" + std::string(kControlPrefix) + *letter + ">";
  const unsigned char code = char_of(key);
  if (code == 0) return std::nullopt;
  if (code < 128) return std::string(1, static_cast<char>(code));  // the character itself
  {  // a character of the display's 8-bit set, written in UTF-8
    const char utf8[] = {static_cast<char>(0xC0 | (code >> 6)), static_cast<char>(0x80 | (code & 0x3F))};
    return std::string(utf8, 2);
  }
  return std::nullopt;
}

std::string script_of_key_lines(const std::vector<std::vector<Key>>& lines) {
  std::string text;
  for (const std::vector<Key>& line : lines) {
    for (const Key key : line)
      if (const std::optional<std::string> written = script_text_of_key(key)) text += *written;
    text += '\n';
  }
  return text;
}

std::string one_line(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte != 0x7F) {
      out += c;
      continue;
    }
    char escaped[8];
    std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
    out += escaped;
  }
  return out;
}

std::string ScriptError::describe() const {
  return "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + message;
}

bool valid_picture_name(std::string_view name) {
  if (name.empty()) return false;
  for (char c : name) {
    const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                         c == '-' || c == '_';
    if (!allowed) return false;
  }
  return true;
}

std::vector<ScriptItem> script_items(const Script& script) {
  std::vector<ScriptItem> items;
  size_t snap = 0, step = 0;
  for (size_t key = 0; key <= script.keys.size(); ++key) {
    // At one place pictures come first: a picture asked for before a step mark is of its graph.
    for (; snap < script.snaps.size() && script.snaps[snap].before_key == key; ++snap)
      items.push_back(ScriptItem{ScriptItem::Kind::snap, Key::none, script.snaps[snap].name});
    for (; step < script.steps.size() && script.steps[step] == key; ++step)
      items.push_back(ScriptItem{ScriptItem::Kind::step, Key::none, ""});
    if (key < script.keys.size()) items.push_back(ScriptItem{ScriptItem::Kind::key, script.keys[key], ""});
  }
  return items;
}

ParsedScript parse_script(std::string_view text) {
  // Editors that save UTF-8 may put a byte-order mark first: it is no key.
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  ParsedScript parsed;
  parsed.script.keys.reserve(text.size());  // at most one key a byte: no growth, no copies
  ScriptReader reader(text);
  bool first = true;
  for (; !reader.done(); first = false) {
    const int line = reader.line(), column = reader.column();
    auto fail = [&](std::string message) {
      parsed.error = ScriptError{line, column, std::move(message)};
      return parsed;
    };
    if (parsed.script.whole) return fail("nothing may follow " + std::string(kLessonEnd));
    if (reader.rest()[0] == '<') {
      const std::optional<std::string> body = read_bracket_body(reader);
      // A lesson file cut short in an element is cut short, not malformed.
      if (!body && parsed.script.lesson_file) return parsed;
      if (!body) return fail("'<' without a closing '>' (write <lt> for the key '<')");
      if (*body == body_of(kLessonEnd)) {
        parsed.script.whole = true;
        continue;
      }
      if (*body == body_of(kLessonStart)) {
        if (!first) return fail(std::string(kLessonStart) + " may only begin a lesson file");
        parsed.script.lesson_file = true;
        continue;
      }
      BracketMeaning meaning = meaning_of(*body);
      if (!meaning.item) return fail(meaning.problem);
      append(parsed.script, *meaning.item);
      continue;
    }
    const TypedChar typed = next_typed_char(reader.rest());
    const std::optional<Key> key = key_of_char(typed.code_point);
    if (!key) return fail("the character " + code_point_text(typed.code_point) + " is not a key of this keyboard");
    parsed.script.keys.push_back(*key);
    reader.advance(typed.length);
  }
  return parsed;
}

}  // namespace zylo
