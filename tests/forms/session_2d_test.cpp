// SPDX-License-Identifier: MIT
// Whole sessions on the 2-D form: set up, ESC, plot, a key, the form again.
#include <gtest/gtest.h>

#include "hosts/snap/script_run.hpp"
#include "tests/forms/form_run.hpp"

namespace zylo {
namespace {

using testing::cells_colored;
using testing::cells_text;
using testing::count_pixels;
using testing::picture;
using testing::run_session;

// sin x from -3 to 3 on a rectangular graph, then cos x drawn over it.
TEST(Session2d, RectangularPlotBackToTheFormAndOverTheOldGraph) {
  const MemoryRun run = run_session(
      "<ret><ret>"
      "<ret><down>sin x<down><down><down>-3<down>3<down>-1<down>1<esc><snap first>"
      "a<snap form>"
      "<up><up><up><up><ret><down><down><down><down><down>cos x<esc><snap second>"
      "a");
  ASSERT_FALSE(run.result.ended_by_itself);

  const Screen& first = picture(run, "first");
  EXPECT_EQ(first.info.mode, 9);
  EXPECT_EQ(cells_text(first, 23, 1, 12), "f(x) = sin x");
  const int first_curve = count_pixels(first, 11);
  EXPECT_GT(first_curve, 500);

  // The form start: entry 1 selected, every value as it was typed.
  const Screen& form = picture(run, "form");
  EXPECT_EQ(form.info.mode, 0);
  EXPECT_EQ(cells_text(form, 1, 51, 11), "rectangular");
  EXPECT_TRUE(cells_colored(form, 1, 51, 11, 14, 1));
  EXPECT_EQ(cells_text(form, 4, 1, 27), " function: y = f(x) = sin x");
  EXPECT_EQ(cells_text(form, 8, 1, 40), "Limits: min x = -3           max x =  3 ");
  EXPECT_EQ(cells_text(form, 9, 1, 40), "        min y = -1           max y =  1 ");
  EXPECT_EQ(cells_text(form, 12, 1, 33), "Plot every nth pixel for n =  10 ");
  EXPECT_TRUE(cells_colored(form, 4, 1, 80, 11, 4));

  // Over the old graph: the sine stays, the cosine comes in the next colour.
  const Screen& second = picture(run, "second");
  EXPECT_TRUE(run.program->request.over_old_graph);
  EXPECT_EQ(cells_text(second, 23, 1, 12), "f(x) = cos x");
  int kept = 0;
  for (size_t i = 0; i < first.framebuffer.size(); ++i)
    kept += first.framebuffer[i] == 11 && second.framebuffer[i] == 11;
  EXPECT_GT(kept, first_curve * 9 / 10);
  EXPECT_GT(count_pixels(second, 12), 500);

  const PlotSettings& p = run.program->settings;
  EXPECT_EQ(p.f_of_x, "cos x");
  EXPECT_EQ(p.graph_mode, GraphMode::over_old);
  EXPECT_EQ(p.x_min, -3);
  EXPECT_EQ(p.x_max, 3);
  EXPECT_EQ(run.final_screen().info.mode, 0);
  EXPECT_EQ(cells_text(run.final_screen(), 21, 30, 3), "old");
}

// The other two kinds, each drawn and back to its form.
TEST(Session2d, PolarAndParametricPlots) {
  const MemoryRun polar = run_session("<ret><ret><ret><ret><down>1+cos t<esc><snap plot>a");
  ASSERT_FALSE(polar.result.ended_by_itself);
  EXPECT_EQ(picture(polar, "plot").info.mode, 9);
  EXPECT_GT(count_pixels(picture(polar, "plot"), 11), 200);
  EXPECT_EQ(cells_text(polar.final_screen(), 4, 1, 29), " function: r = f(t) = 1+cos t");

  const MemoryRun parametric = run_session(
      "<ret><ret><down>cos(6.2832*t)<down>sin(6.2832*t)<down><down><down>-1<down><down>-1<esc><snap plot>a");
  ASSERT_FALSE(parametric.result.ended_by_itself);
  EXPECT_GT(count_pixels(picture(parametric, "plot"), 11), 200);
  EXPECT_EQ(cells_text(parametric.final_screen(), 3, 23, 13), "cos(6.2832*t)");
  EXPECT_EQ(parametric.program->settings.y_min, -1);
}

// ESC inside the editor stores the field and runs the checks at once: equal
// x limits select entry 6 on the redrawn form.
TEST(Session2d, EscFromTheEditorStoresAndChecks) {
  const testing::ProgramRun run = testing::run_program_script("<down><down><down><down><down><down>0<esc>");
  EXPECT_EQ(run.settings().x_max, 0);
  EXPECT_EQ(run.form().entry, 6);
  EXPECT_EQ(run.screen().info.mode, 0);
  EXPECT_EQ(cells_text(run.screen(), 8, 30, 10), "max x =  0");
  EXPECT_TRUE(cells_colored(run.screen(), 8, 17, 10, 14, 1));
}

// A function emptied with ^T goes to the translator as one space and plots.
TEST(Session2d, EmptiedFunctionStillPlots) {
  const MemoryRun run = run_session("<ret><ret><ret><down><right><^t><esc><snap plot>a");
  ASSERT_FALSE(run.result.ended_by_itself);
  EXPECT_EQ(run.program->settings.f_of_x, "");
  EXPECT_EQ(picture(run, "plot").info.mode, 9);
  EXPECT_EQ(run.final_screen().info.mode, 0);
  EXPECT_EQ(cells_text(run.final_screen(), 4, 1, 23), " function: y = f(x) =  ");
}

}  // namespace
}  // namespace zylo
