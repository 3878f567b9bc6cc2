// SPDX-License-Identifier: MIT
#include "hosts/command_line.hpp"

#include <algorithm>
#include <cstdio>

#include "zylometra_version.hpp"

namespace zylo {

namespace {

// The two options every program has, listed after its own.
constexpr OptionHelp kStandardOptions[] = {
    {"--help", "", "show this help and end"},
    {"--version", "", "show the version and end"},
};

std::string option_label(const OptionHelp& option) {
  std::string label(option.name);
  if (!option.value_name.empty()) label += " " + std::string(option.value_name);
  return label;
}

std::string option_lines(std::span<const OptionHelp> options) {
  std::vector<OptionHelp> all(options.begin(), options.end());
  all.insert(all.end(), std::begin(kStandardOptions), std::end(kStandardOptions));
  std::size_t width = 0;
  for (const OptionHelp& option : all) width = std::max(width, option_label(option).size());
  std::string lines;
  for (const OptionHelp& option : all) {
    std::string label = option_label(option);
    label.resize(width, ' ');
    lines += "  " + label + "  " + std::string(option.help) + "\n";
  }
  return lines;
}

// " TEXT", or nothing for an empty text.
std::string with_space(std::string_view text) { return text.empty() ? "" : " " + std::string(text); }

int print_to_stdout(const std::string& text) {
  return std::fputs(text.c_str(), stdout) < 0 || std::fflush(stdout) != 0 ? 1 : 0;
}

}  // namespace

std::string_view program_version() { return kProgramVersion; }

std::string help_text(const ProgramAbout& program, std::span<const OptionHelp> options) {
  const std::string name(program.name);
  std::string text;
  for (std::size_t i = 0; i < program.synopses.size(); ++i)
    text += std::string(i == 0 ? "Usage: " : "  or:  ") + name + with_space(program.synopses[i]) + "\n";
  text += std::string(program.summary) + "\n\nOptions:\n" + option_lines(options);
  text += "\nThe manual: man " + name + " (in the source: docs/man/" + name + ".1).\n";
  return text;
}

std::string version_text(const ProgramAbout& program) {
  return std::string(program.name) + " (ZYLOMETRA) " + std::string(program_version()) + "\n";
}

std::string usage_line(const ProgramAbout& program) {
  const std::string name(program.name);
  std::string line = "usage: " + name;
  for (std::size_t i = 0; i < program.synopses.size(); ++i)
    line += (i == 0 ? "" : " |") + with_space(program.synopses[i]);
  return line + "; " + name + " --help tells more";
}

namespace {
constexpr const char* kOneScript = "give one script: a SCRIPT_FILE or --keys";
}  // namespace

std::string take_script_keys(ScriptSource& source, const std::string& text) {
  if (source.given()) return kOneScript;
  source.keys = text;
  return "";
}

std::string take_script_file(ScriptSource& source, const std::string& path) {
  if (source.given()) return kOneScript;
  source.script_file = path;
  return "";
}

int answer_command_line(const CommandOutcome& outcome, const ProgramAbout& program,
                        std::span<const OptionHelp> options) {
  switch (outcome.action) {
    case CommandAction::run: return -1;
    case CommandAction::show_help: return print_to_stdout(help_text(program, options));
    case CommandAction::show_version: return print_to_stdout(version_text(program));
    case CommandAction::refuse: break;
  }
  std::fprintf(stderr, "%s: %s (%s)\n", std::string(program.name).c_str(), outcome.problem.c_str(),
               usage_line(program).c_str());
  return 2;
}

}  // namespace zylo
