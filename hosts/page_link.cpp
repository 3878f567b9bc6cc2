// SPDX-License-Identifier: MIT
#include "hosts/page_link.hpp"

#include <cstdint>
#include <optional>

namespace zylo {

namespace {

constexpr std::string_view kLinkPrefix = "s=";
constexpr std::string_view kOldLinkPrefix = "keys=";
constexpr char kCheckSeparator = '.';
constexpr char kEscape = '_';
constexpr std::size_t kCheckDigits = 8;

// One capital letter for each key or character that set-ups are mostly made
// of. Texts are script text, compared as written.
struct LinkCode {
  // Each letter must be a capital and stand for one text only, since decode_body looks a capital
  // up here and takes whatever text it finds. Links already written depend on these pairs: change
  // one and an old link decodes to another script, so its check fails.
  char letter;
  std::string_view text;
};
constexpr LinkCode kLinkCodes[] = {
    {'D', "<down>"}, {'U', "<up>"},   {'L', "<left>"}, {'G', "<right>"}, {'R', "<ret>"},  {'E', "<esc>"},
    {'B', "<bs>"},   {'I', "<ins>"},  {'X', "<del>"},  {'Q', "<lt>"},    {'N', "<pgdn>"}, {'F', "<pgup>"},
    {'Z', "<step>"}, {'S', " "},      {'M', "-"},      {'P', "+"},       {'A', "*"},      {'V', "/"},
    {'W', "^"},      {'O', "("},      {'C', ")"},      {'K', ","},
};

bool is_small_letter_or_digit(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }
bool is_capital(char c) { return c >= 'A' && c <= 'Z'; }

constexpr std::string_view kHexDigits = "0123456789abcdef";

std::optional<int> hex_value(char c) {
  const std::size_t at = kHexDigits.find(c);
  if (at == std::string_view::npos) return std::nullopt;
  return static_cast<int>(at);
}

// FNV-1a, 32 bits: enough to find a cut or a slip, not a seal.
std::uint32_t checksum(std::string_view text) {
  std::uint32_t hash = 2166136261u;
  for (const char c : text) {
    // The cast keeps bytes from 128 up positive; with a signed char they would sign-extend, flip
    // the upper 24 bits too and give another sum.
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  return hash;
}

std::string hex_of(std::uint32_t value) {
  std::string digits(kCheckDigits, '0');
  // Fills from the last digit backwards, taking the low four bits each time, so leading zeros
  // stay: 0x1a gives "0000001a". read_new_link counts on this fixed width.
  for (std::size_t i = kCheckDigits; i-- > 0; value >>= 4) digits[i] = kHexDigits[value & 15];
  return digits;
}

// Undoes the body that page_link_of_script writes: "D2_A_3c" gives "<down>2A<". Any character
// outside that alphabet, or an escape without its digits, gives nullopt; an empty body is an empty
// script.
std::optional<std::string> decode_body(std::string_view body) {
  std::string script;
  for (std::size_t at = 0; at < body.size(); ++at) {
    const char c = body[at];
    if (is_small_letter_or_digit(c) || c == '.') {
      script += c;
    } else if (c == kEscape) {
      // A capital after '_' can't be mistaken for a hex escape, because hex_value takes small
      // digits only.
      if (at + 1 < body.size() && is_capital(body[at + 1])) {
        script += body[++at];
        continue;
      }
      if (at + 2 >= body.size()) return std::nullopt;
      const std::optional<int> high = hex_value(body[at + 1]);
      const std::optional<int> low = hex_value(body[at + 2]);
      if (!high || !low) return std::nullopt;
      script += static_cast<char>(*high * 16 + *low);
      at += 2;
    } else {
      const LinkCode* code = nullptr;
      for (const LinkCode& candidate : kLinkCodes)
        if (candidate.letter == c) code = &candidate;
      if (!code) return std::nullopt;
      script += code->text;
    }
  }
  return script;
}

PageLink read_new_link(std::string_view rest) {
  // The last '.' is the separator, because '.' also stands for itself in the body: in
  // "s=1.5.xxxxxxxx" the body is "1.5".
  const std::size_t separator = rest.rfind(kCheckSeparator);
  if (separator == std::string_view::npos || rest.size() - separator - 1 != kCheckDigits)
    return {PageLinkStatus::incomplete, ""};
  const std::optional<std::string> script = decode_body(rest.substr(0, separator));
  // The sum is taken over the decoded script, not over the body, so this must follow decoding;
  // page_link_of_script sums the same text.
  if (!script || hex_of(checksum(*script)) != rest.substr(separator + 1)) return {PageLinkStatus::incomplete, ""};
  return {PageLinkStatus::script, *script};
}

PageLink read_old_link(std::string_view encoded) {
  std::string script;
  for (std::size_t at = 0; at < encoded.size(); ++at) {
    if (encoded[at] != '%') {
      // Everything but '%' is kept as it stands, '+' too, which is a key in scripts and not a
      // space here.
      script += encoded[at];
      continue;
    }
    if (at + 2 >= encoded.size()) return {PageLinkStatus::unreadable, ""};
    // Either case of hex digit: '|' 0x20 makes capitals small and keeps digits.
    const std::optional<int> high = hex_value(static_cast<char>(encoded[at + 1] | 0x20));
    const std::optional<int> low = hex_value(static_cast<char>(encoded[at + 2] | 0x20));
    if (!high || !low) return {PageLinkStatus::unreadable, ""};
    script += static_cast<char>(*high * 16 + *low);
    at += 2;
  }
  return {PageLinkStatus::script, script};
}

}  // namespace

// Builds the body and, beside it, the text that decode_body will get back from it, then appends
// the checksum of that text. An empty script gives "s=.811c9dc5", the hash's starting value.
std::string page_link_of_script(std::string_view script) {
  std::string body;
  std::string whole;  // the script as the check covers it: without line ends
  for (std::size_t at = 0; at < script.size();) {
    const char c = script[at];
    if (c == '\n' || c == '\r') {
      ++at;
      continue;
    }
    const LinkCode* code = nullptr;
    // The longest matching text wins whatever the order of the table, so a text that begins
    // another can be added without hiding it.
    for (const LinkCode& candidate : kLinkCodes)
      if (script.substr(at).starts_with(candidate.text) && (!code || candidate.text.size() > code->text.size()))
        code = &candidate;
    if (code) {
      body += code->letter;
      whole += code->text;
      at += code->text.size();
      continue;
    }
    if (is_small_letter_or_digit(c) || c == '.') {
      body += c;
    } else if (is_capital(c)) {
      body += kEscape;
      body += c;
    } else {
      const auto byte = static_cast<unsigned char>(c);
      body += kEscape;
      body += kHexDigits[byte >> 4];
      body += kHexDigits[byte & 15];
    }
    // Covers the three plain and escaped cases above; a table text has already been added whole
    // before its `continue`.
    whole += c;
    ++at;
  }
  return std::string(kLinkPrefix) + body + kCheckSeparator + hex_of(checksum(whole));
}

PageLink read_page_link(std::string_view fragment) {
  if (fragment.size() > kLongestPageLink) return {PageLinkStatus::too_long, ""};
  if (fragment.starts_with(kLinkPrefix)) return read_new_link(fragment.substr(kLinkPrefix.size()));
  if (fragment.starts_with(kOldLinkPrefix)) return read_old_link(fragment.substr(kOldLinkPrefix.size()));
  return {PageLinkStatus::none, ""};
}

}  // namespace zylo
