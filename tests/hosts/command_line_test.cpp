// SPDX-License-Identifier: MIT
#include "hosts/command_line.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zylo {
namespace {

// A table like a program's: options with and without a value, two that
// share a beginning.
constexpr OptionHelp kTable[] = {
    {"--out", "DIR", ""},
    {"--keys", "TEXT", ""},
    {"--png", "SIZE", ""},
    {"--print", "", ""},
};

// What was read, in one line: "out=a keys=b [x]" or the refusal, "?problem",
// or "help" / "version".
std::string read(const std::vector<const char*>& words) {
  std::vector<const char*> argv = {"program"};
  argv.insert(argv.end(), words.begin(), words.end());
  const ReadArguments got = read_arguments(kTable, static_cast<int>(argv.size()), argv.data());
  switch (got.outcome.action) {
    case CommandAction::show_help: return "help";
    case CommandAction::show_version: return "version";
    case CommandAction::refuse: return "?" + got.outcome.problem;
    case CommandAction::run: break;
  }
  std::string line;
  for (const CommandItem& item : got.items) {
    if (!line.empty()) line += " ";
    line += item.option ? std::string(kTable[*item.option].name.substr(2)) + "=" + item.value : "[" + item.value + "]";
  }
  return line;
}

struct ReadCase {
  std::vector<const char*> words;
  std::string expected;
};

TEST(CommandLine, ReadsAsGetoptLongDoes) {
  const std::vector<ReadCase> cases = {
      {{}, ""},
      {{"--out=a", "--keys", "b"}, "out=a keys=b"},
      {{"--out", "--keys"}, "out=--keys"},         // a value may look like an option
      {{"--out="}, "out="},                        // an empty value is the option's to refuse
      {{"--ou", "a", "--k=b"}, "out=a keys=b"},    // unambiguous abbreviations
      {{"--pri"}, "print="},
      {{"--png=shown"}, "png=shown"},
      {{"file", "--print"}, "print= [file]"},      // operands anywhere, kept in their order
      {{"x", "-", "y"}, "[x] [-] [y]"},            // "-" is an operand: standard input
      {{"--", "--out", "-x"}, "[--out] [-x]"},     // nothing after "--" is an option
      {{"--print", "--help", "--no-such"}, "help"},  // the first of --help, --version decides
      {{"--vers", "--help"}, "version"},
      {{"--p"}, "?ambiguous option --p: --png or --print"},
      {{"--no-such=1"}, "?unknown option --no-such"},
      {{"-x"}, "?unknown option -x"},
      {{"--print=yes"}, "?--print takes no value"},
      {{"--help=1"}, "?--help takes no value"},
      {{"a", "--out"}, "?--out needs a value"},
      {{"--no-such", "--help"}, "?unknown option --no-such"},
  };
  for (const ReadCase& c : cases) {
    std::string words;
    for (const char* word : c.words) words += std::string(" ") + word;
    EXPECT_EQ(read(c.words), c.expected) << "for" << words;
  }
}

// getopt_long keeps its place between calls; each reading starts afresh and
// leaves the caller's words as they were.
TEST(CommandLine, ReadsAgainFromTheStartAndLeavesArgvAlone) {
  EXPECT_EQ(read({"a", "--out", "b"}), "out=b [a]");
  EXPECT_EQ(read({"--keys=c", "d"}), "keys=c [d]");
  const char* argv[] = {"program", "x", "--print"};
  read_arguments(kTable, 3, argv);
  EXPECT_STREQ(argv[1], "x");
  EXPECT_STREQ(argv[2], "--print");
}

}  // namespace
}  // namespace zylo
