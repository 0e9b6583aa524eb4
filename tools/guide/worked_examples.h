// The user guide's source text: Markdown with worked examples in fenced
// blocks marked "keys" (optionally followed by the model code). Each line of
// such a block is the keys to press, "->" and what the display then shows:
//
//     ```keys
//     4 feet rise 12 feet run diag  ->  DIAG 12- 7 13/16 FEET INCH
//     pitch  ->  PTCH 18.43 º
//     ```
//
// Keys are the key player's tokens; the display is the left word, the main
// field, the fraction (as 7/16) and the unit marks, blanks not counting. The
// same text is rendered into the guide and replayed by the tests.
#pragma once

#include <string>
#include <vector>

namespace jl {

struct ExampleStep {
    std::string keys;      // key-player tokens separated by blanks
    std::string display;   // as the guide shows it
};

struct WorkedExample {
    int line = 0;                 // of the opening fence, counted from 1
    std::string model = "K217";
    std::vector<ExampleStep> steps;
};

// Every worked example of the source; a malformed step line is kept with an
// empty display, so that a test reports it.
std::vector<WorkedExample> WorkedExamples(const std::string& source);

// The source with every worked example replaced by a paragraph of its own
// holding ExamplePlaceholder(n) (n counted from 0 in the order of
// WorkedExamples), after "On the K394:" when the example names its model: the
// guide tool puts the example's table of key caps and display there.
std::string RenderWorkedExamples(const std::string& source);
std::string ExamplePlaceholder(size_t index);

// The caption of a key-player token as the calculator prints it ("hip/v" is
// "Hip/V", "x" a times sign); a number stays as it is.
std::string KeyCaption(const std::string& token);

// The display as the guide shows it: the four fields (as the key player
// prints them) joined, the fraction field's double bar as one, blanks
// collapsed.
std::string GuideDisplay(const std::string& left, const std::string& main, const std::string& fraction,
                         const std::string& annunciators);

// Blanks collapsed to single spaces, none at either end.
std::string CollapseBlanks(const std::string& text);

}  // namespace jl
