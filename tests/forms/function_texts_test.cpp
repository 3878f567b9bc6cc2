// SPDX-License-Identifier: MIT
// The function texts of a graph: translated with the blank the readers need,
// and an unreadable one reported on the screen.
#include <gtest/gtest.h>

#include <string>

#include "forms/function_texts.hpp"

namespace zylo {
namespace {

TEST(FunctionTexts, AnUnreadableTextIsReportedAfterTheMessage) {
  ProgramContext ctx;
  EXPECT_FALSE(translate_for_plot(ctx, "x+1)", 1));
  EXPECT_EQ(text_row(ctx.screen, 1).substr(0, 22), "error in functionx+1) ");
  EXPECT_EQ(ctx.screen.cursor_row, 2);  // the line is ended
}

TEST(FunctionTexts, AReadableTextLeavesTheScreenAlone) {
  ProgramContext ctx;
  EXPECT_TRUE(translate_for_plot(ctx, "x+1", 1));
  EXPECT_EQ(text_row(ctx.screen, 1).find_first_not_of(' '), std::string::npos);
}

TEST(FunctionTexts, TranslationStopsAtTheFirstUnreadableText) {
  ProgramContext ctx;
  ctx.settings.f_of_t = "t)";
  ctx.settings.g_of_t = "(";
  constexpr TextSlot texts[] = {{&PlotSettings::f_of_t, 1}, {&PlotSettings::g_of_t, 2}};
  EXPECT_EQ(translate_texts(ctx, texts), &PlotSettings::f_of_t);
  EXPECT_EQ(text_row(ctx.screen, 1).substr(0, 20), "error in functiont) ");
  EXPECT_EQ(ctx.screen.cursor_row, 2);  // one report only
}

}  // namespace
}  // namespace zylo
