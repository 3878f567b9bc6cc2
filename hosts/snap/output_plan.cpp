// SPDX-License-Identifier: MIT
// Checking what a scripted run will write before it runs.
#include "hosts/snap/output_plan.hpp"

#include <climits>
#include <cstring>
#include <map>
#include <set>
#include <system_error>

#include "hosts/snap/run_files.hpp"

namespace zylo {

namespace {

constexpr const char* kFinalPicture = "final";

// The same file, also where it does not exist yet or is named another way.
std::filesystem::path comparable(const std::filesystem::path& path) {
  std::error_code error;
  std::filesystem::path full = std::filesystem::weakly_canonical(std::filesystem::absolute(path, error), error);
  return error ? path.lexically_normal() : full;
}

// "" when the run may write `path`; otherwise why not. `role` names what it
// is to the user ("the set-up file "), or nothing for a picture's file.
std::string check_one(const std::filesystem::path& path, const std::string& role, bool may_replace) {
  // The folder may not be there yet to say so itself.
  if (const std::size_t length = path.filename().string().size(); length > NAME_MAX)
    return "cannot write " + role + path.string() + ": File name too long (" + std::to_string(length) +
           " characters, more than the " + std::to_string(NAME_MAX) + " a file name may have)";
  const PathLook look = look_at(path);
  switch (look.kind) {
    case PathKind::missing: return "";
    case PathKind::regular_file:
      if (may_replace) return "";
      return role + path.string() + " exists already: the run does not write over it (--force lets it)";
    case PathKind::unknown:
      if (look.error != 0) return "cannot look at " + role + path.string() + ": " + std::strerror(look.error);
      break;
    default: break;
  }
  return role + path.string() + " is " + std::string(kind_words(look.kind)) +
         ", not a regular file: the run writes only regular files";
}

}  // namespace

std::size_t picture_count(const Script& script) { return script.snaps.size(); }

std::vector<std::filesystem::path> picture_paths(const Script& script, const OutputRequest& request) {
  std::vector<std::filesystem::path> paths;
  std::set<std::string> seen;
  auto add = [&](const std::string& name) {
    if (!seen.insert(name).second) return;
    for (std::string_view extension : picture_extensions(request.pictures))
      paths.push_back(request.out_dir / (name + "." + std::string(extension)));
  };
  for (const ScriptSnap& snap : script.snaps) add(snap.name);
  add(kFinalPicture);
  return paths;
}

std::string check_run_output(const Script& script, const OutputRequest& request) {
  if (const std::size_t count = picture_count(script); count > request.most_pictures)
    return "the script asks for " + std::to_string(count) + (count == 1 ? " picture" : " pictures") + ", more than " +
           std::to_string(request.most_pictures) + " (--max-pictures raises the limit)";

  const std::vector<std::filesystem::path> pictures = picture_paths(script, request);
  std::map<std::filesystem::path, std::string> taken;  // what the run writes, and what each file is
  for (const std::filesystem::path& path : pictures) taken.emplace(comparable(path), "one of the run's pictures");
  for (const EndFile& end : request.end_files) {
    const auto [at, fresh] = taken.emplace(comparable(end.path), "also " + end.role);
    if (!fresh) return end.role + " " + end.path.string() + " is " + at->second + ": give it a name of its own";
  }

  for (const std::filesystem::path& path : pictures)
    if (std::string problem = check_one(path, "", request.may_replace); !problem.empty()) return problem;
  for (const EndFile& end : request.end_files)
    if (std::string problem = check_one(end.path, end.role + " ", request.may_replace); !problem.empty())
      return problem;
  return "";
}

}  // namespace zylo
