// SPDX-License-Identifier: MIT
#include "hosts/command_line.hpp"

#include <getopt.h>

#include <algorithm>
#include <cassert>
#include <cstdio>

#include "zylometra_install_paths.hpp"
#include "zylometra_version.hpp"

namespace zylo {

namespace {

// What follows the version, in the words GNU programs use; the holder as the
// LICENSE file names it.
constexpr std::string_view kCopyrightLines =
    "Copyright (C) 2026 the ZYLOMETRA developers.\n"
    "License MIT: the MIT License <https://spdx.org/licenses/MIT.html>.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

// The two options every program has, listed after its own.
constexpr OptionHelp kStandardOptions[] = {
    {"--help", "", "show this help and end"},
    {"--version", "", "show the version and licence and end"},
};

// The option as the help shows it: name "--out" with value_name "DIR" gives "--out=DIR", an option
// without a value its bare name. option_lines both measures and prints through this function, so
// its column width always fits.
std::string option_label(const OptionHelp& option) {
  std::string label(option.name);
  if (!option.value_name.empty()) label += "=" + std::string(option.value_name);
  return label;
}

// Works on a copy of the table with the two standard options appended, so callers pass only the
// program's own rows.
std::string option_lines(std::span<const OptionHelp> options) {
  std::vector<OptionHelp> all(options.begin(), options.end());
  all.insert(all.end(), std::begin(kStandardOptions), std::end(kStandardOptions));
  std::size_t width = 0;
  // The help texts start in one column, set by the longest label: with "--out=DIR" and "--version"
  // as the longest, width is 9.
  for (const OptionHelp& option : all) width = std::max(width, option_label(option).size());
  std::string lines;
  for (const OptionHelp& option : all) {
    std::string label = option_label(option);
    // Only ever pads, since width is the maximum over these same labels.
    label.resize(width, ' ');
    lines += "  " + label + "  " + std::string(option.help) + "\n";
  }
  return lines;
}

// " TEXT", or nothing for an empty text.
std::string with_space(std::string_view text) { return text.empty() ? "" : " " + std::string(text); }

// The flush is part of the check: fputs may only fill the buffer, and a full disk or closed pipe
// then shows up when the buffer is written out. The result serves directly as the exit status.
int print_to_stdout(const std::string& text) {
  return std::fputs(text.c_str(), stdout) < 0 || std::fflush(stdout) != 0 ? 1 : 0;
}

// getopt_long's value for the option at index i of the full list; above
// every character, so that no short option can be taken for one.
constexpr int kFirstOptionValue = 256;

CommandOutcome refusal(std::string problem) { return {CommandAction::refuse, std::move(problem)}; }

// "--name" of a long option's argument, without its "=value".
std::string option_word(std::string_view argument) { return std::string(argument.substr(0, argument.find('='))); }

// Why getopt_long refused a long option it could not name: no option starts
// so, or several do.
std::string unknown_long_option(std::span<const OptionHelp> all, std::string_view argument) {
  // The value is cut off first, so "--colour=3" is looked up and reported as "--colour".
  const std::string word = option_word(argument);
  std::vector<std::string_view> candidates;
  // A bare "--", as left from "--=x", is a prefix of every option; the size test keeps it from
  // listing the whole table as candidates.
  for (const OptionHelp& option : all)
    if (word.size() > 2 && option.name.starts_with(word)) candidates.push_back(option.name);
  if (candidates.size() < 2) return "unknown option " + word;
  std::string problem = "ambiguous option " + word + ": ";
  // Joins the names as a sentence does: three candidates read "--a, --b or --c", two read "--a or
  // --b".
  for (std::size_t i = 0; i < candidates.size(); ++i)
    problem += (i == 0 ? "" : i + 1 == candidates.size() ? " or " : ", ") + std::string(candidates[i]);
  return problem;
}

}  // namespace

ReadArguments read_arguments(std::span<const OptionHelp> options, int argc, const char* const* argv) {
  std::vector<OptionHelp> all(options.begin(), options.end());
  all.insert(all.end(), std::begin(kStandardOptions), std::end(kStandardOptions));
  // The standard options go after the program's own, so an index below options.size() is also an
  // index into the caller's table, which read_command_line relies on. With three own options, help
  // is 3 and version 4.
  const std::size_t help_index = options.size();
  const std::size_t version_index = help_index + 1;

  // Filled completely before long_options takes c_str() pointers from it: a later push_back could
  // move the strings and leave those pointers dangling.
  std::vector<std::string> long_names;  // without the leading "--"
  for (const OptionHelp& option : all) {
    assert(option.name.starts_with("--") && option.name.size() > 2);
    long_names.emplace_back(option.name.substr(2));
  }
  // With a null flag getopt_long returns the last field, so the option at index 2 comes back as
  // 258 and subtracting kFirstOptionValue restores the index.
  std::vector<::option> long_options;
  for (std::size_t i = 0; i < all.size(); ++i)
    long_options.push_back({long_names[i].c_str(), all[i].value_name.empty() ? no_argument : required_argument,
                            nullptr, kFirstOptionValue + static_cast<int>(i)});
  // getopt_long finds the end of the table by this all-zero entry.
  long_options.push_back({nullptr, 0, nullptr, 0});

  // getopt_long reorders the argument vector: it gets copies.
  std::vector<std::string> words(argv, argv + argc);
  // These point into words, which must stay unchanged while they are in use; getopt_long swaps the
  // pointers, not the text.
  std::vector<char*> word_pointers;
  for (std::string& word : words) word_pointers.push_back(word.data());
  word_pointers.push_back(nullptr);

  ReadArguments read;
  optind = 0;  // start afresh, whatever was read before
  opterr = 0;  // the refusals are ours, in one line with the usage
  for (;;) {
    // ":" first: a missing value is told apart from an unknown option.
    const int found = getopt_long(argc, word_pointers.data(), ":", long_options.data(), nullptr);
    if (found == -1) break;
    // Meaningful only when optopt holds a table value. For a short option's character or 0 the
    // subtraction wraps to a huge number, so the index is used only after found or optopt has
    // ruled that out.
    const std::size_t index = static_cast<std::size_t>(optopt - kFirstOptionValue);
    if (found == ':') return {refusal(std::string(all[index].name) + " needs a value"), {}};
    // '?' covers three cases, told apart by optopt: a table value means a known option given a
    // value it does not take ("--help=x"), another nonzero value is the unknown short option's
    // character, and 0 means a long name that matched nothing or several.
    if (found == '?') {
      if (optopt >= kFirstOptionValue) return {refusal(std::string(all[index].name) + " takes no value"), {}};
      if (optopt != 0) return {refusal("unknown option -" + std::string(1, static_cast<char>(optopt))), {}};
      // getopt_long has already stepped past the refused argument, so it is the one before optind.
      return {refusal(unknown_long_option(all, word_pointers[optind - 1])), {}};
    }
    const std::size_t option_index = static_cast<std::size_t>(found - kFirstOptionValue);
    // Returns before later arguments are looked at: "--help --nonsense" shows the help, while
    // "--nonsense --help" is refused.
    if (option_index == help_index) return {{CommandAction::show_help, ""}, {}};
    if (option_index == version_index) return {{CommandAction::show_version, ""}, {}};
    // optarg is null for an option without a value. The text is copied into the item because it
    // points into words, which ends with this call.
    read.items.push_back({option_index, optarg ? optarg : ""});
  }
  // What is left from optind on are the operands, so they follow all options in items: "a --keys x
  // b" gives --keys, then a, then b when getopt_long moves operands to the end.
  for (int i = optind; i < argc; ++i) read.items.push_back({std::nullopt, word_pointers[i]});
  return read;
}

std::string_view program_version() { return kProgramVersion; }

std::string help_text(const ProgramAbout& program, std::span<const OptionHelp> options) {
  const std::string name(program.name);
  std::string text;
  // Both prefixes are seven characters wide, so the program names line up under each other.
  for (std::size_t i = 0; i < program.synopses.size(); ++i)
    text += std::string(i == 0 ? "Usage: " : "  or:  ") + name + with_space(program.synopses[i]) + "\n";
  text += std::string(program.summary) + "\n\nOptions:\n" + option_lines(options);
  const std::string docs = kDocumentationFolder;
  text += "\nThe manual: man " + name + ". The user guide: " + docs + "/guide.md;\nexample lessons: " + docs +
          "/examples.\n";
  return text;
}

std::string version_text(const ProgramAbout& program) {
  return std::string(program.name) + " (ZYLOMETRA) " + std::string(program_version()) + "\n" +
         std::string(kCopyrightLines);
}

// Carries no newline, as answer_command_line sets it in parentheses at the end of its own line.
// Forms "SCRIPT_FILE" and "--keys TEXT" give "usage: NAME SCRIPT_FILE | --keys TEXT; NAME --help
// tells more".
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
  // given() asks whether a source is present, not whether it has content, so an empty --keys text
  // also counts and a second source is refused. The first one stays stored.
  if (source.given()) return kOneScript;
  source.keys = text;
  return "";
}

// Stores only the path; whether the file can be read does not show here.
std::string take_script_file(ScriptSource& source, const std::string& path) {
  if (source.given()) return kOneScript;
  source.script_file = path;
  return "";
}

int answer_command_line(const CommandOutcome& outcome, const ProgramAbout& program,
                        std::span<const OptionHelp> options) {
  switch (outcome.action) {
    // -1 cannot be mistaken for one of the exit statuses 0, 1 and 2, so the caller can test for it
    // and go on.
    case CommandAction::run: return -1;
    case CommandAction::show_help: return print_to_stdout(help_text(program, options));
    case CommandAction::show_version: return print_to_stdout(version_text(program));
    case CommandAction::refuse: break;
  }
  // The name is copied into a std::string because a string_view need not end in the null that %s
  // looks for.
  std::fprintf(stderr, "%s: %s (%s)\n", std::string(program.name).c_str(), outcome.problem.c_str(),
               usage_line(program).c_str());
  return 2;
}

}  // namespace zylo
