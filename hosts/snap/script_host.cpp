// Playing key scripts to the program.
#include "hosts/snap/script_host.hpp"

#include "hosts/picture_files.hpp"

namespace zylo {

std::string FolderPictureSink::keep(const Screen& s, const std::string& name) {
  return write_picture_files(s, dir_, name, options_);
}

std::string MemoryPictureSink::keep(const Screen& s, const std::string& name) {
  Screen copy = s;
  copy.host = nullptr;  // a picture, not a running display
  pictures.emplace_back(name, std::move(copy));
  return "";
}

const Screen* MemoryPictureSink::find(std::string_view name) const {
  for (auto it = pictures.rbegin(); it != pictures.rend(); ++it)
    if (it->first == name) return &it->second;
  return nullptr;
}

void ScriptHost::idle(Screen& s) {
  while (next_ < script_.items.size() && script_.items[next_].kind == ScriptItem::Kind::snap) {
    if (!keep(s, script_.items[next_].text)) stop();
    ++next_;
  }
  if (next_ >= script_.items.size()) {
    keep(s, "final");
    stop();
  }
  s.keys.push_back(script_.items[next_++].text);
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
