/*
 * Holds the display's fixed texts as constant tables, and maps an error code to the four-character
 * word shown on the left.
 */
#include "machine/words.h"

namespace jl {

const std::array<const char*, 18> gasMessageWord = {
    "  nonE ",  "    0n",  "   0FF",  "  Std.  ", " 0C-0C ", "dESCEnd", " ASCEnd", " COnSt ", "JAC-JAC",
    " FL0At ",  " RESET ", "",        "",         " 0rder ", " CHAIN ", "outSidE", " inSidE", "  Std. ",
};

const std::array<const char*, 17> gasAnnunciatorWord = {
    "STORED", "^", "kG", "L", "B", "Ton", "Per", "CU", "SQ", "FEET", "YD", "k", "C", "M", "M", "", "INCH",
};

// Codes 1-2, 3-5, 6, 8 and 9 have words. Code 7 and every other code get four blanks, so every
// result is four characters long.
const char* ErrorLeftWord(int code) {
    switch (code) {
        case 1: case 2: return "MATH";
        case 3: case 4: case 5: return "DIM ";
        case 6: return "TRIG";
        case 8: return "ENT ";
        case 9: return "THRT";
        default: return "    ";
    }
}

}  // namespace jl
