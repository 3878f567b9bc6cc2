// SPDX-License-Identifier: MIT
// Browser key presses as the program's keys: the one place the page's key
// events are converted. Typed text and Ctrl with a letter go through the
// same helpers as the window's, so both front ends type alike.
#include "hosts/web/browser_keys.hpp"

#include "hosts/host_keys.hpp"

namespace zylo {

namespace {

struct BrowserKeyName {
  std::string_view name;
  Key key;
};

constexpr BrowserKeyName kBrowserKeyNames[] = {
    {"Enter", Key::ret},     {"Escape", Key::esc},       {"Backspace", Key::backspace},
    {"Tab", Key::tab},         {"ArrowUp", Key::up},          {"ArrowDown", Key::down},
    {"ArrowLeft", Key::left},  {"ArrowRight", Key::right},    {"Insert", Key::ins},
    {"Delete", Key::del},      {"PageUp", Key::page_up},      {"PageDown", Key::page_down},
};

constexpr std::string_view kNamedPrefix = "key:";
constexpr std::string_view kControlPrefix = "ctrl:";
constexpr std::string_view kTextPrefix = "text:";

std::vector<Key> keys_of_name(std::string_view name) {
  for (const BrowserKeyName& entry : kBrowserKeyNames)
    if (entry.name == name) return {entry.key};
  return {};
}

std::vector<Key> keys_of_control(std::string_view letter) {
  if (letter.size() != 1) return {};
  if (auto key = control_key(letter[0])) return {*key};
  return {};
}

}  // namespace

std::vector<Key> keys_of_browser_event(std::string_view event) {
  if (event.starts_with(kNamedPrefix)) return keys_of_name(event.substr(kNamedPrefix.size()));
  if (event.starts_with(kControlPrefix)) return keys_of_control(event.substr(kControlPrefix.size()));
  if (event.starts_with(kTextPrefix)) return keys_of_text(event.substr(kTextPrefix.size()));
  return {};
}

}  // namespace zylo
