// The multimeter on the experiment area: body, range dial, zero screw, needle, and the two
// probes on their coiled cords.
#pragma once

// Draws the multimeter at MultimeterIndex on BackCanvas; returns the needle angle in radians
// after clamping (always finite). Draws nothing and returns 0 when MultimeterIndex names no
// part.
double DrawMultimeter();

// Point i (1-based) of a probe cord of n points stretched by (dx, dy), its first point at the
// socket (sx, sy): shape point + floor(d * (i - 1) / (n - 1)) + socket.
int CordPointX(int shapeX, int dx, int i, int n, int socketX);
int CordPointY(int shapeY, int dy, int i, int n, int socketY);
