// SPDX-License-Identifier: MIT
#pragma once
// The state the forms share with the field editor.
#include <string>

#include "screen/key.hpp"

namespace zylo {

struct FormState {
  int entry = 1;
  std::string field_text;
  int field_row = 1;
  int field_col = 1;
  int cursor = 1;
  int field_width = 0;
  Key last_key = Key::none;  // none after start-up and after ESC
  bool editing = false;  // the field editor holds field_text, not yet stored
};

}  // namespace zylo
