// SPDX-License-Identifier: MIT
// Playing key scripts to the program.
#include "hosts/snap/script_host.hpp"

#include "hosts/snap/run_files.hpp"

namespace zylo {

std::string FolderPictureSink::keep(const Screen& s, const std::string& name) {
  return write_picture_files(output_, s, dir_, name, options_);
}

std::string MemoryPictureSink::keep(const Screen& s, const std::string& name) {
  Screen copy = s;
  copy.host = nullptr;  // a picture, not a running display
  pictures.emplace_back(name, std::move(copy));
  return "";
}

// The pointer is into the vector, so a later keep, which may move the elements, can leave it
// dangling.
const Screen* MemoryPictureSink::find(std::string_view name) const {
  for (auto it = pictures.rbegin(); it != pictures.rend(); ++it)
    if (it->first == name) return &it->second;
  return nullptr;
}

void ScriptHost::idle(Screen& s) {
  // A user key goes to the lesson, not straight to the screen, so the loop comes round to fetch
  // whatever next_key then yields.
  for (;;) {
    if (const std::optional<Key> key = lesson_.next_key()) {
      s.keys.push_back(*key);
      return;
    }
    // With two keys, a snap whose before_key is 2 is kept here after both are taken, ahead of
    // "final". A failed one stays counted as unused, since stop throws before the increment.
    for (; next_snap_ < script_.snaps.size() && script_.snaps[next_snap_].before_key == next_key_; ++next_snap_)
      if (!keep(s, script_.snaps[next_snap_].name)) stop();
    if (next_key_ >= script_.keys.size()) {
      keep(s, "final");
      stop();
    }
    // The index moves on before the throw, so a replay does not take the same key again.
    if (lesson_.take_user_key(script_.keys[next_key_++]) == KeyEffect::replay) throw ProgramReplay{};
  }
}

bool ScriptHost::keep_final(const Screen& s) { return keep(s, "final"); }

bool ScriptHost::keep(const Screen& s, const std::string& name) {
  std::string problem = sink_.keep(s, name);
  if (problem.empty()) return true;
  if (error_.empty()) error_ = std::move(problem);
  return false;
}

void ScriptHost::stop() {
  if (stopping_) stopping_(error_);
  throw ProgramStopped{};
}

}  // namespace zylo
