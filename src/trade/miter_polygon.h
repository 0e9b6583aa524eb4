// Compound miter and bevel cuts for crown molding, and regular polygons.
#pragma once

namespace jl {

// Miter: the miter, bevel, spring and corner angles of a corner given as
// an angle or as a number of sides.
void KeyMiter();
// Conv Miter, Store Miter, Rcl Miter: the spring angle of the crown.
void KeySpringAngle();
// Conv Run: the corner angles, side, perimeter, area and radius of a
// regular polygon on the diameter of the circle around it.
void KeyPolygon();

}  // namespace jl
