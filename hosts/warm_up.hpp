// SPDX-License-Identifier: MIT
#pragma once
// A warm-up run: a short session in a program of its own, shown nowhere,
// that draws a curve and a surface and quits. A host whose code is compiled
// on first use (the web page's WebAssembly) runs it once after its first
// frame, so that the user's first graph is drawn as quickly as later ones.
#include <string_view>

namespace zylo {

// From the welcome screen: y = sin x drawn at every pixel, then the 3-D surface of the
// defaults (its two waits), then "quit?" answered yes, at its last key.
constexpr std::string_view kWarmUpScript =
    "ab<ret><down>sin x<down><down><down><down><down><down><down>1<esc>x<ret><ret><ret><esc>xx<up><ret><esc>";

}  // namespace zylo
