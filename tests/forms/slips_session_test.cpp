// SPDX-License-Identifier: MIT
// Whole sessions with the slips a pupil makes in a lesson: each ends in the
// graph that was meant, never in a corrupted set-up or a silently wrong picture.
#include <gtest/gtest.h>

#include <string>

#include "hosts/snap/script_run.hpp"
#include "tests/forms/form_run.hpp"

namespace zylo {
namespace {

using testing::cells_text;
using testing::count_pixels;
using testing::picture;
using testing::run_session;

int count_pixels_in_row(const Screen& s, int y, int attribute) {
  int n = 0;
  for (int x = 0; x < s.info.width_px; ++x) n += pixel_at(s, x, y) == attribute;
  return n;
}

// Welcome, help, RETURN to "rectangular", down to the function.
const std::string kToRectangularFunction = "ab<ret><down>";

// A function that cannot be read no longer ends the program: its message
// stays until a key, then the form comes back with every value as it was
// typed and the function's entry selected, ready to be mended.
TEST(Slips, AnUnreadableFunctionBringsTheFormBackAtItsEntry) {
  for (const char* text : {"(x+1)*(x-2", "sin(x", "sin(x))", "()"}) {
    const MemoryRun run = run_session(kToRectangularFunction + text +
                                      "<down><down><down>-3<down>3<esc><snap message>a<snap back>");
    ASSERT_FALSE(run.result.ended_by_itself) << text;
    const Screen& message = picture(run, "message");
    EXPECT_EQ(message.info.mode, 9) << text;
    EXPECT_EQ(cells_text(message, 1, 1, 29), "Wait while I think...........");
    EXPECT_EQ(cells_text(message, 2, 1, 80), "error in function" + std::string(text) + std::string(63 - std::string(text).size(), ' '));

    const Screen& back = picture(run, "back");
    EXPECT_EQ(back.info.mode, 0) << text;
    EXPECT_EQ(cells_text(back, 4, 23, 56), std::string(text) + std::string(56 - std::string(text).size(), ' '));
    EXPECT_TRUE(testing::cells_colored(back, 4, 23, 56, 14, 1)) << "the function's entry is selected";
    EXPECT_EQ(cells_text(back, 8, 1, 40), "Limits: min x = -3           max x =  3 ");
    EXPECT_EQ(run.program->form.entry, 2);
    EXPECT_EQ(run.program->settings.f_of_x, text);
  }
}

// Mended where it stands, the function is drawn; the colours were not stepped
// for the graph that was not drawn, so it takes the first curve's colour.
TEST(Slips, AMendedFunctionIsDrawnInTheColourItWouldHaveHad) {
  const MemoryRun run = run_session(kToRectangularFunction +
                                    "sin(x<esc>a<right><right><right><right><right><right>)<esc><snap plot>a");
  ASSERT_FALSE(run.result.ended_by_itself);
  EXPECT_EQ(run.program->settings.f_of_x, "sin(x)");
  EXPECT_EQ(cells_text(picture(run, "plot"), 23, 1, 14), "f(x) = sin(x) ");
  EXPECT_GT(count_pixels(picture(run, "plot"), 11), 300);
}

// The same on the 3-D form: the third surface function is selected there.
TEST(Slips, AnUnreadableSurfaceFunctionBringsThe3dFormBackAtItsEntry) {
  const MemoryRun run = run_session("ab<ret><ret><ret><down>cos u<down>sin u<down>sin(v))<esc>a<snap back>");
  ASSERT_FALSE(run.result.ended_by_itself);
  const Screen& back = picture(run, "back");
  EXPECT_EQ(run.program->form.entry, 3);
  EXPECT_EQ(cells_text(back, 5, 25, 7), "sin(v))");
  EXPECT_TRUE(testing::cells_colored(back, 5, 25, 7, 14, 1));
  EXPECT_EQ(cells_text(back, 3, 25, 5), "cos u");
}

// A script that ends at the message leaves it in the final picture.
TEST(Slips, AScriptEndingAtTheMessageShowsIt) {
  const MemoryRun run = run_session(kToRectangularFunction + "sin(x))<esc>");
  EXPECT_FALSE(run.result.ended_by_itself);
  EXPECT_EQ(cells_text(run.final_screen(), 2, 1, 25), "error in functionsin(x)) ");
}

// 64 characters typed into the 56 of a function field: the 57th and later
// are refused, the text stays as typed and the field flashes once for each.
// (Once each replaced the last character, so "...+sin(4*x)" became "...+sin(4*)".)
TEST(Slips, TypingPastTheEndOfAFullFieldIsRefused) {
  const std::string typed = "x" + [] { std::string t; for (int i = 0; i < 31; ++i) t += "+0"; return t; }() + "9";
  ASSERT_EQ(typed.size(), 64u);
  const std::string kept = typed.substr(0, 56);
  const MemoryRun run = run_session(kToRectangularFunction + typed + "<snap full><esc><snap plot>a");
  ASSERT_FALSE(run.result.ended_by_itself);
  EXPECT_EQ(run.program->settings.f_of_x, kept);
  const Screen& full = picture(run, "full");
  EXPECT_EQ(cells_text(full, 4, 23, 56), kept);
  EXPECT_EQ(full.flash.count, 8u) << "one flash for each refused key";
  EXPECT_EQ(full.flash.row, 4);
  EXPECT_EQ(full.flash.column, 23);
  EXPECT_EQ(full.flash.length, 56);
  EXPECT_EQ(cells_text(picture(run, "plot"), 23, 1, 7 + 56), "f(x) = " + kept);
  EXPECT_EQ(cells_text(run.final_screen(), 4, 23, 56), kept);
}

// In overwrite mode too, and on a number field; a field whose last cell is
// free (after Del there) takes the key.
TEST(Slips, KeysAtTheEndOfAFullFieldAreRefusedInEitherMode) {
  const std::string full_text = std::string(55, '1') + "x";
  const MemoryRun run = run_session(kToRectangularFunction + full_text + "<ins>y<snap overwrite><del>z<snap mended>" +
                                    "<down><down><down>-1.2345678" + "9<snap number><down>");
  ASSERT_FALSE(run.result.ended_by_itself);
  EXPECT_EQ(cells_text(picture(run, "overwrite"), 4, 23, 56), full_text);
  EXPECT_EQ(picture(run, "overwrite").flash.count, 1u);
  EXPECT_EQ(cells_text(picture(run, "mended"), 4, 23, 56), std::string(55, '1') + "z");
  EXPECT_EQ(picture(run, "mended").flash.count, 1u);
  EXPECT_EQ(cells_text(picture(run, "number"), 8, 17, 10), "-1.2345678");
  EXPECT_EQ(picture(run, "number").flash.count, 2u);
  EXPECT_EQ(picture(run, "number").flash.length, 10);
  EXPECT_EQ(run.program->settings.x_min, -1.2345678);
  EXPECT_EQ(run.program->settings.f_of_x, std::string(55, '1') + "z");
}

// A decimal comma, in a limit and in a function: 2,5 is 2.5 in both.
TEST(Slips, ADecimalCommaIsADecimalPoint) {
  const MemoryRun run =
      run_session(kToRectangularFunction + "2,5*x<down><down><down>-2,5<down>2,5<down>-7<down>7<esc><snap plot>a");
  ASSERT_FALSE(run.result.ended_by_itself);
  EXPECT_EQ(run.program->settings.f_of_x, "2.5*x");
  EXPECT_EQ(run.program->settings.x_min, -2.5);
  EXPECT_EQ(run.program->settings.x_max, 2.5);
  EXPECT_EQ(cells_text(picture(run, "plot"), 23, 1, 14), "f(x) = 2.5*x  ");
  EXPECT_EQ(cells_text(run.final_screen(), 8, 17, 4), "-2.5");
}

// Caps Lock or Shift: "Sin(X)" is read as sin(x), and "1E0" as 1.
TEST(Slips, CapitalLettersAreTakenAsLowerCase) {
  const MemoryRun run = run_session(kToRectangularFunction +
                                    "Sin(X)<down><down><down>-3<down>3<down>-1<down>1E0<esc><snap plot>a");
  ASSERT_FALSE(run.result.ended_by_itself);
  EXPECT_EQ(run.program->settings.f_of_x, "sin(x)");
  EXPECT_EQ(run.program->settings.y_max, 1);
  EXPECT_EQ(cells_text(picture(run, "plot"), 23, 1, 14), "f(x) = sin(x) ");
  EXPECT_GT(count_pixels(picture(run, "plot"), 11), 500);
}

// Five 2-D curves in new colours leave curve_color at 15; the torus after them
// once got 16, which the display draws as 0: black on black.
TEST(Slips, ASurfaceAfterFiveCurvesIsNotDrawnInTheBackground) {
  const MemoryRun run = run_session(
      kToRectangularFunction + "x<esc>a<esc>a<esc>a<esc>a<esc>a"
      "<ret><ret><down>(2+cos v)*cos u<down>(2+cos v)*sin u<down>sin v<down><down><down><down>"
      "<down><ret><down><down><down>-3<down>3<down>-3<down>3<down>-2<down>2"
      "<down>0<down>6.2832<down>0<down>6.2832<down><down><down>24<down>12<esc><snap torus>");
  ASSERT_FALSE(run.result.ended_by_itself);
  const Screen& torus = picture(run, "torus");
  EXPECT_EQ(run.program->settings.curve_color, 17);
  EXPECT_GT(count_pixels(torus, 1), 1000) << "the mesh in the next visible colour";
}

// Limits typed as 8.3 and 96.9 are labelled as typed, not 8.300000000000001.
TEST(Slips, LimitsAreLabelledWithTheDigitsTyped) {
  const MemoryRun run = run_session(
      "ab<ret><ret><ret><ret><down>sin x*cos y<down><down><down><down><down><ret>"
      "<down><down><down>-3<down>8.3<down>-3<down>96.9<down>-1<down>.3<esc><snap plot>");
  ASSERT_FALSE(run.result.ended_by_itself);
  const Screen& plot = picture(run, "plot");
  EXPECT_EQ(cells_text(plot, 22, 6, 9), "X = 8.3  ");
  EXPECT_EQ(cells_text(plot, 15, 54, 10), "Y = 96.9  ");
  EXPECT_EQ(cells_text(plot, 2, 22, 8), "Z = .3  ");
}

// int(cuberoot 3375) is 15, so the line stands half-way up a window from 14
// to 16 (row 160 of "ega"); with the library's cube root it was 14, the bottom edge.
TEST(Slips, CubeRootOfAnExactCubeIsExact) {
  const MemoryRun run = run_session(kToRectangularFunction +
                                    "int(cuberoot 3375)<down><down><down>0<down>1<down>14<down>16<esc><snap plot>");
  ASSERT_FALSE(run.result.ended_by_itself);
  const Screen& plot = picture(run, "plot");
  EXPECT_GT(count_pixels_in_row(plot, 160, 11), 600);
  EXPECT_EQ(count_pixels(plot, 11), count_pixels_in_row(plot, 160, 11));
}

// A limit too wide for its row runs on to the next one: x_max 1e10 once read
// "%1000000000", and a radius of 1e7 in "cga lo" "%1000000".
TEST(Slips, WideLimitsAreLabelledInFull) {
  const MemoryRun rectangular = run_session(kToRectangularFunction + "x<down><down><down><down>1e10<esc><snap plot>");
  ASSERT_FALSE(rectangular.result.ended_by_itself);
  const Screen& plot = picture(rectangular, "plot");
  EXPECT_EQ(cells_text(plot, 13, 70, 11), "%1000000000");
  EXPECT_EQ(cells_text(plot, 14, 1, 7), "0.0000 ");

  const MemoryRun polar = run_session("ab<ret><ret><down>1<down><down><ret><down>1e7<esc><snap plot>");
  ASSERT_FALSE(polar.result.ended_by_itself);
  const Screen& cga_lo = picture(polar, "plot");
  ASSERT_EQ(cga_lo.info.columns, 40);
  EXPECT_EQ(cells_text(cga_lo, 12, 33, 8), "%1000000");
  EXPECT_EQ(cells_text(cga_lo, 13, 1, 7), "0.0000 ");
}

}  // namespace
}  // namespace zylo
