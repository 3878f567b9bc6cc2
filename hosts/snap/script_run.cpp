// SPDX-License-Identifier: MIT
// Scripted runs of the whole program.
#include "hosts/snap/script_run.hpp"

#include <utility>

namespace zylo {

void start_afresh(ProgramContext& ctx) {
  // Read before the assignment below, which overwrites the record this flag sits in.
  const bool unwanted_record = ctx.screen.record.unwanted;
  const auto fresh = std::make_unique<ProgramContext>();  // too big for the stack
  // Assigning into the existing object keeps the caller's references to `ctx` good across a
  // replay.
  ctx = *fresh;
  if (unwanted_record) stop_recording(ctx.screen.record);
}

RunResult run_script(ProgramContext& ctx, const Script& script, PictureSink& pictures, ProgramEntry program,
                     RunStopping stopping, LessonKeys* lesson) {
  // One host serves all passes of the loop, so what it holds outlives a replay, while the
  // program's state does not.
  ScriptHost host(script, pictures, std::move(stopping), lesson);
  RunResult result;
  for (bool replay = true; replay;) {
    replay = false;
    // Set on each pass, since start_afresh replaces the whole context, screen included.
    ctx.screen.host = &host;
    try {
      program(ctx);
      // Ended by itself: the display as it was at that moment.
      result.ended_by_itself = true;
      // Filled in on this path alone: after a stopped run both counts stay 0.
      result.unused_keys = host.unused_keys();
      result.unused_pictures = host.unused_pictures();
      host.lesson_keys().program_ended();
      host.keep_final(ctx.screen);
    } catch (const ProgramStopped&) {
    } catch (const ProgramReplay&) {
      start_afresh(ctx);
      replay = true;
    }
  }
  // `host` is a local and `ctx` belongs to the caller, so the pointer would dangle after the
  // return.
  ctx.screen.host = nullptr;
  result.error = host.error();
  return result;
}

RunResult run_script(const Script& script, const std::string& out_dir, const PictureOptions& options,
                     RunStopping stopping, RunOutput output) {
  auto ctx = std::make_unique<ProgramContext>();
  FolderPictureSink pictures(out_dir, options, std::move(output));
  return run_script(*ctx, script, pictures, run_program, std::move(stopping));
}

MemoryRun run_script_in_memory(const Script& script) {
  MemoryRun run;
  run.program = std::make_unique<ProgramContext>();
  run.result = run_script(*run.program, script, run.pictures);
  return run;
}

}  // namespace zylo
