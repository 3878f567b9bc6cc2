# SPDX-License-Identifier: MIT
# The rose r = cos(2t) over one turn with a polar grid, 2881 samples, as rose.keys.
set terminal png size 640,350
set output out
set polar
set trange [0:2*pi]
set samples 2881
set grid polar 15*pi/180
set xrange [-1.2:1.2]
set yrange [-1:1]
plot cos(2*t) notitle
