// The hot-key marks: a bar under the hot letter of each key's drawn legend,
// in client-area pixels, per size, in the order of kMarkKeys. The faceplate
// tool measures them where it draws the legends and writes the table (the
// generated hot_key_marks.cpp of the build folder) that the window compiles in.
#pragma once

#include <array>

#include "windows/calculator/layout.h"

namespace jl {

extern const std::array<std::array<PixelRect, kMarkCount>, kSizeCount> kHotKeyMarks;

// The mark of a key in a size (1 to 3), or nullptr when the key has none.
inline const PixelRect* MarkRect(int size, KeyIndex key) {
    const size_t sizeIndex = static_cast<size_t>(LayoutForSize(size).number - 1);
    for (size_t i = 0; i < kMarkKeys.size(); ++i) {
        if (kMarkKeys[i] == key) return &kHotKeyMarks[sizeIndex][i];
    }
    return nullptr;
}

}  // namespace jl
