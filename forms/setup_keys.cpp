// SPDX-License-Identifier: MIT
#include "forms/setup_keys.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

#include "forms/form_2d_layout.hpp"
#include "forms/form_3d_layout.hpp"
#include "forms/kind_ring.hpp"
#include "forms/typed_number.hpp"

namespace zylo {

namespace {

// One form as the keys see it: how its entries are numbered and where its
// coordinate-system entry is (the entry selected whenever it is drawn afresh).
struct FormNumbering {
  const EntryNumbering& numbering;
  int coord_entry;
};

const FormNumbering& form_numbering(int dimension) {
  static const FormNumbering form_2d{kNumbering2d, kCoordEntry2d};
  static const FormNumbering form_3d{kNumbering3d, kCoordEntry3d};
  return dimension == 3 ? form_3d : form_2d;
}

// The kinds of graph in the order RETURN visits them from the program's start.
std::array<KindOfGraph, kKindsOfGraph> kinds_in_ring_order() {
  std::array<KindOfGraph, kKindsOfGraph> kinds{};
  KindOfGraph kind = kFirstKindOfGraph;
  for (KindOfGraph& k : kinds) {
    k = kind;
    kind = next_kind_of(kind);
  }
  return kinds;
}

// A place where a setting is typed or chosen: a kind of graph and an entry of its form.
struct Place {
  int kind_index;  // in ring order
  int entry;
  const FormEntry* form_entry;
};

bool same_setting(const FormEntry& a, const FormEntry& b) { return SettingRef::of(a) == SettingRef::of(b); }

// The width of the field the editor types into: the length of its text when typing starts.
size_t field_width(const FormEntry& form_entry) { return field_text_for(PlotSettings{}, form_entry).size(); }

// Entries that keys can change: text, number and count fields, and choices with a ring.
bool is_settable(const FormEntry& form_entry) {
  if (form_entry.kind == EntryKind::unused) return false;
  return form_entry.kind != EntryKind::choice || (form_entry.choice && form_entry.choice->steps_on_return);
}

// For every setting a form entry holds, the place where its field is widest
// (the first such in ring order).
std::vector<Place> places_of_settings() {
  const auto kinds = kinds_in_ring_order();
  std::vector<Place> places;
  for (int index = 0; index < kKindsOfGraph; ++index) {
    const EntryNumbering& numbering = form_numbering(kinds[index].dimension).numbering;
    for (int entry = 1; entry <= numbering.count; ++entry) {
      const FormEntry& form_entry = numbering.entry_of(kinds[index].kind, entry);
      if (!is_settable(form_entry)) continue;
      auto known = std::find_if(places.begin(), places.end(),
                                [&](const Place& p) { return same_setting(*p.form_entry, form_entry); });
      if (known == places.end()) places.push_back({index, entry, &form_entry});
      else if (field_width(form_entry) > field_width(*known->form_entry)) *known = {index, entry, &form_entry};
    }
  }
  return places;
}

template <typename T>
bool same_bits(T a, T b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

std::vector<Key> keys_of(const std::string& text) {
  std::vector<Key> keys;
  for (char c : text) keys.push_back(char_key(static_cast<unsigned char>(c)));
  return keys;
}

// What to type on an entry to change its setting from the default to the
// wanted value; nothing when they are the same.
std::vector<Key> value_keys(const FormEntry& e, const PlotSettings& wanted, const PlotSettings& defaults) {
  const size_t width = field_width(e);
  switch (e.kind) {
    case EntryKind::choice: {
      const Choice& choice = *e.choice;
      const int presses = (choice.value_of(wanted) - choice.value_of(defaults) + choice.count) % choice.count;
      return std::vector<Key>(static_cast<size_t>(presses), Key::ret);
    }
    case EntryKind::function_text: {
      std::string text;
      for (char c : wanted.*e.text)
        if (is_typing_key(char_key(static_cast<unsigned char>(c))) && text.size() < width) text += c;
      if (text == trim_trailing_spaces(defaults.*e.text)) return {};
      return keys_of(text.empty() ? " " : text);  // a space typed and trimmed away leaves it empty
    }
    case EntryKind::number:
    case EntryKind::count:
      if (e.single) {
        if (same_bits(wanted.*e.single, defaults.*e.single)) return {};
        return keys_of(typed_number_text(wanted.*e.single, width));
      }
      if (same_bits(wanted.*e.number, defaults.*e.number)) return {};
      return keys_of(typed_number_text(wanted.*e.number, width));
    case EntryKind::unused: break;
  }
  return {};
}

// How many presses of `key` lead from one entry to another; none if they never do.
std::optional<int> presses(const EntryNumbering& numbering, CoordKind kind, int from, int to, Key key) {
  int entry = from;
  for (int count = 0; count <= numbering.count; ++count) {
    if (entry == to) return count;
    entry = settle_entry(numbering, kind, entry + (key == Key::up ? -1 : 1), key);
  }
  return std::nullopt;
}

int down_presses(const EntryNumbering& numbering, CoordKind kind, int from, int to) {
  return presses(numbering, kind, from, to, Key::down).value_or(numbering.count + 1);
}

// The keys from one entry to another: the up or the down key, whichever takes fewer presses.
std::vector<Key> moves(const EntryNumbering& numbering, CoordKind kind, int from, int to) {
  const std::optional<int> down = presses(numbering, kind, from, to, Key::down);
  const std::optional<int> up = presses(numbering, kind, from, to, Key::up);
  if (up && (!down || *up < *down)) return std::vector<Key>(static_cast<size_t>(*up), Key::up);
  return std::vector<Key>(static_cast<size_t>(down.value_or(0)), Key::down);
}

struct Edit {
  int entry;
  std::vector<Key> keys;
};

int ring_position(KindOfGraph kind) {
  const auto kinds = kinds_in_ring_order();
  for (int i = 0; i < kKindsOfGraph; ++i)
    if (kinds[i] == kind) return i;
  return 0;
}

// The kind the settings leave showing, as the forms settle it: the 3-D form
// shows anything but a parametric surface as rectangular.
KindOfGraph shown_kind(const PlotSettings& p) {
  if (p.dimension == 3)
    return {3, p.coord_kind == CoordKind::parametric ? CoordKind::parametric : CoordKind::rectangular};
  return {2, p.coord_kind};
}

}  // namespace

std::vector<SetupStep> setup_keys(const PlotSettings& settings) {
  PlotSettings defaults;
  reset_settings(defaults);
  std::vector<SetupStep> steps{{Key::ret, Key::ret}};  // the welcome and help screens

  if (settings.edit_mode != defaults.edit_mode) steps.push_back({Key::ctrl_v});

  std::array<std::vector<Edit>, kKindsOfGraph> edits;
  int last_edited = -1;
  for (const Place& place : places_of_settings()) {
    std::vector<Key> keys = value_keys(*place.form_entry, settings, defaults);
    if (keys.empty()) continue;
    edits[place.kind_index].push_back({place.entry, std::move(keys)});
    last_edited = std::max(last_edited, place.kind_index);
  }

  // Through the ring to the last kind with something to change, and on to the
  // wanted kind; the last RETURN draws that form afresh.
  const int target = ring_position(shown_kind(settings));
  const auto kinds = kinds_in_ring_order();
  int passes = last_edited < 0 ? target : last_edited + 1 + (target - last_edited - 1 + kKindsOfGraph) % kKindsOfGraph;
  for (int pass = 0; pass < passes; ++pass) {
    const KindOfGraph kind = kinds[pass % kKindsOfGraph];
    const FormNumbering& form = form_numbering(kind.dimension);
    int at = form.coord_entry;
    if (pass < kKindsOfGraph) {
      // Entries are visited in the order that moving down from the coordinate-system entry meets them.
      std::vector<Edit>& here = edits[pass];
      std::stable_sort(here.begin(), here.end(), [&](const Edit& a, const Edit& b) {
        return down_presses(form.numbering, kind.kind, form.coord_entry, a.entry) <
               down_presses(form.numbering, kind.kind, form.coord_entry, b.entry);
      });
      for (const Edit& edit : here) {
        SetupStep step = moves(form.numbering, kind.kind, at, edit.entry);
        step.insert(step.end(), edit.keys.begin(), edit.keys.end());
        steps.push_back(std::move(step));
        at = edit.entry;
      }
    }
    SetupStep step = moves(form.numbering, kind.kind, at, form.coord_entry);
    step.push_back(Key::ret);
    steps.push_back(std::move(step));
  }
  return steps;
}

PlotSettings settings_as_committed(const ProgramContext& ctx) {
  PlotSettings settings = ctx.settings;
  const FormState& f = ctx.form;
  if (!f.editing) return settings;
  const FormEntry& form_entry = settings.dimension == 3 ? form_entry_3d(settings.coord_kind, f.entry)
                                                        : form_entry_2d(settings.coord_kind, f.entry);
  store_field(settings, form_entry, f.field_text);
  return settings;
}

}  // namespace zylo
