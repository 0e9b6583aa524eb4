// Small text helpers of the tape's normalisation.
#pragma once

#include <string>

namespace jl::tape_text {

std::string TrimBlanks(const std::string& text);
// Every run of blanks becomes one blank.
std::string CollapseBlanks(const std::string& text);
// ASCII letters to upper case; other characters stay.
std::string UpperCase(std::string text);
void ReplaceAll(std::string& text, const std::string& from, const std::string& to);
bool StartsWith(const std::string& text, const std::string& head);
bool EndsWith(const std::string& text, const std::string& tail);
// A whole or decimal number with an optional leading minus and blanks around.
bool IsNumeric(const std::string& text, char separator);
// The user's decimal separator.
char TapeSeparator();

}  // namespace jl::tape_text
