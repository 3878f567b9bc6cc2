// SPDX-License-Identifier: MIT
#pragma once
// The tables of the three-dimensional form: its entries and its drawing, for
// a parametric and a rectangular surface.
#include <span>

#include "forms/form_common.hpp"

namespace zylo {

constexpr int kEntryCount3d = 30;
constexpr int kCoordEntry3d = 30;  // the coordinate-system entry

// Mode line at row 11, column 65; showing an entry normally keeps the line, so
// nothing written on row 25 scrolls the screen.
inline constexpr FormTraits kFormTraits3d{11, 65, LineEnd::keep};

// Entry 1 to 30 for a kind of graph; an entry the kind does not use is
// `unused`. Any kind but parametric gets the rectangular table.
const FormEntry& form_entry_3d(CoordKind kind, int entry);

// How the up and down keys number the entries of each kind of graph.
extern const EntryNumbering kNumbering3d;

// The form's texts for a kind of graph, in drawing order; the title comes last.
std::span<const FormLines> layout_3d(CoordKind kind);

}  // namespace zylo
