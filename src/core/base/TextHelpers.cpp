#include "core/base/TextHelpers.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace lamivex {

namespace {
bool isBlankOrControl(char c)
{
    return static_cast<unsigned char>(c) <= ' ';
}

// The eight bytes of w with 'A' ... 'Z' turned into 'a' ... 'z' and every
// other byte kept: a byte's low seven bits plus 0x3F reach 0x80 from 'A'
// on, plus 0x25 from '[' on, and no sum carries into the next byte.
std::uint64_t lowerAsciiWord(std::uint64_t w)
{
    constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;
    constexpr std::uint64_t kHigh = 0x8080808080808080ULL;
    const std::uint64_t low = w & kLow7;
    const std::uint64_t fromA = low + 0x3F3F3F3F3F3F3F3FULL;
    const std::uint64_t beyondZ = low + 0x2525252525252525ULL;
    const std::uint64_t upper = fromA & ~beyondZ & ~w & kHigh;
    return w | (upper >> 2);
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
    // Most texts compared are spelt alike.
    if (a == b)
        return true;
    // Eight bytes at a time, the last word padded alike with zeros.
    for (std::size_t i = 0; i < a.size(); i += 8) {
        const std::size_t n = std::min<std::size_t>(8, a.size() - i);
        std::uint64_t x = 0, y = 0;
        std::memcpy(&x, a.data() + i, n);
        std::memcpy(&y, b.data() + i, n);
        if (x != y && lowerAsciiWord(x) != lowerAsciiWord(y))
            return false;
    }
    return true;
}

std::string toLowerAscii(std::string_view aText)
{
    std::string out(aText);
    for (char& c : out)
        c = static_cast<char>(kLowerAsciiBytes[static_cast<unsigned char>(c)]);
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

namespace {

// Length of the valid UTF-8 sequence at the start of t, 0 for none.
std::size_t utf8SequenceLength(std::string_view t)
{
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(t[i]); };
    const unsigned char c = b(0);
    std::size_t n = 0;
    std::uint32_t cp = 0;
    if (c < 0x80)
        return 1;
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
        cp = c & 0x1Fu;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        cp = c & 0x0Fu;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        cp = c & 0x07u;
    } else
        return 0;
    if (t.size() < n)
        return 0;
    for (std::size_t i = 1; i < n; ++i) {
        if ((b(i) & 0xC0u) != 0x80u)
            return 0;
        cp = (cp << 6) | (b(i) & 0x3Fu);
    }
    // Overlong forms, surrogates and values beyond U+10FFFF are not valid.
    if ((n == 3 && cp < 0x800) || (n == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
        (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return n;
}

} // namespace

std::string printableText(std::string_view aText)
{
    static const char* const hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(aText.size());
    while (!aText.empty()) {
        const auto c = static_cast<unsigned char>(aText[0]);
        const std::size_t n = utf8SequenceLength(aText);
        if (n == 0 || (n == 1 && ((c < 0x20 && c != '\t') || c == 0x7F))) {
            out += "\\x";
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 0xF]);
            aText.remove_prefix(1);
            continue;
        }
        out.append(aText.substr(0, n));
        aText.remove_prefix(n);
    }
    return out;
}

TUtf16Kind detectUtf16(std::string_view aBytes)
{
    if (aBytes.size() >= 2) {
        if (aBytes[0] == '\xFF' && aBytes[1] == '\xFE')
            return TUtf16Kind::LittleEndian;
        if (aBytes[0] == '\xFE' && aBytes[1] == '\xFF')
            return TUtf16Kind::BigEndian;
    }
    // Without a mark: most even or most odd bytes NUL, the others not.
    const std::size_t n = std::min<std::size_t>(aBytes.size(), 4096) & ~std::size_t(1);
    if (n < 4)
        return TUtf16Kind::None;
    // Text other than ASCII (Greek, Cyrillic, ...) has few NUL bytes, but its
    // high bytes are small: below 0x20 for the characters up to U+1FFF. So a
    // side whose bytes are NUL now and then and below 0x20 nine times in ten,
    // while the other side is nearly never NUL, holds the high bytes.
    std::size_t evenNul = 0, oddNul = 0, evenSmall = 0, oddSmall = 0;
    for (std::size_t i = 0; i < n; i += 2) {
        const auto even = static_cast<unsigned char>(aBytes[i]);
        const auto odd = static_cast<unsigned char>(aBytes[i + 1]);
        evenNul += even == 0;
        oddNul += odd == 0;
        evenSmall += even < 0x20;
        oddSmall += odd < 0x20;
    }
    const std::size_t pairs = n / 2;
    auto highBytes = [pairs](std::size_t nul, std::size_t small, std::size_t otherNul) {
        if (otherNul * 10 > pairs)
            return false;
        return nul * 10 >= pairs * 7 || (nul >= 2 && small * 10 >= pairs * 9);
    };
    if (highBytes(oddNul, oddSmall, evenNul))
        return TUtf16Kind::LittleEndian;
    if (highBytes(evenNul, evenSmall, oddNul))
        return TUtf16Kind::BigEndian;
    return TUtf16Kind::None;
}

std::string utf16ToUtf8(std::string_view aBytes, TUtf16Kind aKind)
{
    const bool big = aKind == TUtf16Kind::BigEndian;
    auto unit = [&](std::size_t i) {
        const auto a = static_cast<unsigned char>(aBytes[i]), b = static_cast<unsigned char>(aBytes[i + 1]);
        return static_cast<std::uint32_t>(big ? (a << 8) | b : (b << 8) | a);
    };
    std::size_t i = 0;
    if (aBytes.size() >= 2 && unit(0) == 0xFEFF)
        i = 2;
    std::string out;
    out.reserve(aBytes.size() / 2);
    for (; i + 1 < aBytes.size(); i += 2) {
        std::uint32_t u = unit(i);
        if (u >= 0xD800 && u <= 0xDBFF && i + 3 < aBytes.size()) {
            const std::uint32_t low = unit(i + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                appendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
                i += 2;
                continue;
            }
        }
        if (u >= 0xD800 && u <= 0xDFFF)
            u = 0xFFFD;
        appendUtf8(out, u);
    }
    if (i < aBytes.size())
        appendUtf8(out, 0xFFFD);
    return out;
}

} // namespace lamivex
