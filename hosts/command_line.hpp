// SPDX-License-Identifier: MIT
#pragma once
// The command line of the programs, read by getopt_long as GNU programs read
// theirs: --help and --version answer on standard output with status 0; the
// other options come from a program's table, and anything the table does not
// know is refused with a one-line usage on standard error and status 2.
//
// A program lists its options as rows of `Option<Arguments>`; adding an
// option is adding a row (its help line comes with it).
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zylo {

// What a program says about itself in --help, --version and its usage line.
struct ProgramAbout {
  std::string_view name;        // "zylometra-snap"
  std::vector<std::string_view> synopses;  // what follows the name in each usage form
  std::string_view summary;     // what the program does, in a few lines
};

// The version all programs print, as the welcome screen writes it.
std::string_view program_version();

struct OptionHelp {
  std::string_view name;        // "--out"
  std::string_view value_name;  // "DIR"; empty when the option takes no value
  std::string_view help;        // its line in --help
};

template <class Arguments>
struct Option {
  OptionHelp about;
  // Stores the value in the arguments; returns "" or what is wrong with it.
  std::string (*apply)(Arguments& args, const std::string& value);
};

enum class CommandAction { run, show_help, show_version, refuse };

struct CommandOutcome {
  CommandAction action = CommandAction::run;
  std::string problem;  // with refuse: what is wrong, in a few words
};

// One argument as getopt_long found it: an option of the table (by its
// index) with its value, or an operand.
struct CommandItem {
  std::optional<std::size_t> option;  // empty for an operand
  std::string value;                  // the option's value, or the operand
};

struct ReadArguments {
  CommandOutcome outcome;         // run, or what ended the reading
  std::vector<CommandItem> items; // with run: the arguments in the order given
};

// Reads argv[1..] by getopt_long: --opt=value and --opt value, unambiguous
// abbreviations, operands anywhere, "--" ends the options and "-" is an
// operand. The first --help or --version decides at once.
ReadArguments read_arguments(std::span<const OptionHelp> options, int argc, const char* const* argv);

// Reads the command line and stores what it gives through the table;
// `take_operand` stores an argument that is no option ("" or the problem).
template <class Arguments>
CommandOutcome read_command_line(std::span<const Option<Arguments>> options, int argc, const char* const* argv,
                                 Arguments& args,
                                 std::string (*take_operand)(Arguments& args, const std::string& operand)) {
  std::vector<OptionHelp> helps;
  for (const Option<Arguments>& row : options) helps.push_back(row.about);
  ReadArguments read = read_arguments(helps, argc, argv);
  if (read.outcome.action != CommandAction::run) return read.outcome;
  for (const CommandItem& item : read.items) {
    const std::string problem =
        item.option ? options[*item.option].apply(args, item.value) : take_operand(args, item.value);
    if (!problem.empty()) return {CommandAction::refuse, problem};
  }
  return {};
}

// The --help text: usage forms, summary, options (with --help and --version), the manual page.
std::string help_text(const ProgramAbout& program, std::span<const OptionHelp> options);
std::string version_text(const ProgramAbout& program);
// "usage: NAME FORM | FORM (NAME --help tells more)", one line.
std::string usage_line(const ProgramAbout& program);

template <class Arguments>
std::vector<OptionHelp> option_helps(std::span<const Option<Arguments>> options) {
  std::vector<OptionHelp> helps;
  for (const Option<Arguments>& row : options) helps.push_back(row.about);
  return helps;
}

// Where a program's key script comes from: --keys TEXT or a SCRIPT_FILE
// operand, one of the two and only once.
struct ScriptSource {
  std::optional<std::string> keys;         // --keys text
  std::optional<std::string> script_file;  // or a file holding the script
  bool given() const { return keys || script_file; }
};

// Store the script's source; "" or why it cannot be taken (one given already).
std::string take_script_keys(ScriptSource& source, const std::string& text);
std::string take_script_file(ScriptSource& source, const std::string& path);

// The same for a program's own arguments that keep their ScriptSource in
// `script`, in the shapes of an option row and of read_command_line's operand.
template <class Arguments>
std::string script_keys_option(Arguments& args, const std::string& text) {
  return take_script_keys(args.script, text);
}
template <class Arguments>
std::string script_file_operand(Arguments& args, const std::string& path) {
  return take_script_file(args.script, path);
}

// Answers help and version on standard output, a refusal with the usage on
// standard error; returns the exit status (0, 1 when the answer cannot be
// written, 2 for a refusal), or -1 when the program is to run.
int answer_command_line(const CommandOutcome& outcome, const ProgramAbout& program,
                        std::span<const OptionHelp> options);

}  // namespace zylo
