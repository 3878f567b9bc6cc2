// SPDX-License-Identifier: MIT
#pragma once
// The three-dimensional set-up form.
#include "forms/context.hpp"
#include "forms/form_common.hpp"
#include "forms/stage.hpp"

namespace zylo {

Stage run_form_3d(ProgramContext& ctx, FormWayIn way_in);

}  // namespace zylo
