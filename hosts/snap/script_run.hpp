// SPDX-License-Identifier: MIT
#pragma once
// Whole runs of the program driven by a key script, for the scripted runner,
// tests and tools: pictures go to a folder or stay in memory.
#include <cstddef>
#include <memory>
#include <string>

#include "forms/context.hpp"
#include "app/main_cycle.hpp"
#include "hosts/snap/script_host.hpp"

namespace zylo {

struct RunResult {
  bool ended_by_itself = false;  // the program ended before the script was used up
  std::string error;             // "" unless a picture could not be kept
  // When the program ended by itself: what of the script it never took.
  std::size_t unused_keys = 0;
  std::size_t unused_pictures = 0;
};

// The program to run: run_program, or a stand-in in tests.
using ProgramEntry = void (*)(ProgramContext&);

// Runs a fresh program in `ctx` under the script. The picture "final" shows the
// display when the script was used up, or when the program ended by itself.
// With `lesson`, the script is what the user types to it (ScriptHost), and a
// step back starts the program afresh in `ctx`.
RunResult run_script(ProgramContext& ctx, const Script& script, PictureSink& pictures,
                     ProgramEntry program = run_program, RunStopping stopping = {}, LessonKeys* lesson = nullptr);

// Makes `ctx` a fresh program's, as a new one is (a record of shapes that
// was not wanted stays so).
void start_afresh(ProgramContext& ctx);

// Pictures as files DIR/NAME.png, .pgm, .txt and .attr (and .svg when asked); DIR must exist.
// `stopping` as for ScriptHost; `output` as for FolderPictureSink.
RunResult run_script(const Script& script, const std::string& out_dir, const PictureOptions& options = {},
                     RunStopping stopping = {}, RunOutput output = {});

// Everything kept in memory: the program as the run left it, and every picture.
struct MemoryRun {
  std::unique_ptr<ProgramContext> program;
  MemoryPictureSink pictures;
  RunResult result;
  // The picture "final" (memory never refuses one, so it is always there).
  const Screen& final_screen() const {
    const Screen* final = pictures.find("final");
    return final ? *final : program->screen;
  }
};
MemoryRun run_script_in_memory(const Script& script);

}  // namespace zylo
