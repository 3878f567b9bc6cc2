# SPDX-License-Identifier: MIT
# z = exp(-(x^2+y^2)) on an 81 x 81 grid with hidden lines removed, as surface.keys.
set terminal png size 640,350
set output out
set hidden3d
set isosamples 81
set samples 81
set xrange [-2:2]
set yrange [-2:2]
set zrange [0:1]
splot exp(-(x**2+y**2)) notitle
