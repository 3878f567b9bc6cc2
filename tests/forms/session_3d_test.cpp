// SPDX-License-Identifier: MIT
// Whole sessions on the 3-D form: set up, ESC, the graph, its captions after
// the first key, and the form again with its coordinate-system entry selected.
#include <gtest/gtest.h>

#include "hosts/snap/script_run.hpp"
#include "tests/forms/form_run.hpp"

namespace zylo {
namespace {

using testing::cells_colored;
using testing::cells_text;
using testing::picture;
using testing::run_session;

int lit_pixels(const Screen& s) {
  int n = 0;
  for (std::uint8_t p : s.framebuffer) n += p != 0;
  return n;
}

std::string padded(const std::string& text, int width = 80) { return text + std::string(width - text.size(), ' '); }

// A saddle z = x*x-y*y over -1..1 with the default space curve.
TEST(Session3d, RectangularSurfacePlotCaptionsAndBackToTheForm) {
  const MemoryRun run = run_session(
      "<ret><ret>"
      "<ret><ret><ret><ret>"                          // the 3-D rectangular form, entry 30
      "<down>x*x-y*y<down><down><down><down><down><down><down><down>"  // entry 11
      "-1<down>1<down>-1<down>1<down>-1<down>1<esc>"
      "<snap plot>a<snap captions>a<snap form>");
  ASSERT_FALSE(run.result.ended_by_itself);

  const Screen& plot = picture(run, "plot");
  EXPECT_EQ(plot.info.mode, 9);
  EXPECT_GT(lit_pixels(plot), 2000);
  EXPECT_EQ(text_row(plot, 23), padded(""));
  EXPECT_EQ(text_row(plot, 24), padded(""));

  // The first key writes the captions over the same graph.
  const Screen& captions = picture(run, "captions");
  EXPECT_EQ(text_row(captions, 23), padded("z = x*x-y*y"));
  EXPECT_EQ(text_row(captions, 24), padded("x = t; y = t; z = t"));
  EXPECT_GE(lit_pixels(captions), lit_pixels(plot));

  // The second key: the form start, entry 30 selected, every value as typed.
  const Screen& form = picture(run, "form");
  EXPECT_EQ(form.info.mode, 0);
  EXPECT_EQ(run.program->form.entry, 30);
  EXPECT_EQ(cells_text(form, 1, 37, 25), "3-dimensional rectangular");
  EXPECT_TRUE(cells_colored(form, 1, 51, 11, 14, 1));
  EXPECT_TRUE(cells_colored(form, 3, 1, 80, 11, 4));
  EXPECT_EQ(cells_text(form, 3, 1, 32), "Surface    z = f(x,y) = x*x-y*y ");
  EXPECT_EQ(cells_text(form, 11, 1, 40), "Limits: min x = -1           max x =  1 ");
  EXPECT_EQ(cells_text(form, 12, 1, 40), "        min y = -1           max y =  1 ");
  EXPECT_EQ(cells_text(form, 13, 1, 40), "        min z = -1           max z =  1 ");
  EXPECT_EQ(cells_text(form, 24, 1, 49), "(Drawing over old graph is not recommended here.)");
  EXPECT_EQ(run.program->settings.f_of_x, "x*x-y*y");

  // The down key from the coordinate-system entry selects entry 1 again.
  const MemoryRun more = run_session(
      "<ret><ret><ret><ret><ret><ret><esc>aa<down>");
  EXPECT_EQ(more.program->form.entry, 1);
  EXPECT_TRUE(cells_colored(more.final_screen(), 3, 25, 56, 14, 1));
}

// A parametric surface in "cga hi": back in text mode after the second key.
TEST(Session3d, ParametricSurfaceInCgaHi) {
  const MemoryRun run = run_session(
      "<ret><ret><ret><ret><ret>"
      "<down>u<down>v<down>u*v<down><down><down><down><down><down><down><ret><ret><esc>"
      "<snap plot>a<snap captions>a");
  ASSERT_FALSE(run.result.ended_by_itself);
  EXPECT_EQ(picture(run, "plot").info.mode, 2);
  EXPECT_GT(lit_pixels(picture(run, "plot")), 1000);
  EXPECT_EQ(text_row(picture(run, "captions"), 23), padded("x = u; y = v; z = u*v"));
  const Screen& form = run.final_screen();
  EXPECT_EQ(form.info.mode, 0);
  EXPECT_EQ(cells_text(form, 12, 65, 11), "cga hi mode");
  EXPECT_EQ(run.program->form.entry, 30);
  EXPECT_EQ(cells_text(form, 5, 1, 30), "Draw? yes  z = h(u,v) = u*v   ");
}

// A failed check draws the form again with the entry selected and nothing else
// changed; the rectangular surface refuses a maximum below its minimum.
TEST(Session3d, FailedCheckSelectsTheEntry) {
  const testing::ProgramRun run = testing::run_program_script(
      "<ret><ret><ret><ret><down><down><down><down><down><down><down><down><down><down>-1<esc>");
  EXPECT_EQ(run.settings().x_max, -1);
  EXPECT_EQ(run.form().entry, 11);
  EXPECT_EQ(run.screen().info.mode, 0);
  EXPECT_EQ(cells_text(run.screen(), 11, 30, 10), "max x = -1");
  EXPECT_TRUE(cells_colored(run.screen(), 11, 17, 10, 14, 1));
  EXPECT_TRUE(cells_colored(run.screen(), 1, 51, 11, 11, 4));
  EXPECT_EQ(cells_text(run.screen(), 1, 51, 11), "rectangular");
}

// "no " to both "Draw?" questions: ESC goes back to the welcome screen, and
// after the help screen the 2-D form has the defaults.
TEST(Session3d, NothingToDrawRestarts) {
  const testing::ProgramRun run = testing::run_program_script(
      "<ret><ret><ret><down><down><down><down><ret><down><down><down><down><ret><esc><ret><ret>");
  const testing::Wait& welcome = run.waits[run.waits.size() - 3];
  EXPECT_EQ(cells_text(welcome.screen, 19, 1, 27), "Hit any key to continue... ");
  EXPECT_EQ(run.settings().draw_surface, true);
  EXPECT_EQ(run.settings().draw_curve, true);
  EXPECT_EQ(cells_text(run.screen(), 1, 51, 11), "parametric ");
  EXPECT_EQ(run.settings().dimension, 2);
  EXPECT_EQ(run.settings().coord_kind, CoordKind::parametric);
}

}  // namespace
}  // namespace zylo
