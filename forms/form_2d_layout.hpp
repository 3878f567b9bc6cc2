// SPDX-License-Identifier: MIT
#pragma once
// The tables of the two-dimensional form: its entries and its drawing, for
// each kind of graph.
#include <span>

#include "forms/form_common.hpp"

namespace zylo {

constexpr int kEntryCount2d = 16;
constexpr int kCoordEntry2d = 1;  // the coordinate-system entry

// Mode line at row 6, column 65; showing an entry normally ends the line.
inline constexpr FormTraits kFormTraits2d{6, 65, LineEnd::end};

// Entry 1 to 16 for a kind of graph; an entry the kind does not use is `unused`.
const FormEntry& form_entry_2d(CoordKind kind, int entry);

// How the up and down keys number the entries of each kind of graph.
extern const EntryNumbering kNumbering2d;

// The form's texts for a kind of graph, in drawing order.
std::span<const FormLines> layout_2d(CoordKind kind);

}  // namespace zylo
