#pragma once
// State the three-dimensional plots keep between plots.

namespace zylo {

struct Plot3dState {};

}  // namespace zylo
