# SPDX-License-Identifier: MIT
# y = sin x on -3..3, one sample per pixel column, as sin.keys.
set terminal png size 640,350
set output out
set xrange [-3:3]
set yrange [-1.5:1.5]
set samples 641
plot sin(x) notitle
