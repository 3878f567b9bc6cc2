// SPDX-License-Identifier: MIT
#pragma once
// The display as an SVG 1.1 document: the vector drawing of
// hosts/vector_picture.hpp, the background as one rectangle, lines as
// polylines, circles as ellipses, points as small squares, text cells as
// <text> in a monospace font on the cell grid.
//
// A screen picture is kShownWidth by kShownHeight user units, the 4:3 shape
// of the window. A print is as wide as kPrintWidthMm on paper, with its lines
// grouped by part: class "frame" for frames, ticks and circles, "plot-N" for
// the N-th plot of the legend (its lines in the display and its sample in the
// legend, which is the group "legend").
#include <string>

#include "hosts/vector_picture.hpp"
#include "screen/screen.hpp"

namespace zylo {

std::string encode_svg(const VectorPicture& picture);
inline std::string encode_svg(const Screen& s, Rendition rendition) {
  return encode_svg(vector_picture(s, rendition));
}

}  // namespace zylo
