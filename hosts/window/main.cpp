// ZYLOMETRA in a window.
//
//   zylometra                      the program from its start
//   zylometra FILE                 with the key script in FILE typed ahead
//   zylometra --keys 'TEXT'        with the script TEXT typed ahead
//
// A script is read as zylometra-snap reads it; its <snap NAME> requests do
// nothing here, and when it is used up the keyboard takes over. A script that
// cannot be read is refused before the window opens: one line on standard
// error, exit status 2.
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/main_cycle.hpp"
#include "forms/context.hpp"
#include "hosts/script_file.hpp"
#include "hosts/setup_file.hpp"
#include "hosts/window/window_host.hpp"

namespace {

constexpr const char* kUsage = "usage: zylometra [SCRIPT_FILE | --keys 'SCRIPT TEXT']";

struct Arguments {
  std::optional<std::string> keys;         // --keys text
  std::optional<std::string> script_file;  // or a file holding the script
};

// Returns "" and fills `args`, or what is wrong with the command line.
std::string parse_arguments(int argc, char** argv, Arguments& args) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--keys") {
      if (i + 1 >= argc) return "--keys needs a value";
      if (args.keys || args.script_file) return "give one script: a SCRIPT_FILE or --keys";
      args.keys = argv[++i];
    } else if (arg.size() > 1 && arg[0] == '-') {
      return "unknown option " + arg;
    } else {
      if (args.keys || args.script_file) return "give one script: a SCRIPT_FILE or --keys";
      args.script_file = arg;
    }
  }
  return "";
}

int fail(int status, const std::string& message) {
  std::fprintf(stderr, "zylometra: %s\n", message.c_str());
  return status;
}

// The keys of a script; pictures are zylometra-snap's business.
std::vector<std::string> keys_of(const zylo::Script& script) {
  std::vector<std::string> keys;
  for (const zylo::ScriptItem& item : script.items)
    if (item.kind == zylo::ScriptItem::Kind::key) keys.push_back(item.text);
  return keys;
}

}  // namespace

int main(int argc, char** argv) {
  Arguments args;
  if (const std::string problem = parse_arguments(argc, argv, args); !problem.empty())
    return fail(2, problem + " (" + kUsage + ")");
  std::vector<std::string> typed_ahead;
  if (args.keys || args.script_file) {
    const zylo::LoadedScript loaded = zylo::load_script(args.keys, args.script_file.value_or(""));
    if (!loaded.problem.empty()) return fail(2, loaded.problem);
    typed_ahead = keys_of(loaded.script);
  }

  std::string error;
  std::unique_ptr<zylo::WindowHost> window = zylo::WindowHost::open(error);
  if (!window) return fail(1, error);
  auto ctx = std::make_unique<zylo::ProgramContext>();
  ctx->screen.host = window.get();
  window->type_ahead(std::move(typed_ahead));
  window->save_setups_from([&ctx] { return zylo::setup_script(*ctx); });
  try {
    zylo::run_program(*ctx);
    if (!ctx->end_message.empty()) {
      // The terminal keeps what the program said on ending; the window keeps it on
      // the screen until a key, so a user started from the desktop menu reads it too.
      std::fprintf(stderr, "%s\n", ctx->end_message.c_str());
      zylo::wait_key(ctx->screen);
    }
  } catch (const zylo::ProgramStopped&) {
    // The window was closed.
  } catch (const std::exception& e) {
    return fail(1, e.what());
  }
  ctx->screen.host = nullptr;
  return 0;
}
