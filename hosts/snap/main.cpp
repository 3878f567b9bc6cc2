// zylometra-snap: runs the program on the emulated display with keys from a
// script and writes pictures of the display; never opens a window.
//
//   zylometra-snap [--out DIR] SCRIPT_FILE
//   zylometra-snap [--out DIR] --keys 'SCRIPT TEXT'
//
// Exit status: 0 when the run ended (script used up, or the program ended by
// itself); 2 for a malformed script or unusable arguments, before anything
// runs; 1 for any other failure. Each failure is one line on standard error.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>

#include "hosts/snap/script_run.hpp"
#include "hosts/script.hpp"

namespace {

constexpr const char* kUsage = "usage: zylometra-snap [--out DIR] SCRIPT_FILE | [--out DIR] --keys 'SCRIPT TEXT'";

struct Arguments {
  std::string out_dir = ".";
  std::optional<std::string> keys;         // --keys text
  std::optional<std::string> script_file;  // or a file holding the script
};

int fail(int status, const std::string& message) {
  std::fprintf(stderr, "zylometra-snap: %s\n", message.c_str());
  return status;
}

// Returns "" and fills `args`, or what is wrong with the command line.
std::string parse_arguments(int argc, char** argv, Arguments& args) {
  bool out_given = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--out" || arg == "--keys") {
      if (i + 1 >= argc) return arg + " needs a value";
      const std::string value = argv[++i];
      if (arg == "--out") {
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

std::optional<std::string> read_file(const std::string& path) {
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) return std::nullopt;  // opens, but reads nothing
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return text.str();
}

int run(int argc, char** argv) {
  Arguments args;
  if (const std::string problem = parse_arguments(argc, argv, args); !problem.empty())
    return fail(2, problem + " (" + kUsage + ")");

  std::string text;
  std::string source = "--keys";
  if (args.keys) {
    text = *args.keys;
  } else {
    std::optional<std::string> file_text = read_file(*args.script_file);
    if (!file_text) return fail(2, "cannot read the script file " + *args.script_file);
    text = std::move(*file_text);
    source = *args.script_file;
  }
  const zylo::ParsedScript parsed = zylo::parse_script(text);
  if (!parsed.ok()) return fail(2, "malformed script (" + source + "), " + parsed.error->describe());

  std::error_code error;
  std::filesystem::create_directories(args.out_dir, error);
  if (error || !std::filesystem::is_directory(args.out_dir))
    return fail(1, "cannot create the folder " + args.out_dir + (error ? ": " + error.message() : ""));

  const zylo::RunResult result = zylo::run_script(parsed.script, args.out_dir);
  if (!result.error.empty()) return fail(1, result.error);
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
