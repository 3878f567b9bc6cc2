// SPDX-License-Identifier: MIT
#include "forms/function_texts.hpp"

#include "language/translate.hpp"

namespace zylo {

void write_thinking_line(Screen& screen) { print_text(screen, kThinkingLine, LineEnd::end); }

// The blank is added once, so the translator and the error message get the same string.
bool translate_for_plot(ProgramContext& ctx, std::string_view text, int slot) {
  const std::string handed_over = std::string(text) + " ";
  if (translate_function(ctx.functions, handed_over, slot, ctx.settings.notation) == Translation::ok)
    return true;
  // The message runs straight into the text, trailing blank included.
  print_text(ctx.screen, "error in function" + handed_over, LineEnd::end);
  return false;
}

// Stops at the first failure: slots of earlier texts are already translated, those of later ones
// are not attempted. An empty list returns nullptr.
std::string PlotSettings::*translate_texts(ProgramContext& ctx, std::span<const TextSlot> texts) {
  for (const TextSlot& entry : texts)
    if (!translate_for_plot(ctx, ctx.settings.*entry.text, entry.slot)) return entry.text;
  return nullptr;
}

}  // namespace zylo
