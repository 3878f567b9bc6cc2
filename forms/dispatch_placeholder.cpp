// Stand-in until the checks of the three-dimensional form exist.
#include "forms/forms.hpp"

namespace zylo {

Stage validate_3d(ProgramContext&) { return Stage::form_3d_current; }

}  // namespace zylo
