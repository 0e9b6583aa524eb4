/*
 * Turns the guide's fenced "keys" blocks into worked examples and rewrites the guide source with
 * each block replaced by a numbered placeholder. WorkedExamples and RenderWorkedExamples walk the
 * lines the same way: they strip a trailing carriage return, open a block on a "```keys" line, and
 * close it on any line starting with three backticks. Because of this, placeholder n lines up with
 * the nth example. KeyCaption and GuideDisplay produce the text shown for each step.
 */
#include "guide/worked_examples.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <sstream>

namespace jl {

namespace {

// kFence is a prefix of kKeysFence, so inside an open block even a "```keys" line counts as the
// closing fence.
const std::string kFence = "```";
const std::string kKeysFence = "```keys";
const std::string kArrow = "->";

// The captions of the keys as the guide names them, by key-player token.
const std::map<std::string, std::string>& KeyCaptions() {
    // The map is built once, on the first call; the keys are lower case because KeyCaption lowers
    // the token before looking it up.
    static const std::map<std::string, std::string> captions = {
        {"+", "+"},          {"-", "-"},           {"*", "×"},          {"x", "×"},
        {"/", "÷"},          {"=", "="},           {"%", "%"},          {".", "."},
        {"\\", "/"},         {"frac", "/"},        {"conv", "Conv"},    {"store", "Store"},
        {"rcl", "Rcl"},      {"m+", "M+"},         {"pitch", "Pitch"},  {"rise", "Rise"},
        {"run", "Run"},      {"diag", "Diag"},     {"hip/v", "Hip/V"},  {"miter", "Miter"},
        {"stair", "Stair"},  {"arc", "Arc"},       {"circ", "Circ"},    {"jack", "Jack"},
        {"meter", "Meter"},  {"length", "Length"}, {"width", "Width"},  {"height", "Height"},
        {"yds", "Yds"},      {"feet", "Feet"},     {"inch", "Inch"},    {"bksp", "Backspace"},
        {"<==", "Backspace"}, {"off", "Off"},      {"on/c", "On/C"},    {"sin", "Sin"},
        {"cos", "Cos"},      {"tan", "Tan"},
    };
    return captions;
}

std::string Lower(std::string text) {
    // The cast to unsigned char keeps std::tolower away from negative char values, which it does
    // not accept.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool StartsWith(const std::string& text, const std::string& start) { return text.compare(0, start.size(), start) == 0; }

}  // namespace

std::string CollapseBlanks(const std::string& text) {
    std::istringstream words(text);
    std::string word, out;
    // Extraction splits on any whitespace, so "  DIAG\t12-  7 " becomes "DIAG 12- 7".
    while (words >> word) {
        if (!out.empty()) out += ' ';
        out += word;
    }
    return out;
}

std::string GuideDisplay(const std::string& left, const std::string& main, const std::string& fraction,
                         const std::string& annunciators) {
    std::string bar;
    for (char c : fraction) {
        // Spaces are dropped, and a slash right after a slash is skipped: "7 //16" becomes "7/16".
        if (c == ' ' || (c == '/' && !bar.empty() && bar.back() == '/')) continue;
        bar += c;
    }
    return CollapseBlanks(left + ' ' + main + ' ' + bar + ' ' + annunciators);
}

std::vector<WorkedExample> WorkedExamples(const std::string& source) {
    std::vector<WorkedExample> examples;
    std::istringstream lines(source);
    std::string line;
    int number = 0;
    // Pointing into the vector is sound here because nothing is pushed while a block is open.
    WorkedExample* open = nullptr;
    while (std::getline(lines, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!open) {
            if (!StartsWith(line, kKeysFence)) continue;
            // The model stays "K217" when nothing follows "keys" on the fence line.
            examples.push_back(WorkedExample{number, "K217", {}});
            open = &examples.back();
            const std::string model = CollapseBlanks(line.substr(kKeysFence.size()));
            if (!model.empty()) open->model = model;
            continue;
        }
        if (StartsWith(line, kFence)) {
            open = nullptr;
            continue;
        }
        // Blank lines inside a block add no step.
        if (CollapseBlanks(line).empty()) continue;
        // Without an arrow, find gives npos, so the whole line becomes the keys and the display
        // stays empty.
        const size_t arrow = line.find(kArrow);
        ExampleStep step;
        step.keys = CollapseBlanks(line.substr(0, arrow));
        if (arrow != std::string::npos) step.display = CollapseBlanks(line.substr(arrow + kArrow.size()));
        // A block left unclosed at the end of the source is still returned with the steps read so
        // far.
        open->steps.push_back(step);
    }
    return examples;
}

std::string ExamplePlaceholder(size_t index) { return "[[worked example " + std::to_string(index) + "]]"; }

std::string KeyCaption(const std::string& token) {
    // A token missing from the table, such as "12", comes back unchanged.
    const auto it = KeyCaptions().find(Lower(token));
    return it == KeyCaptions().end() ? token : it->second;
}

std::string RenderWorkedExamples(const std::string& source) {
    std::istringstream lines(source);
    std::ostringstream out;
    std::string line;
    bool inExample = false;
    size_t examples = 0;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!inExample && StartsWith(line, kKeysFence)) {
            inExample = true;
            const std::string model = CollapseBlanks(line.substr(kKeysFence.size()));
            if (!model.empty()) out << "On the " << model << ":\n\n";
            // The count starts at 0, matching the order of WorkedExamples.
            out << ExamplePlaceholder(examples++) << "\n";
            continue;
        }
        if (inExample) {
            if (StartsWith(line, kFence)) {
                inExample = false;
                // The blank line ends the placeholder's paragraph.
                out << '\n';
            }
            continue;
        }
        out << line << '\n';
    }
    return out.str();
}

}  // namespace jl
