// The multimeter on the experiment area: body, range dial, zero screw, needle, and the two
// probes on their coiled cords.
#pragma once

// Draws the multimeter at MultimeterIndex on BackCanvas; returns the needle angle in radians
// after clamping (always finite). Draws nothing and returns 0 when MultimeterIndex names no
// part.
double DrawMultimeter();

// Point i (1-based) of a probe cord of n points stretched by (dx, dy), its first point at the
// socket (sx, sy): shape point + floor(d * (i - 1) / (n - 1)) + socket.
// 64-bit, as the probes and the meter may lie anywhere an int reaches.
long long CordPointX(int shapeX, long long dx, int i, int n, long long socketX);
long long CordPointY(int shapeY, long long dy, int i, int n, long long socketY);
