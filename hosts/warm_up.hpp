// SPDX-License-Identifier: MIT
#pragma once
// A warm-up run: a short session in a program of its own, shown nowhere,
// that draws a curve and a surface and quits. A host whose code is compiled
// on first use (the web page's WebAssembly) runs it once after its first
// frame, so that the user's first graph is drawn as quickly as later ones.
// A browser may also compile code again, optimized, once it has run long
// enough (Chromium does): the curve has twenty samples to a pixel and is
// drawn four times, long enough for the code that draws a curve's samples.
#include <string_view>

namespace zylo {

// From the welcome screen: y = sin x drawn at every twentieth of a pixel, four
// times, then the 3-D surface of the defaults (its two waits), then "quit?"
// answered yes, at its last key.
constexpr std::string_view kWarmUpScript =
    "ab<ret><down>sin x<down><down><down><down><down><down><down>0.05<esc>x<esc>x<esc>x<esc>"
    "x<ret><ret><ret><esc>xx<up><ret><esc>";

}  // namespace zylo
