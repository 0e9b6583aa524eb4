// The display's single-byte characters that are not plain ASCII.
#pragma once

namespace jl {

constexpr char kExponentMinus = '\xAF';   // raised minus of a negative exponent
constexpr char kDegreeSign = '\xBA';

}  // namespace jl
