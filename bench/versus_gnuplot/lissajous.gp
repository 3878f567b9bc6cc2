# SPDX-License-Identifier: MIT
# x = sin 3t, y = sin 2t, 1001 t-values, as lissajous.keys.
set terminal png size 640,350
set output out
set parametric
set trange [0:2*pi]
set samples 1001
set xrange [-1.2:1.2]
set yrange [-1.2:1.2]
plot sin(3*t), sin(2*t) notitle
