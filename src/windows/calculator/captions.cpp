#include "windows/calculator/captions.h"

#include <QRegularExpression>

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
    static const QRegularExpression hint(QStringLiteral("\\s*\\(&.\\)$"));
    text.remove(hint);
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
