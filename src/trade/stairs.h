// Stair and Conv Stair: a straight stair laid out from the total rise or
// run and the stored riser, tread, headroom and floor values.
#pragma once

namespace jl {

void KeyStair();

}  // namespace jl
