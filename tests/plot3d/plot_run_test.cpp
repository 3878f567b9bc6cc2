// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "forms/dispatch_3d.hpp"
#include "forms/dispatch_2d.hpp"
#include "forms/dispatch_3d.hpp"
#include "forms/form_2d.hpp"
#include "forms/form_3d.hpp"
#include "plot3d/plot_run.hpp"
#include "plot3d/view_box.hpp"
#include "plot3d_support.hpp"
#include "screen/draw.hpp"

namespace zylo {
namespace {

using testing::RecordingKeys;

PlotSettings settings_3d(CoordKind kind, const char* display = "ega") {
  PlotSettings s;
  s.dimension = 3;
  s.coord_kind = kind;
  s.display_mode = testing::display_named(display);
  return s;
}

// A 3-D plot from the settings, answering both waits with a key.
struct PlotRun {
  ProgramContext ctx;
  RecordingKeys keys{std::vector<Key>(40, char_key('a'))};
  Stage stage = Stage::ended;
  PlotRun() { ctx.screen.host = &keys; }
  Stage run(const PlotSettings& s) { return stage = plot_3d_from_settings(ctx, s); }
  // Again with the settings as the last run left them.
  Stage again() { return stage = validate_3d(ctx); }
  const Screen& first_wait() const { return keys.at_wait.at(keys.at_wait.size() - 2); }
  const Screen& second_wait() const { return keys.at_wait.back(); }
};

std::string padded(const std::string& text, int width) {
  return text + std::string(width - text.size(), ' ');
}

TEST(PlotRun, CaptionsComeAfterTheFirstKey) {
  struct Row { CoordKind kind; const char* display; int columns; const char* row_23; };
  const Row rows[] = {
      {CoordKind::rectangular, "ega", 80, "z = x"},
      {CoordKind::parametric, "ega", 80, "x = u; y = u; z = u"},
      {CoordKind::parametric, "cga lo", 40, "x = u; y = u; z = u"},
      {CoordKind::rectangular, "cga hi", 80, "z = x"},
  };
  for (const Row& row : rows) {
    PlotRun run;
    EXPECT_EQ(run.run(settings_3d(row.kind, row.display)), Stage::form_3d_start) << row.display;
    ASSERT_EQ(run.keys.at_wait.size(), 2u);
    EXPECT_EQ(text_row(run.first_wait(), 23), std::string(row.columns, ' '));
    EXPECT_EQ(text_row(run.first_wait(), 24), std::string(row.columns, ' '));
    EXPECT_EQ(text_row(run.second_wait(), 23), padded(row.row_23, row.columns));
    EXPECT_EQ(text_row(run.second_wait(), 24), padded("x = t; y = t; z = t", row.columns));
    // The dispatch leaves the plot screen after the second key.
    EXPECT_EQ(run.ctx.screen.info.mode, 0) << row.display;
  }
}

TEST(PlotRun, CaptionsOnlyForWhatWasDrawn) {
  PlotRun run;
  PlotSettings s = settings_3d(CoordKind::rectangular);
  s.draw_surface = false;
  s.f_of_t = "sin t";
  run.run(s);
  EXPECT_EQ(text_row(run.second_wait(), 23), std::string(80, ' '));
  EXPECT_EQ(text_row(run.second_wait(), 24), padded("x = sin t; y = t; z = t", 80));
}

TEST(PlotRun, PictureIsSavedInTwoBandsBeforeTheCaptions) {
  struct Row { const char* display; int width, bottom_height; };
  for (Row row : {Row{"ega", 481, 175}, Row{"cga hi", 481, 25}, Row{"cga lo", 241, 25}}) {
    PlotRun run;
    run.run(settings_3d(CoordKind::rectangular, row.display));
    const SavedPicture& picture = run.ctx.saved_picture;
    EXPECT_EQ(picture.top.width, row.width) << row.display;
    EXPECT_EQ(picture.top.height, 175) << row.display;
    EXPECT_EQ(picture.bottom.width, row.width) << row.display;
    EXPECT_EQ(picture.bottom.height, row.bottom_height) << row.display;
    EXPECT_EQ(picture.bottom_row, 175);
    // The bands hold the screen of the first wait, without the captions.
    const Screen& shown = run.first_wait();
    bool same = true;
    for (int y = 0; y < picture.bottom.height; ++y)
      for (int x = 0; x < row.width; ++x)
        same = same && picture.bottom.pixels[y * row.width + x] == pixel_at(shown, x, 175 + y);
    EXPECT_TRUE(same) << row.display;
  }
}

TEST(PlotRun, FrontEdgesAreDrawnAgainOverTheGraph) {
  // The front row of z = x lies on the top edge at x_max (edge 7, P6 to P1).
  PlotRun run;
  run.run(settings_3d(CoordKind::rectangular));
  EXPECT_EQ(pixel_at(run.first_wait(), 160, 116), 8);
  // Its back row lies on the hidden edge at x_min (edge 11, P8 to P4), which
  // is not drawn again and stays covered by the underside.
  EXPECT_EQ(pixel_at(run.first_wait(), 400, 232), 10);
}

TEST(PlotRun, DrawingOverTheOldGraph) {
  PlotRun run;
  PlotSettings s = settings_3d(CoordKind::rectangular);
  s.f_of_x = "x*y";
  s.draw_curve = false;
  run.run(s);
  const Screen old_graph = run.first_wait();
  // The second graph: only a curve, other limits, over the old picture.
  s = run.ctx.settings;
  s.graph_mode = GraphMode::over_old;
  s.draw_surface = false;
  s.draw_curve = true;
  s.g_of_t = "1-t";
  s.z_max = 5;
  run.run(s);
  const Screen& both = run.first_wait();
  int kept = 0, curve = 0, changed = 0;
  for (int y = 0; y < 350; ++y)
    for (int x = 0; x <= 480; ++x) {
      const int before = pixel_at(old_graph, x, y), now = pixel_at(both, x, y);
      if (now == before) kept += before != 0;
      else if (now == 15) ++curve;
      else if (now != 8) ++changed;  // front edges are drawn again
    }
  EXPECT_GT(kept, 2000);
  EXPECT_GT(curve, 100);
  EXPECT_EQ(changed, 0);
  // The old labels came back as pixels: the top label still says z_max = 1.
  for (int y = 14; y < 28; ++y)
    for (int x = 168; x < 216; ++x) ASSERT_EQ(pixel_at(both, x, y), pixel_at(old_graph, x, y));
}

TEST(PlotRun, OldPictureOfAnotherKindOrModeOrNoneGoesOnWithoutHarm) {
  struct Row { const char* name; int saved_mode; int bottom_row; int width; bool box_expected; };
  const Row rows[] = {
      {"nothing saved", -1, 160, 0, true},
      {"2-D picture", 9, 160, 640, false},
      {"cga lo picture", 1, 175, 241, true},
  };
  for (const Row& row : rows) {
    PlotRun run;
    if (row.saved_mode >= 0) {
      Screen other;
      set_screen_mode(other, row.saved_mode);
      draw_line(other, 0, 0, 639, 349, 1);
      save_region(other, 0, 0, row.width - 1, row.bottom_row - 1, run.ctx.saved_picture.top);
      save_region(other, 0, row.bottom_row, row.width - 1, 349, run.ctx.saved_picture.bottom);
      run.ctx.saved_picture.bottom_row = row.bottom_row;
    }
    PlotSettings s = settings_3d(CoordKind::parametric);
    s.graph_mode = GraphMode::over_old;
    const PlotSettings before = s;
    EXPECT_EQ(run.run(s), Stage::form_3d_start) << row.name;
    EXPECT_EQ(run.ctx.settings.f_of_uv, before.f_of_uv);
    EXPECT_EQ(run.ctx.settings.x_max, before.x_max);
    // The hidden vertical edge is drawn only with a fresh box.
    EXPECT_EQ(pixel_at(run.first_wait(), 160, 180) == 8, row.box_expected) << row.name;
  }
}

TEST(PlotRun, CurveTextsOfARectangularGraphWithoutCurveAreNotTranslated) {
  PlotRun run;
  PlotSettings s = settings_3d(CoordKind::rectangular);
  s.draw_curve = false;
  s.f_of_t = "()";
  s.g_of_t = "";
  EXPECT_EQ(run.run(s), Stage::form_3d_start);
}

TEST(PlotRun, UnreadableTextIsReportedBeforeAnythingIsDrawn) {
  PlotRun run;
  PlotSettings s = settings_3d(CoordKind::parametric);
  s.h_of_t = "sin(t))";
  EXPECT_EQ(run.run(s), Stage::form_3d_after_error);
  ASSERT_EQ(run.keys.at_wait.size(), 1u) << "one wait, for the message";
  const Screen& shown = run.keys.at_wait[0];
  EXPECT_EQ(pixel_at(shown, 160, 180), 0);  // no box
  EXPECT_EQ(text_row(shown, 1).substr(0, 29), "Wait while I think...........");
  EXPECT_EQ(text_row(shown, 2).substr(0, 25), "error in functionsin(t)) ");
}

TEST(PlotRun, TheRunIsDrawnInTheColoursChosenForIt) {
  PlotRun run;
  run.run(settings_3d(CoordKind::parametric));  // first plot, new colour: 11 and 14
  PlotRun rect;
  PlotSettings s = settings_3d(CoordKind::rectangular);
  s.f_of_x = "0.5";
  rect.run(s);
  EXPECT_GT(testing::pixels_of_color(run.first_wait(), 14), 50);
  EXPECT_GT(testing::pixels_of_color(run.first_wait(), 11), 0);  // the mesh, mostly under the curve
  EXPECT_GT(testing::pixels_of_color(rect.first_wait(), 11), 1000);
  EXPECT_GT(testing::pixels_of_color(rect.first_wait(), 15), 50);
  EXPECT_EQ(rect.ctx.settings.second_color, 11);
}

struct ColorSequence {
  const char* display;
  const char* color_mode;
  float start_curve, start_second;
  std::vector<std::pair<float, float>> surface_and_curve;  // one pair per plot
};

TEST(ParametricColors, SequencesForSameAndNewInEachDisplay) {
  const ColorSequence sequences[] = {
      {"ega", "new ", 10, 15, {{11, 14}, {12, 15}, {13, 14}, {10, 15}, {11, 14}}},
      {"ega", "same", 10, 15, {{11, 15}, {11, 15}, {11, 15}}},
      {"cga hi", "new ", 10, 15, {{1, 1}, {1, 1}, {1, 1}}},
      {"cga hi", "same", 10, 15, {{1, 1}, {1, 1}}},
      {"cga lo", "new ", 10, 15, {{2, 1}, {2, 1}, {2, 1}}},
      {"cga lo", "same", 10, 15, {{2, 1}, {2, 1}}},
      // Left at 15 by 2-D plots: not wrapped, grows with every new colour,
      // passing over 16, which would be drawn in the background's attribute 0.
      {"ega", "new ", 15, 15, {{17, 14}, {18, 15}, {19, 14}}},
      // Left at 10 by a hidden-line surface: 29 - 10, not reset.
      {"ega", "new ", 12, 10, {{13, 19}, {10, 10}}},
  };
  for (const ColorSequence& seq : sequences) {
    PlotSettings s = settings_3d(CoordKind::parametric, seq.display);
    s.color_mode = std::string(seq.color_mode) == "same" ? ColorMode::same : ColorMode::new_color;
    s.curve_color = seq.start_curve;
    s.second_color = seq.start_second;
    PlotRun run;
    run.run(s);
    for (size_t plot = 0; plot < seq.surface_and_curve.size(); ++plot) {
      if (plot > 0) run.again();
      EXPECT_EQ(run.ctx.settings.curve_color, seq.surface_and_curve[plot].first)
          << seq.display << " '" << seq.color_mode << "' plot " << plot + 1;
      EXPECT_EQ(run.ctx.settings.second_color, seq.surface_and_curve[plot].second)
          << seq.display << " '" << seq.color_mode << "' plot " << plot + 1;
    }
  }
}

TEST(ParametricColors, EachStepInTurn) {
  struct Row { DisplayKind display; float curve, second, curve_after, second_after; };
  const Row rows[] = {
      {DisplayKind::ega, 9, 14, 11, 15},    // step 3, then step 4
      {DisplayKind::ega, 13, 14, 10, 14},   // step 5 wraps 14 to 10
      {DisplayKind::ega, 14, 18, 15, 18},   // 15 is not wrapped; 18 not reset
      {DisplayKind::ega, 15, 16, 17, 17},   // 16 would be the background: on to 17
      {DisplayKind::cga_hi, 12, 14, 1, 1},
      {DisplayKind::cga_lo, 12, 14, 2, 1},
  };
  for (const Row& row : rows) {
    PlotSettings s;
    s.curve_color = row.curve;
    s.second_color = row.second;
    for (const DisplayMode& display : kDisplayModes)
      if (display.kind == row.display) choose_parametric_colors(s, display);
    EXPECT_EQ(s.curve_color, row.curve_after) << row.curve;
    EXPECT_EQ(s.second_color, row.second_after) << row.curve;
  }
}

}  // namespace
}  // namespace zylo
