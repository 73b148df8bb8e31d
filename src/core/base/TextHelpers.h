#pragma once
// Small text helpers shared by every area. Case folding is ASCII only: keys,
// file kinds and names compared here are ASCII.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

namespace lamivex {

constexpr char toLowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
// toLowerAscii of every byte, for loops over texts (no branch per byte).
inline constexpr std::array<unsigned char, 256> kLowerAsciiBytes = [] {
    std::array<unsigned char, 256> t{};
    for (std::size_t i = 0; i < t.size(); ++i)
        t[i] = static_cast<unsigned char>(toLowerAscii(static_cast<char>(i)));
    return t;
}();
bool sameTextIgnoringCase(std::string_view a, std::string_view b);
std::string toLowerAscii(std::string_view aText);

// A key of up to sixteen bytes compared with ASCII letters taken alike in
// either case, as two words: for readers that match every key of a section
// against a few known ones. A constant key is made at compile time, so a
// match is a load and a compare.
class FoldedKey {
public:
    constexpr explicit FoldedKey(std::string_view aText) : fSize(aText.size())
    {
        if (fSize > 16)
            throw std::length_error("a folded key holds at most 16 bytes");
        std::array<char, 16> text{};
        std::array<char, 16> fold{};
        for (std::size_t i = 0; i < fSize; ++i) {
            const char c = aText[i];
            const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
            text[i] = letter ? static_cast<char>(c | 0x20) : c;
            fold[i] = letter ? 0x20 : 0;
        }
        const auto words = std::bit_cast<std::array<std::uint64_t, 2>>(text);
        const auto folds = std::bit_cast<std::array<std::uint64_t, 2>>(fold);
        fWords[0] = words[0];
        fWords[1] = words[1];
        fFold[0] = folds[0];
        fFold[1] = folds[1];
    }
    // Whether aText is the key; a letter or'ed with 0x20 is its lower case.
    bool matches(std::string_view aText) const { return aText.size() == fSize && startOf(aText); }
    // Whether aText begins with the key.
    bool startOf(std::string_view aText) const
    {
        if (aText.size() < fSize)
            return false;
        std::uint64_t words[2] = {0, 0};
        std::memcpy(words, aText.data(), fSize);
        return (((words[0] | fFold[0]) ^ fWords[0]) | ((words[1] | fFold[1]) ^ fWords[1])) == 0;
    }
    constexpr std::size_t size() const { return fSize; }

private:
    std::uint64_t fWords[2] = {0, 0};
    std::uint64_t fFold[2] = {0, 0};
    std::size_t fSize;
};

bool startsWith(std::string_view aText, std::string_view aPrefix);
bool startsWithIgnoringCase(std::string_view aText, std::string_view aPrefix);

// Blanks (' ') removed at both ends.
std::string trimBlanks(std::string_view aText);
// Blanks and control characters (every byte up to ' ') removed at both ends.
std::string_view trimView(std::string_view aText);
std::string trimText(std::string_view aText);

// Every occurrence of aWhat, left to right without overlap, replaced by aWith.
// An empty aWhat leaves the text as it is.
std::string replaceAll(std::string_view aText, std::string_view aWhat, std::string_view aWith);
std::string replaceAllIgnoringCase(std::string_view aText, std::string_view aWhat, std::string_view aWith);

// The UTF-8 bytes of one code point (at most U+10FFFF) appended to out;
// inline, as the decoders call it for each character.
inline void appendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// The text for a message: valid UTF-8 stays, every control character (but
// the tab) and every byte outside a valid UTF-8 sequence becomes "\xHH".
std::string printableText(std::string_view aText);

enum class TUtf16Kind { None, LittleEndian, BigEndian };
// UTF-16 text: a byte-order mark, or (without one) NUL bytes in every other
// place of the first bytes, as in ASCII text written as UTF-16, or high
// bytes below 0x20 with some NUL among them, as in Greek or Cyrillic text.
TUtf16Kind detectUtf16(std::string_view aBytes);
// UTF-16 bytes (mark dropped) as UTF-8; an unpaired surrogate or an odd last
// byte becomes U+FFFD.
std::string utf16ToUtf8(std::string_view aBytes, TUtf16Kind aKind);

} // namespace lamivex
