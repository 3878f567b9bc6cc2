// Scripted runs of the whole program.
#include "hosts/snap/script_run.hpp"

namespace zylo {

RunResult run_script(ProgramContext& ctx, const Script& script, PictureSink& pictures, ProgramEntry program) {
  ScriptHost host(script, pictures);
  ctx.screen.host = &host;
  RunResult result;
  try {
    program(ctx);
    // Ended by itself: the display as it was at that moment.
    result.ended_by_itself = true;
    result.end_message = ctx.end_message;
    host.keep_final(ctx.screen);
  } catch (const ProgramStopped&) {
  }
  ctx.screen.host = nullptr;
  result.error = host.error();
  return result;
}

RunResult run_script(const Script& script, const std::string& out_dir, const PictureOptions& options) {
  auto ctx = std::make_unique<ProgramContext>();
  FolderPictureSink pictures(out_dir, options);
  return run_script(*ctx, script, pictures);
}

MemoryRun run_script_in_memory(const Script& script) {
  MemoryRun run;
  run.program = std::make_unique<ProgramContext>();
  run.result = run_script(*run.program, script, run.pictures);
  return run;
}

}  // namespace zylo
