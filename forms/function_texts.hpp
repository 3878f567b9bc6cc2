// SPDX-License-Identifier: MIT
#pragma once
// The function texts of a graph into their slots, and the report when one
// cannot be read: the one place where a translation meets the screen.
#include <span>
#include <string>
#include <string_view>

#include "forms/context.hpp"

namespace zylo {

inline constexpr const char* kThinkingLine = "Wait while I think...........";

// Writes "Wait while I think..........." and ends the line.
void write_thinking_line(Screen& screen);

// A text of the settings and the slot its code goes to.
struct TextSlot {
  std::string PlotSettings::*text;
  int slot;
};

// Translates `text` with one blank appended into `slot` in the notation of
// the request. False when the infix reader cannot read it: "error in
// function" and the text, trailing blank included, are then on the screen.
bool translate_for_plot(ProgramContext& ctx, std::string_view text, int slot);

// translate_for_plot for each text in order; the setting of the first text
// that cannot be read, or nullptr when every one was translated.
std::string PlotSettings::*translate_texts(ProgramContext& ctx, std::span<const TextSlot> texts);

}  // namespace zylo
