#include "core/base/TextHelpers.h"

namespace lamivex {

namespace {
bool isBlankOrControl(char c)
{
    return static_cast<unsigned char>(c) <= ' ';
}

template <typename Same>
std::string replaceEvery(std::string_view aText, std::string_view aWhat, std::string_view aWith, Same same)
{
    if (aWhat.empty())
        return std::string(aText);
    std::string out;
    out.reserve(aText.size());
    std::size_t i = 0;
    while (i < aText.size()) {
        const std::string_view rest = aText.substr(i, aWhat.size());
        if (rest.size() == aWhat.size() && same(rest, aWhat)) {
            out += aWith;
            i += aWhat.size();
        } else {
            out += aText[i++];
        }
    }
    return out;
}
} // namespace

bool sameTextIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (toLowerAscii(a[i]) != toLowerAscii(b[i]))
            return false;
    return true;
}

std::string toLowerAscii(std::string_view aText)
{
    std::string out(aText);
    for (char& c : out)
        c = toLowerAscii(c);
    return out;
}

bool startsWith(std::string_view aText, std::string_view aPrefix)
{
    return aText.substr(0, aPrefix.size()) == aPrefix;
}

bool startsWithIgnoringCase(std::string_view aText, std::string_view aPrefix)
{
    return aText.size() >= aPrefix.size() && sameTextIgnoringCase(aText.substr(0, aPrefix.size()), aPrefix);
}

std::string trimBlanks(std::string_view aText)
{
    std::size_t b = 0, e = aText.size();
    while (b < e && aText[b] == ' ')
        ++b;
    while (e > b && aText[e - 1] == ' ')
        --e;
    return std::string(aText.substr(b, e - b));
}

std::string_view trimView(std::string_view aText)
{
    std::size_t b = 0, e = aText.size();
    while (b < e && isBlankOrControl(aText[b]))
        ++b;
    while (e > b && isBlankOrControl(aText[e - 1]))
        --e;
    return aText.substr(b, e - b);
}

std::string trimText(std::string_view aText)
{
    return std::string(trimView(aText));
}

std::string replaceAll(std::string_view aText, std::string_view aWhat, std::string_view aWith)
{
    return replaceEvery(aText, aWhat, aWith, [](std::string_view a, std::string_view b) { return a == b; });
}

std::string replaceAllIgnoringCase(std::string_view aText, std::string_view aWhat, std::string_view aWith)
{
    return replaceEvery(aText, aWhat, aWith, sameTextIgnoringCase);
}

} // namespace lamivex
