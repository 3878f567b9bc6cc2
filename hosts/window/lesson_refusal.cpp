// SPDX-License-Identifier: MIT
#include "hosts/window/lesson_refusal.hpp"

namespace zylo {

// Words the refusal of a lesson as one sentence, chosen by the kind of problem with the loader's
// detail fitted in, and breaks such a sentence into lines for a message box.
std::string lesson_refusal_sentence(const LoadedScript& loaded, const std::string& path) {
  const std::string lesson = "The lesson " + path + " cannot be opened: ";
  switch (loaded.kind) {
    case ScriptProblem::unreadable:
      return lesson + (loaded.detail.empty() ? "it cannot be read" : "it cannot be read (" + loaded.detail + ")") + ".";
    case ScriptProblem::not_a_file: return path + " cannot be opened as a lesson: it is " + loaded.detail + ", not a file.";
    case ScriptProblem::too_large: return lesson + "it is " + loaded.detail + ", far larger than any lesson.";
    case ScriptProblem::malformed:
      return lesson + "it is not a ZYLOMETRA lesson, or it is damaged at " + loaded.detail + ".";
    case ScriptProblem::none: break;
  }
  // Reached for a kind without wording of its own: the loader's problem text stands in.
  return lesson + loaded.problem + ".";
}

std::string wrapped_for_box(const std::string& sentence) {
  std::string text;
  std::size_t line_start = 0;
  std::size_t word_start = 0;
  while (word_start < sentence.size()) {
    std::size_t word_end = sentence.find(' ', word_start);
    if (word_end == std::string::npos) word_end = sentence.size();
    const std::string word = sentence.substr(word_start, word_end - word_start);
    // The 1 is the space before the word: a line of 60 characters still takes a word of 3 (64),
    // but one of 4 (65) starts a new line. An empty line takes a word of any length.
    if (text.size() > line_start && text.size() - line_start + 1 + word.size() > kBoxLineWidth) {
      text += '\n';
      line_start = text.size();
    } else if (text.size() > line_start) {
      text += ' ';
    }
    text += word;
    word_start = word_end + 1;
  }
  return text;
}

}  // namespace zylo
