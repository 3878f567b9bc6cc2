// SPDX-License-Identifier: MIT
// The record of drawn shapes beside the framebuffer: what it keeps, what it
// carries through save_region and restore_region, and where it gives up.
#include "screen/draw_record.hpp"

#include <gtest/gtest.h>

#include "screen/draw.hpp"
#include "screen/screen.hpp"

namespace zylo {
namespace {

Screen ega() {
  Screen s;
  set_screen_mode(s, 9, 1);
  return s;
}

TEST(DrawRecord, JoinedLinesOfOneColourAreOnePolyline) {
  Screen s = ega();
  draw_line(s, 10, 10, 20, 10, 14);
  draw_line(s, 20, 10, 20.2, 10.1, 14);  // within the pixel: the point itself is kept
  draw_line(s, 20, 10, 30, 40, 14);      // from the same pixel: it goes on
  draw_line(s, 30, 40, 50, 40, 12);      // another colour starts another shape
  draw_line(s, 5000, 5000, 6000, 6000, 14);  // nothing of it shows
  ASSERT_EQ(s.record.shapes.size(), 2u);
  EXPECT_EQ(s.record.shapes[0].kind, ShapeKind::polyline);
  EXPECT_EQ(s.record.shapes[0].count, 4u);
  EXPECT_EQ(s.record.vertices[2], (RecordVertex{20.2f, 10.1f}));
  EXPECT_EQ(s.record.vertices[3], (RecordVertex{30, 40}));
  EXPECT_EQ(s.record.shapes[1].color, 12);
}

TEST(DrawRecord, ACurveDrawnBackFromEachSampleIsOnePolylineRunningBackward) {
  Screen s = ega();
  draw_line(s, 10, 0, 0, 0, 14);   // each line from the new sample to the one before
  draw_line(s, 20, 7, 10, 0, 14);
  draw_line(s, 30, 3, 20, 7, 14);
  draw_line(s, 31, 3, 30, 3, 12);  // another colour: another shape
  ASSERT_EQ(s.record.shapes.size(), 2u);
  const RecordedShape& curve = s.record.shapes[0];
  EXPECT_TRUE(curve.backward);
  ASSERT_EQ(curve.count, 4u);
  EXPECT_EQ(s.record.vertices[curve.first], (RecordVertex{0, 0}));
  EXPECT_EQ(s.record.vertices[curve.first + 3], (RecordVertex{30, 3}));
  EXPECT_FALSE(s.record.shapes[1].backward);
}

TEST(DrawRecord, ShapesKeepTheirKindsAndClearingForgetsThem) {
  Screen s = ega();
  draw_point(s, 3.4, 4.6, 17);  // colours are masked as the pixels are
  draw_point(s, 4, 6, 1);       // next to it: the same curve
  draw_point(s, 4, 6, 1);       // the same pixel: nothing new
  draw_circle(s, 100, 100, 30, 9, 0.8);
  draw_circle(s, 200, 100, 0.2, 9, 1);  // a circle smaller than a pixel is a point
  locate(s, 2, 3);
  print_text(s, "A");
  ASSERT_EQ(s.record.shapes.size(), 4u);
  EXPECT_EQ(s.record.shapes[0].kind, ShapeKind::polyline);
  EXPECT_EQ(s.record.shapes[0].color, 1);
  ASSERT_EQ(s.record.shapes[0].count, 2u);
  EXPECT_EQ(s.record.vertices[0], (RecordVertex{3.4f, 4.6f})) << "where it was drawn, not its pixel";
  EXPECT_EQ(s.record.vertices[1], (RecordVertex{4, 6}));
  EXPECT_EQ(s.record.shapes[1].kind, ShapeKind::circle);
  EXPECT_DOUBLE_EQ(s.record.shapes[1].ry, 24);
  EXPECT_EQ(s.record.shapes[2].count, 1u);
  const RecordedShape& glyph = s.record.shapes[3];
  EXPECT_EQ(glyph.kind, ShapeKind::glyph);
  EXPECT_EQ(glyph.glyph, 'A');
  EXPECT_EQ(glyph.x, 16);
  EXPECT_EQ(glyph.y, 14);
  EXPECT_EQ(glyph.ry, 14);
  clear_screen(s);
  EXPECT_TRUE(s.record.shapes.empty());
  draw_point(s, 1, 1, 1);
  set_screen_mode(s, 2);
  EXPECT_TRUE(s.record.shapes.empty());
}

TEST(DrawRecord, SavedAndRestoredWithTheirPicture) {
  Screen s = ega();
  draw_line(s, 0, 10, 600, 10, 14);     // crosses the saved area
  draw_line(s, 0, 300, 600, 300, 13);   // below it: not kept
  PixelBuffer band;
  save_region(s, 100, 0, 399, 99, band);
  ASSERT_EQ(band.record.shapes.size(), 1u);
  EXPECT_EQ(band.record.vertices[band.record.shapes[0].first], (RecordVertex{-100, 10}));
  EXPECT_EQ(band.record.clips[band.record.shapes[0].clip - 1], (RecordRect{0, 0, 300, 100}));

  clear_screen(s);
  draw_line(s, 0, 50, 600, 50, 12);     // what the restored picture covers
  restore_region(s, 0, 200, band);
  ASSERT_EQ(s.record.shapes.size(), 3u);
  const RecordedShape& cover = s.record.shapes[1];
  EXPECT_EQ(cover.kind, ShapeKind::cover);
  EXPECT_EQ((RecordRect{int(cover.x), int(cover.y), int(cover.rx), int(cover.ry)}), (RecordRect{0, 200, 300, 100}));
  const RecordedShape& line = s.record.shapes[2];
  EXPECT_EQ(s.record.vertices[line.first], (RecordVertex{-100, 210}));
  EXPECT_EQ(s.record.clips[line.clip - 1], (RecordRect{0, 200, 300, 100}));
  EXPECT_EQ(pixel_at(s, 150, 210), 14);
}

TEST(DrawRecord, ARestoredPictureFromAnotherModeTakesThisModesColours) {
  Screen s = ega();
  draw_line(s, 0, 10, 100, 10, 14);
  PixelBuffer band;
  save_region(s, 0, 0, 199, 99, band);
  set_screen_mode(s, 1);
  restore_region(s, 0, 0, band);
  EXPECT_EQ(s.record.shapes.back().color, 14 & 3);
}

TEST(DrawRecord, PastItsBudgetTheFramebufferIsTheRecord) {
  Screen s = ega();
  // Lines that never join: one shape each.
  const size_t shapes = kDrawRecordBudgetBytes / sizeof(RecordedShape) + 10;
  for (size_t i = 0; i < shapes; ++i) draw_line(s, double(i % 600), 0, double(i % 600), 300, 1 + int(i % 2) * 2);
  EXPECT_TRUE(s.record.lost);
  EXPECT_TRUE(s.record.shapes.empty());
  EXPECT_EQ(s.record.shapes.capacity(), 0u);  // the memory is given back
  PixelBuffer band;
  save_region(s, 0, 0, 639, 159, band);
  clear_screen(s);
  EXPECT_FALSE(s.record.lost);
  restore_region(s, 0, 0, band);
  EXPECT_TRUE(s.record.lost);  // the restored picture has no shapes to give
}

TEST(DrawRecord, StoppedRecordingStaysStoppedThroughClearsAndModes) {
  Screen s = ega();
  draw_line(s, 0, 10, 100, 10, 14);
  stop_recording(s.record);
  EXPECT_TRUE(s.record.shapes.empty());
  for (int mode : {9, 2, 1}) {
    set_screen_mode(s, mode, 1);
    clear_screen(s);
    draw_line(s, 0, 10, 100, 10, 3);
    print_text(s, "A");
    EXPECT_TRUE(s.record.lost) << mode;
    EXPECT_TRUE(s.record.shapes.empty()) << mode;
  }
}

TEST(DrawRecord, TextScrollingInAGraphicsModeLosesTheRecord) {
  Screen s = ega();
  draw_line(s, 0, 10, 100, 10, 14);
  locate(s, 25, 1);
  print_text(s, "x", LineEnd::end);
  EXPECT_TRUE(s.record.lost);
}

// The plots a print's legend lists: in drawing order, with the colours they
// drew in, kept apart from the frame even in the frame's colour, listed once
// when both bands of a saved picture bring them back, and kept when the
// shapes are lost.
TEST(DrawRecord, PlotsAreListedInOrderAndComeBackOnceWithARestoredPicture) {
  Screen s = ega();
  draw_line(s, 0, 160, 639, 160, 1);
  begin_recorded_plot(s.record, "f(x) = sin x ");
  draw_line(s, 639, 160, 600, 300, 1);  // goes on from the frame's line, but is the curve's
  draw_line(s, 600, 300, 0, 100, 2);
  end_recorded_plot(s.record);
  draw_line(s, 0, 100, 10, 100, 2);
  ASSERT_EQ(s.record.shapes.size(), 4u);
  EXPECT_EQ(s.record.shapes[0].plot, 0);
  EXPECT_EQ(s.record.shapes[1].plot, 1);
  EXPECT_EQ(s.record.shapes[2].plot, 1);
  EXPECT_EQ(s.record.shapes[3].plot, 0);
  ASSERT_EQ(s.record.plots.size(), 1u);
  EXPECT_EQ(s.record.plots[0].caption, "f(x) = sin x ");
  EXPECT_EQ(s.record.plots[0].colours, (std::vector<std::uint8_t>{1, 2}));

  PixelBuffer top, bottom;
  save_region(s, 0, 0, 639, 159, top);
  save_region(s, 0, 160, 639, 349, bottom);
  clear_screen(s);
  EXPECT_TRUE(s.record.plots.empty());
  begin_recorded_plot(s.record, "f(x) = cos x ");
  end_recorded_plot(s.record);
  restore_region(s, 0, 0, top);
  restore_region(s, 0, 160, bottom);
  ASSERT_EQ(s.record.plots.size(), 2u);
  EXPECT_EQ(s.record.plots[1].caption, "f(x) = sin x ");

  lose_record(s.record);
  begin_recorded_plot(s.record, "f(x) = tan x ");
  EXPECT_EQ(s.record.plots.size(), 3u) << "the legend outlives the shapes";
}

}  // namespace
}  // namespace zylo
