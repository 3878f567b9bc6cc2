// SPDX-License-Identifier: MIT
// Browser key presses as the program's key codes, through the same host key
// table as the window, so both front ends type alike.
#include "hosts/web/browser_keys.hpp"

#include "hosts/host_keys.hpp"

namespace zylo {

namespace {

struct BrowserKeyName {
  std::string_view name;
  HostKey key;
};

constexpr BrowserKeyName kBrowserKeyNames[] = {
    {"Enter", HostKey::enter},     {"Escape", HostKey::escape},       {"Backspace", HostKey::backspace},
    {"Tab", HostKey::tab},         {"ArrowUp", HostKey::up},          {"ArrowDown", HostKey::down},
    {"ArrowLeft", HostKey::left},  {"ArrowRight", HostKey::right},    {"Insert", HostKey::insert},
    {"Delete", HostKey::del},
};

constexpr std::string_view kNamedPrefix = "key:";
constexpr std::string_view kControlPrefix = "ctrl:";
constexpr std::string_view kTextPrefix = "text:";

std::vector<std::string> keys_of_name(std::string_view name) {
  for (const BrowserKeyName& entry : kBrowserKeyNames)
    if (entry.name == name) return {key_of(entry.key)};
  return {};
}

std::vector<std::string> keys_of_control(std::string_view letter) {
  if (letter.size() != 1) return {};
  if (auto key = control_key(letter[0])) return {*key};
  return {};
}

}  // namespace

std::vector<std::string> keys_of_browser_event(std::string_view event) {
  if (event.starts_with(kNamedPrefix)) return keys_of_name(event.substr(kNamedPrefix.size()));
  if (event.starts_with(kControlPrefix)) return keys_of_control(event.substr(kControlPrefix.size()));
  if (event.starts_with(kTextPrefix)) return keys_of_text(event.substr(kTextPrefix.size()));
  return {};
}

}  // namespace zylo
