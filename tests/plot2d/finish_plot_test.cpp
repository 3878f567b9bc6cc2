// SPDX-License-Identifier: MIT
// The end of a plot: saved bands, caption, key, text mode.
#include <cctype>

#include "forms/choices.hpp"
#include "plot2d_support.hpp"

namespace zylo::testing {
namespace {

// Checks the end of a plot: finish_plot saves the picture as two bands, writes the caption on row
// 23 and takes a key. The main test runs it for three displays and three coordinate kinds, after
// preparing the plot screen. What was on display is read from the host's snapshot, so the host has
// to be attached before the call. The other tests check that the caption stays out of the saved
// bands and that an extended key also ends the plot.
struct FinishCase {
  DisplayCase display;
  CoordKind kind;
  int bottom_band_last_row;
  const char* caption;
};

// f_of_x "sin x", f_of_t "cos t", g_of_t "sin t".
constexpr FinishCase kFinishCases[] = {
    {kDisplayCases[0], CoordKind::rectangular, 349, "f(x) = sin x "},
    {kDisplayCases[0], CoordKind::polar, 320, "f(x) = cos t "},
    {kDisplayCases[0], CoordKind::parametric, 320, "x = cos t; y = sin t"},
    {kDisplayCases[1], CoordKind::rectangular, 199, "f(x) = sin x "},
    {kDisplayCases[1], CoordKind::polar, 199, "f(x) = cos t "},
    {kDisplayCases[1], CoordKind::parametric, 180, "x = cos t; y = sin t"},
    {kDisplayCases[2], CoordKind::rectangular, 199, "f(x) = sin x "},
    {kDisplayCases[2], CoordKind::polar, 199, "f(x) = cos t "},
    {kDisplayCases[2], CoordKind::parametric, 180, "x = cos t; y = sin t"},
};

class FinishPlotTest : public ::testing::TestWithParam<FinishCase> {};

TEST_P(FinishPlotTest, SavesTwoBandsWritesTheCaptionAndWaitsForAKey) {
  const FinishCase& c = GetParam();
  auto ctx = plot_context(c.display, c.kind);
  ctx->settings.f_of_x = "sin x";
  ctx->settings.f_of_t = "cos t";
  ctx->settings.g_of_t = "sin t";
  prepare_plot_screen(plot_parts(*ctx));
  SnapshotHost host;
  ctx->screen.host = &host;
  finish_plot(plot_parts(*ctx), c.kind);

  const SavedPicture& picture = ctx->saved_picture;
  EXPECT_EQ(picture.top.width, c.display.width);
  EXPECT_EQ(picture.top.height, 160);
  EXPECT_EQ(picture.bottom.width, c.display.width);
  // The top band covers rows 0 to 159 and the bottom one starts at 160, both ends included: a last
  // row of 349 gives 190 rows, and 180 gives 21.
  EXPECT_EQ(picture.bottom.height, c.bottom_band_last_row - 160 + 1);
  EXPECT_EQ(picture.bottom_row, 160);
  EXPECT_EQ(picture.top.mode, c.display.screen_mode);

  // ASSERT, because the next line dereferences the snapshot.
  ASSERT_TRUE(host.snapshot);
  const Screen& shown = *host.snapshot;
  const std::string caption = c.caption;
  EXPECT_EQ(cells(shown, 23, 1, static_cast<int>(caption.size())), caption);
  // Screen mode 9 shows the caption in color 15, the other modes in the display's axis color.
  EXPECT_EQ(cell_at(shown, 23, 1).fg, c.display.screen_mode == 9 ? 15 : c.display.axis_color);
  EXPECT_EQ(shown.cursor_row, 24) << "the caption's line is ended";

  EXPECT_EQ(ctx->screen.info.mode, c.display.screen_mode) << "the dispatch leaves the plot screen";
  EXPECT_TRUE(ctx->screen.keys.empty()) << "the key was taken";
}

std::string finish_case_name(const ::testing::TestParamInfo<FinishCase>& info) {
  // The kind is used as an index, so the choice texts must stay in the order of CoordKind.
  std::string name = std::string(display_mode_of(info.param.display.display_mode).name) + "_" + kCoordKindChoice.texts[static_cast<int>(info.param.kind)];
  std::string clean;
  // googletest accepts only letters, digits and underscores in test names. The cast keeps negative
  // char values away from isalnum, where they are undefined.
  for (char ch : name)
    if (std::isalnum(static_cast<unsigned char>(ch)) || ch == '_') clean += ch;
  return clean;
}

INSTANTIATE_TEST_SUITE_P(KindsAndModes, FinishPlotTest, ::testing::ValuesIn(kFinishCases), finish_case_name);

TEST(FinishPlot, CaptionIsNotPartOfTheSavedPicture) {
  auto ctx = plot_context(kDisplayCases[0], CoordKind::rectangular);
  SnapshotHost host;
  ctx->screen.host = &host;
  finish_plot(plot_parts(*ctx), CoordKind::rectangular);
  const Screen& shown = *host.snapshot;
  // Row 23 of an "ega" screen is pixel rows 308 to 321, inside the bottom band.
  const int caption_pixels = count_color(shown, 15, 0, 308, 55, 321);
  // First proves that the caption is visible in this area; without that, finding none in the saved
  // band would mean nothing.
  EXPECT_GT(caption_pixels, 10);
  const PixelBuffer& bottom = ctx->saved_picture.bottom;
  int saved = 0;
  // Band rows count from screen row 160, so screen rows 308 to 321 are band rows 148 to 161.
  // Pixels are stored row by row.
  for (int y = 308 - 160; y <= 321 - 160; ++y)
    for (int x = 0; x < 56; ++x) saved += bottom.pixels[static_cast<size_t>(y) * bottom.width + x] == 15;
  EXPECT_EQ(saved, 0);
}

TEST(FinishPlot, AnExtendedKeyEndsThePlotToo) {
  auto ctx = plot_context(kDisplayCases[2], CoordKind::polar);
  // The key is queued before the call, so this test needs no host.
  ctx->screen.keys.push_back(Key::up);
  finish_plot(plot_parts(*ctx), CoordKind::polar);
  EXPECT_TRUE(ctx->screen.keys.empty());
}

}  // namespace
}  // namespace zylo::testing
