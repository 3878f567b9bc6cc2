#include "plot2d/finish_plot.hpp"

#include <string>

#include "plot2d/caption.hpp"

namespace zylo {

namespace {

constexpr int kTopBandLastRow = 159;
constexpr int kBottomBandFirstRow = 160;

// Last row of the bottom band, by kind of graph and display mode.
struct BandEnd {
  CoordKind kind;
  int ega;
  int cga_lo;
  int cga_hi;
};

constexpr BandEnd kBandEnds[] = {
    {CoordKind::rectangular, 349, 199, 199},
    {CoordKind::polar, 320, 199, 199},
    {CoordKind::parametric, 320, 180, 180},
};

int bottom_band_last_row(CoordKind kind, const std::string& display_mode) {
  for (const BandEnd& end : kBandEnds) {
    if (end.kind != kind) continue;
    if (display_mode == "cga lo") return end.cga_lo;
    if (display_mode == "cga hi") return end.cga_hi;
    return end.ega;
  }
  return kTopBandLastRow;
}

void save_plot_picture(const PlotParts& plot, CoordKind kind) {
  const double right = plot.geometry.last_column;
  SavedPicture& picture = plot.saved_picture;
  save_region(plot.screen, 0, 0, right, kTopBandLastRow, picture.top);
  save_region(plot.screen, 0, kBottomBandFirstRow, right,
              bottom_band_last_row(kind, plot.settings.display_mode), picture.bottom);
  picture.bottom_row = kBottomBandFirstRow;
}

// Rectangular and polar graphs both say "f(x) = ", with the text as translated.
std::string caption(const PlotSettings& s, CoordKind kind) {
  switch (kind) {
    case CoordKind::rectangular: return "f(x) = " + s.f_of_x + " ";
    case CoordKind::polar: return "f(x) = " + s.f_of_t + " ";
    case CoordKind::parametric: return "x = " + s.f_of_t + "; y = " + s.g_of_t;
  }
  return {};
}

}  // namespace

void finish_plot(const PlotParts& plot, CoordKind kind) {
  Screen& screen = plot.screen;
  save_plot_picture(plot, kind);
  locate(screen, 23, 1);
  if (plot.settings.display_mode == "ega") set_color(screen, 15);
  write_caption(screen, caption(plot.settings, kind), LineEnd::end);
  wait_key(screen);
  set_screen_mode(screen, 2);
  set_screen_mode(screen, 0);
}

}  // namespace zylo
