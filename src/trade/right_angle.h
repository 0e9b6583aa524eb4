// Pitch, Rise, Run and Diag: the right triangle solved from any two of its
// four values.
#pragma once

#include <cstdint>

namespace jl {

// Solves the triangle for register a when an entry is pending; a of -1
// solves without showing anything (the rafter and stair functions).
void SolveRightAngle(int a);

// The ratio rise / run of an entered pitch value in X, by its form: a slope
// (plain, Conv), a percent grade (plain, percent result), inches per foot
// (a length) or degrees (plain or angle). `format` receives the form. An
// angle without a tangent puts register r's old value back (from register
// 1) and raises "TRIG".
double PitchRatioOfEntry(int r, bool conv, bool percent, int16_t& format);
// X shows a pitch ratio in `format` (0 inches per foot, 1 degrees, 2 percent
// grade, 3 slope); returns the word of that format.
const char* ShowPitchAs(double ratio, int format);

void KeyPitch();
void KeyRise();
void KeyRun();
void KeyDiag();

}  // namespace jl
