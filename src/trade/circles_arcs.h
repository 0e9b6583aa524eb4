// Circles, arcs, columns and cones, and the studs of an arched wall.
#pragma once

namespace jl {

// Solves chord (register 9), segment rise (10), diameter (16) and arc (23)
// from the two newest entries of the arc history; a of -1 shows nothing,
// otherwise register 0 receives register a.
void SolveArc(int a);

void KeyCirc();
// Conv Arc: the radius.
void KeyRadius();
// Conv Circ: volumes and side surfaces of a column and a cone.
void KeyColumnCone();
void KeyArc();

}  // namespace jl
