// SPDX-License-Identifier: MIT
#include "plot2d/finish_plot.hpp"

#include <string>

#include "plot2d/caption.hpp"
#include "screen/draw.hpp"

namespace zylo {

namespace {

// Ends a plot by copying the picture into two bands, writing the caption and waiting for a key.
// The bands are saved first, so a picture put back later does not carry the old caption. They meet
// without overlap, the top one ending at row 159 and the bottom one starting at 160.
constexpr int kTopBandLastRow = 159;
constexpr int kBottomBandFirstRow = 160;
constexpr int kCaptionColor = 15;  // white, "ega" only

int bottom_band_last_row(const BandEnds& ends, CoordKind kind) {
  switch (kind) {
    case CoordKind::rectangular: return ends.rectangular;
    case CoordKind::polar: return ends.polar;
    case CoordKind::parametric: return ends.parametric;
  }
  return kTopBandLastRow;
}

void save_plot_picture(const PlotParts& plot, CoordKind kind) {
  const double right = plot.geometry.last_column;
  SavedPicture& picture = plot.saved_picture;
  save_region(plot.screen, 0, 0, right, kTopBandLastRow, picture.top);
  save_region(plot.screen, 0, kBottomBandFirstRow, right,
              bottom_band_last_row(plot.display.band_ends, kind), picture.bottom);
  // restore_saved_picture places the bottom band by this row, so it must be set again here in case
  // a 3-D plot left another value.
  picture.bottom_row = kBottomBandFirstRow;
}

}  // namespace

void finish_plot(const PlotParts& plot, CoordKind kind) {
  Screen& screen = plot.screen;
  save_plot_picture(plot, kind);
  locate(screen, 23, 1);
  if (plot.display.kind == DisplayKind::ega) set_color(screen, kCaptionColor);
  write_caption(screen, plot_caption(plot.settings, kind), LineEnd::end);
  note_milestone(screen, Milestone::graph_shown);
  wait_key(screen);
}

}  // namespace zylo
