// SPDX-License-Identifier: MIT
// zylometra-snap: runs the program on the emulated display with keys from a
// script and writes pictures of the display; never opens a window.
//
//   zylometra-snap [--out DIR] [--png native|shown] [--svg] [--print] [--setup-out FILE] SCRIPT_FILE|-
//   zylometra-snap [--out DIR] [--png native|shown] [--svg] [--print] [--setup-out FILE] --keys 'SCRIPT TEXT'
//   zylometra-snap [OPTION]... --open LESSON_FILE [SCRIPT_FILE | --keys 'SCRIPT TEXT']
//   zylometra-snap --help | --version
//
// A script is at most zylo::kLargestScriptBytes (16 MiB) long. The files it
// names are checked before it runs (hosts/snap/output_plan.hpp) and written
// as hosts/snap/run_files.hpp says.
//
// Exit status: 0 when the run ended (script used up, or the program ended by
// itself); 2 for a malformed script or unusable arguments, before anything
// runs; 1 for any other failure. Each failure is one line on standard error.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <system_error>
#include <utility>

#include "hosts/command_line.hpp"
#include "hosts/lesson_keys.hpp"
#include "hosts/script.hpp"
#include "hosts/script_file.hpp"
#include "hosts/setup_file.hpp"
#include "hosts/snap/output_plan.hpp"
#include "hosts/snap/run_files.hpp"
#include "hosts/snap/script_run.hpp"

namespace {

struct Arguments {
  std::string out_dir = ".";
  bool out_given = false;
  zylo::PictureOptions pictures;
  bool png_given = false;
  zylo::ScriptSource script;
  std::optional<std::string> setup_out;    // where the set-up at the end goes
  std::optional<std::string> lesson_out;   // where the lesson of the run goes
  std::optional<std::string> open;         // a lesson the script's keys are typed to
  bool force = false;                      // files that were there may be written over
  std::optional<std::size_t> most_pictures;
};

std::string set_out(Arguments& args, const std::string& dir) {
  if (args.out_given) return "--out given twice";
  if (dir.empty()) return "--out needs a folder name";
  args.out_given = true;
  args.out_dir = dir;
  return "";
}

std::string set_png(Arguments& args, const std::string& size) {
  if (args.png_given) return "--png given twice";
  if (size != "native" && size != "shown") return "--png takes native or shown, not " + size;
  args.png_given = true;
  args.pictures.png = size == "shown" ? zylo::PngSize::shown : zylo::PngSize::native;
  return "";
}

std::string set_svg(Arguments& args, const std::string&) {
  args.pictures.svg = true;
  return "";
}

std::string set_print(Arguments& args, const std::string&) {
  args.pictures.rendition = zylo::Rendition::print;
  return "";
}

std::string set_setup_out(Arguments& args, const std::string& path) {
  if (args.setup_out) return "--setup-out given twice";
  if (path.empty()) return "--setup-out needs a file name";
  args.setup_out = path;
  return "";
}

std::string set_lesson_out(Arguments& args, const std::string& path) {
  if (args.lesson_out) return "--lesson-out given twice";
  if (path.empty()) return "--lesson-out needs a file name";
  args.lesson_out = path;
  return "";
}

std::string set_open(Arguments& args, const std::string& path) {
  if (args.open) return "--open given twice";
  if (path.empty()) return "--open needs a file name";
  args.open = path;
  return "";
}

std::string set_force(Arguments& args, const std::string&) {
  args.force = true;
  return "";
}

std::string set_most_pictures(Arguments& args, const std::string& count) {
  if (args.most_pictures) return "--max-pictures given twice";
  std::size_t value = 0;
  const auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), value);
  if (count.empty() || error != std::errc{} || end != count.data() + count.size())
    return "--max-pictures takes a whole number, not " + count;
  args.most_pictures = value;
  return "";
}

constexpr zylo::Option<Arguments> kOptions[] = {
    {{"--out", "DIR", "write the pictures into DIR, made if missing (default: .)"}, set_out},
    {{"--keys", "'SCRIPT TEXT'", "take the script from the command line instead of a file"},
     zylo::script_keys_option<Arguments>},
    {{"--png", "native|shown", "NAME.png at the display's own size (native) or as the window shows it"}, set_png},
    {{"--svg", "", "also write NAME.svg, the display as vector shapes"}, set_svg},
    {{"--print", "", "PNG and SVG on white, with colours that show on paper"}, set_print},
    {{"--setup-out", "FILE", "at the end, write to FILE the keys that rebuild both forms"}, set_setup_out},
    {{"--lesson-out", "FILE", "at the end, write to FILE the lesson of the run, as F2 saves it"}, set_lesson_out},
    {{"--open", "LESSON_FILE", "open a lesson as zylometra LESSON_FILE does; the script is then the user's keys"},
     set_open},
    {{"--force", "", "write over files that are there already (never through a link)"}, set_force},
    {{"--max-pictures", "N", "allow a script of up to N pictures (default: 1000)"}, set_most_pictures},
};

const zylo::ProgramAbout kAbout{
    "zylometra-snap",
    {"[OPTION]... SCRIPT_FILE", "[OPTION]... --keys 'SCRIPT TEXT'",
     "[OPTION]... --open LESSON_FILE [SCRIPT_FILE | --keys 'SCRIPT TEXT']"},
    "Runs the ZYLOMETRA plotter without a window, typing the keys of a script, and\n"
    "writes pictures of its display: NAME.png, NAME.pgm (attributes), NAME.txt (the\n"
    "character grid) and NAME.attr for each <snap NAME>, and final.* when the script\n"
    "is used up. With --open the lesson's first step is typed ahead, and the script\n"
    "steps it with <pgdn> and <pgup>. A SCRIPT_FILE of - is read from standard\n"
    "input. Exit status: 0 when the run ended, 2 for a malformed script or\n"
    "unusable arguments (nothing runs), 1 for any other failure."};

// One line on standard error, whatever bytes the names in it hold.
int fail(int status, const std::string& message) {
  const std::string line = "zylometra-snap: " + zylo::one_line(message) + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
  return status;
}

zylo::OutputRequest output_request(const Arguments& args) {
  zylo::OutputRequest request;
  request.out_dir = args.out_dir;
  request.pictures = args.pictures;
  request.may_replace = args.force;
  request.most_pictures = args.most_pictures.value_or(zylo::kMostPictures);
  if (args.setup_out) request.end_files.push_back({"the set-up file", *args.setup_out});
  if (args.lesson_out) request.end_files.push_back({"the lesson file", *args.lesson_out});
  return request;
}

int finish_run(const Arguments& args, zylo::RunOutput& output, const zylo::ProgramContext& program,
               const zylo::LessonKeys& lesson, const zylo::RunResult& result);

// The lesson of --open; "" or why it cannot be opened.
std::string open_lesson(const std::string& path, zylo::LessonKeys& lesson) {
  zylo::LoadedScript loaded = zylo::load_script(std::nullopt, path);
  if (!loaded.problem.empty()) return loaded.problem;
  if (loaded.script.cut_short()) return zylo::incomplete_lesson_message(path);
  lesson.open(std::make_shared<const zylo::Script>(std::move(loaded.script)));
  return "";
}

int run(int argc, char** argv) {
  Arguments args;
  zylo::CommandOutcome outcome =
      zylo::read_command_line<Arguments>(kOptions, argc, argv, args, zylo::script_file_operand<Arguments>);
  if (outcome.action == zylo::CommandAction::run && !args.script.given() && !args.open)
    outcome = {zylo::CommandAction::refuse, "no script: give a SCRIPT_FILE or --keys"};
  if (const int status = zylo::answer_command_line(outcome, kAbout, zylo::option_helps<Arguments>(kOptions));
      status >= 0)
    return status;

  zylo::LessonKeys lesson;
  if (args.open)
    if (const std::string problem = open_lesson(*args.open, lesson); !problem.empty()) return fail(2, problem);
  zylo::LoadedScript loaded;
  if (args.script.given()) loaded = zylo::load_script(args.script.keys, args.script.script_file.value_or(""));
  if (!loaded.problem.empty()) return fail(2, loaded.problem);
  if (loaded.script.cut_short())
    return fail(2, zylo::incomplete_lesson_message(args.script.script_file.value_or("--keys")));
  if (const std::string refused = zylo::check_run_output(loaded.script, output_request(args)); !refused.empty())
    return fail(2, refused);

  if (const std::string problem = zylo::make_folder(args.out_dir); !problem.empty()) return fail(1, problem);

  auto program = std::make_unique<zylo::ProgramContext>();  // too big for the stack
  zylo::RunOutput output;
  output.may_replace = args.force;
  zylo::FolderPictureSink pictures(args.out_dir, args.pictures, std::move(output));
  if (!args.pictures.svg) zylo::stop_recording(program->screen.record);  // only the SVG is drawn from it
  // Where the script stops the program everything is written but what
  // finish_run writes: the process ends there, rather than unwinding the
  // program and freeing all it built.
  auto end_here = [&](const std::string& problem) {
    zylo::RunResult stopped;
    stopped.error = problem;
    std::_Exit(finish_run(args, pictures.output(), *program, lesson, stopped));
  };
  return finish_run(args, pictures.output(), *program, lesson,
                    zylo::run_script(*program, loaded.script, pictures, zylo::run_program, end_here, &lesson));
}

// What follows a run: its problem, the set-up and lesson files, the program's last words.
int finish_run(const Arguments& args, zylo::RunOutput& output, const zylo::ProgramContext& program,
               const zylo::LessonKeys& lesson, const zylo::RunResult& result) {
  zylo::discard_spares(output);
  if (!result.error.empty()) return fail(1, result.error);
  if (result.unused_keys > 0 || result.unused_pictures > 0)
    std::fprintf(stderr, "zylometra-snap: the program ended with %zu keys and %zu pictures of the script unused\n",
                 result.unused_keys, result.unused_pictures);
  auto write_end_file = [&output](const std::string& path, const std::string& text, const char* role) {
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    return zylo::write_run_file(output, path, {bytes}, role);
  };
  if (args.setup_out)
    if (std::string error = write_end_file(*args.setup_out, zylo::setup_script(program), "the set-up file ");
        !error.empty())
      return fail(1, error);
  if (args.lesson_out)
    if (std::string error = write_end_file(*args.lesson_out, lesson.record().text(), "the lesson file ");
        !error.empty())
      return fail(1, error);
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
