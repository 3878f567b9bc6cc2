// SPDX-License-Identifier: MIT
#pragma once
// The real cube root, correctly rounded.

namespace zylo {

// The double nearest the true cube root of x; exact cubes give their root
// exactly (27 gives 3, 3375 gives 15), negative x keeps the real root
// (-8 gives -2), and 0, infinities and NaN come back unchanged. (The C
// library's cbrt can be one unit in the last place off, which makes
// int(cuberoot 3375) 14.)
double cube_root(double x);

}  // namespace zylo
