// zylometra-snap: runs the program on the emulated display with keys from a
// script and writes pictures of the display; never opens a window.
//
//   zylometra-snap [--out DIR] [--png native|shown] [--svg] [--print] [--setup-out FILE] SCRIPT_FILE
//   zylometra-snap [--out DIR] [--png native|shown] [--svg] [--print] [--setup-out FILE] --keys 'SCRIPT TEXT'
//
// Exit status: 0 when the run ended (script used up, or the program ended by
// itself); 2 for a malformed script or unusable arguments, before anything
// runs; 1 for any other failure. Each failure is one line on standard error.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "hosts/snap/script_run.hpp"
#include "hosts/script_file.hpp"
#include "hosts/setup_file.hpp"

namespace {

constexpr const char* kUsage =
    "usage: zylometra-snap [--out DIR] [--png native|shown] [--svg] [--print] [--setup-out FILE] SCRIPT_FILE"
    " | ... --keys 'SCRIPT TEXT'";

struct Arguments {
  std::string out_dir = ".";
  zylo::PictureOptions pictures;
  std::optional<std::string> keys;         // --keys text
  std::optional<std::string> script_file;  // or a file holding the script
  std::optional<std::string> setup_out;    // where the set-up at the end goes
};

int fail(int status, const std::string& message) {
  std::fprintf(stderr, "zylometra-snap: %s\n", message.c_str());
  return status;
}

// Returns "" and fills `args`, or what is wrong with the command line.
std::string parse_arguments(int argc, char** argv, Arguments& args) {
  bool out_given = false, png_given = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--setup-out") {
      if (i + 1 >= argc) return arg + " needs a value";
      if (args.setup_out) return "--setup-out given twice";
      args.setup_out = argv[++i];
      if (args.setup_out->empty()) return "--setup-out needs a file name";
    } else if (arg == "--svg") {
      args.pictures.svg = true;
    } else if (arg == "--print") {
      args.pictures.rendition = zylo::Rendition::print;
    } else if (arg == "--out" || arg == "--keys" || arg == "--png") {
      if (i + 1 >= argc) return arg + " needs a value";
      const std::string value = argv[++i];
      if (arg == "--png") {
        if (png_given) return "--png given twice";
        if (value != "native" && value != "shown") return "--png takes native or shown, not " + value;
        png_given = true;
        args.pictures.png = value == "shown" ? zylo::PngSize::shown : zylo::PngSize::native;
      } else if (arg == "--out") {
        if (out_given) return "--out given twice";
        if (value.empty()) return "--out needs a folder name";
        out_given = true;
        args.out_dir = value;
      } else {
        if (args.keys || args.script_file) return "give one script: a SCRIPT_FILE or --keys";
        args.keys = value;
      }
    } else if (arg.size() > 1 && arg[0] == '-') {
      return "unknown option " + arg;
    } else {
      if (args.keys || args.script_file) return "give one script: a SCRIPT_FILE or --keys";
      args.script_file = arg;
    }
  }
  if (!args.keys && !args.script_file) return "no script: give a SCRIPT_FILE or --keys";
  return "";
}

bool write_file(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  out.close();
  return static_cast<bool>(out);
}

int run(int argc, char** argv) {
  Arguments args;
  if (const std::string problem = parse_arguments(argc, argv, args); !problem.empty())
    return fail(2, problem + " (" + kUsage + ")");

  const zylo::LoadedScript loaded = zylo::load_script(args.keys, args.script_file.value_or(""));
  if (!loaded.problem.empty()) return fail(2, loaded.problem);

  std::error_code error;
  std::filesystem::create_directories(args.out_dir, error);
  if (error || !std::filesystem::is_directory(args.out_dir))
    return fail(1, "cannot create the folder " + args.out_dir + (error ? ": " + error.message() : ""));

  auto program = std::make_unique<zylo::ProgramContext>();  // too big for the stack
  zylo::FolderPictureSink pictures(args.out_dir, args.pictures);
  const zylo::RunResult result = zylo::run_script(*program, loaded.script, pictures);
  if (!result.error.empty()) return fail(1, result.error);
  if (args.setup_out && !write_file(*args.setup_out, zylo::setup_script(*program)))
    return fail(1, "cannot write the set-up file " + *args.setup_out);
  if (result.ended_by_itself && !result.end_message.empty()) {
    std::fputs(result.end_message.c_str(), stdout);
    if (result.end_message.back() != '\n') std::fputc('\n', stdout);
  }
  if (std::fflush(stdout) != 0) return fail(1, "cannot write to standard output");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return run(argc, argv);
  } catch (const std::exception& e) {
    return fail(1, std::string("run failed: ") + e.what());
  }
}
