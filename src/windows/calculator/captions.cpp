#include "windows/calculator/captions.h"

#include <array>
#include <utility>

namespace jl {

namespace {

// The operator signs as a hand-held prints them.
const std::array<std::pair<const char*, const char16_t*>, 4> kPrintedSigns = {{
    {"-", u"\u2212"},   // minus sign
    {"*", u"\u00D7"},   // times
    {"/", u"\u00F7"},   // divide
    {"\\", u"/"},       // the fraction bar prints as a slash
}};

}  // namespace

bool IsBackspaceCaption(const std::string& tableCaption) { return tableCaption.rfind("<==", 0) == 0; }

QString PrintedCaption(const std::string& tableCaption) {
    if (IsBackspaceCaption(tableCaption)) return {};
    QString text = QString::fromLatin1(tableCaption.c_str());
    // A hot key named after the caption, "Rise (&G)", goes with the blanks
    // before it.
    const qsizetype n = text.size();
    if (n >= 4 && text[n - 4] == QLatin1Char('(') && text[n - 3] == QLatin1Char('&') &&
        text[n - 1] == QLatin1Char(')')) {
        text.chop(4);
        while (!text.isEmpty() && text.back().isSpace()) text.chop(1);
    }
    text.remove(QLatin1Char('&'));
    for (const auto& [sign, printed] : kPrintedSigns) {
        if (text == QLatin1String(sign)) return QString::fromUtf16(printed);
    }
    return text;
}

QString PrintedSecondCaption(const std::string& tableCaption) {
    QString text = QString::fromLatin1(tableCaption.c_str());
    text.replace(QStringLiteral("x^2"), QStringLiteral("x\u00B2"));
    return text;
}

}  // namespace jl
