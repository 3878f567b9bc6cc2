// Stand-in until checking and dispatch exist.
#include "forms/forms.hpp"

namespace zylo {

Stage validate_2d(ProgramContext&) { return Stage::form_2d_current; }
Stage validate_3d(ProgramContext&) { return Stage::form_3d_current; }

}  // namespace zylo
