// SPDX-License-Identifier: MIT
#pragma once
// Playing a key script to the program without a keyboard: the KeyHost that
// hands out its keys and keeps the pictures it asks for.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "hosts/lesson_keys.hpp"
#include "hosts/picture_files.hpp"
#include "hosts/script.hpp"
#include "hosts/snap/run_files.hpp"
#include "screen/screen.hpp"

namespace zylo {

// Where pictures go: files in a folder, or kept in memory.
class PictureSink {
 public:
  virtual ~PictureSink() = default;
  // Returns "" when the picture was kept, otherwise what went wrong.
  virtual std::string keep(const Screen& s, const std::string& name) = 0;
};

// Files in a folder, written as run_files.hpp says; `output` is what the
// run has written so far and may write.
class FolderPictureSink : public PictureSink {
 public:
  explicit FolderPictureSink(std::string dir, PictureOptions options = {}, RunOutput output = {})
      : dir_(std::move(dir)), options_(options), output_(std::move(output)) {}
  ~FolderPictureSink() override { discard_spares(output_); }
  FolderPictureSink(const FolderPictureSink&) = delete;
  FolderPictureSink& operator=(const FolderPictureSink&) = delete;
  std::string keep(const Screen& s, const std::string& name) override;
  RunOutput& output() { return output_; }

 private:
  std::string dir_;
  PictureOptions options_;
  RunOutput output_;
};

class MemoryPictureSink : public PictureSink {
 public:
  std::string keep(const Screen& s, const std::string& name) override;
  // Pictures in the order they were taken; a name taken twice appears twice.
  std::vector<std::pair<std::string, Screen>> pictures;
  const Screen* find(std::string_view name) const;  // the last one of that name
};

// Called where a scripted run stops the program, with "" or the problem of
// a picture that could not be kept. One that ends the process there spares
// it unwinding the whole program and taking down everything it built.
using RunStopping = std::function<void(const std::string& error)>;

// Plays a script to the program. Each time the program waits for a key and
// none is typed ahead, it first keeps the pictures the script asks for at this
// point, then hands over the next key. The script is what the user types to
// `lesson` (hosts/lesson_keys.hpp): with a lesson opened there, its keys are
// typed ahead first and <pgdn>, <pgup> step it; a step back throws
// ProgramReplay, for the caller to start the program afresh. When the script is used up it keeps
// the picture "final" and throws ProgramStopped; it does the same, recording
// the problem, when a picture cannot be kept. `stopping`, if given, is called
// before the throw.
class ScriptHost : public KeyHost {
 public:
  ScriptHost(const Script& script, PictureSink& sink, RunStopping stopping = {}, LessonKeys* lesson = nullptr)
      : script_(script), sink_(sink), stopping_(std::move(stopping)), lesson_(lesson ? *lesson : own_lesson_) {}
  void idle(Screen& s) override;
  void milestone(Screen&, Milestone reached) override { lesson_.milestone(reached); }
  LessonKeys& lesson_keys() { return lesson_; }

  // Keeps "final" after the program ended by itself; false if that failed.
  bool keep_final(const Screen& s);

  bool script_used_up() const { return unused_keys() == 0 && unused_pictures() == 0; }
  // What the program never took: keys not handed over, pictures not kept.
  size_t unused_keys() const { return script_.keys.size() - next_key_; }
  size_t unused_pictures() const { return script_.snaps.size() - next_snap_; }
  const std::string& error() const { return error_; }  // "" unless a picture failed

 private:
  [[noreturn]] void stop();
  bool keep(const Screen& s, const std::string& name);

  const Script& script_;
  PictureSink& sink_;
  RunStopping stopping_;
  LessonKeys own_lesson_;
  LessonKeys& lesson_;
  size_t next_key_ = 0;
  size_t next_snap_ = 0;
  std::string error_;
};

}  // namespace zylo
