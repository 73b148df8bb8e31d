#include "persistence/ini/IniTextCodec.h"

#include "core/base/TextHelpers.h"

#include <cstdint>
#include <cstring>

namespace lamivex {

namespace {

// Code points of the bytes 0x80..0x9F; the five bytes the code page leaves
// undefined map to the control characters of the same value, so they survive
// a round trip.
constexpr char32_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char32_t cp1252CodePoint(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return kHighControls[byte - 0x80];
    return byte;
}

constexpr char32_t kReplacement = 0xFFFD;

// Decodes one UTF-8 sequence at text[i]; answers false for an invalid one
// (overlong forms, surrogates and values above U+10FFFF included).
bool nextUtf8(std::string_view text, std::size_t& i, char32_t& cp)
{
    const auto b0 = static_cast<unsigned char>(text[i]);
    if (b0 < 0x80) {
        cp = b0;
        ++i;
        return true;
    }
    std::size_t len = 0;
    char32_t min = 0;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        len = 2;
        cp = b0 & 0x1F;
        min = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        len = 3;
        cp = b0 & 0x0F;
        min = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        len = 4;
        cp = b0 & 0x07;
        min = 0x10000;
    } else {
        return false;
    }
    if (text.size() - i < len)
        return false;
    for (std::size_t k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(text[i + k]);
        if ((b & 0xC0) != 0x80)
            return false;
        cp = (cp << 6) | (b & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return false;
    i += len;
    return true;
}

std::string decodeUtf16(std::string_view bytes, bool bigEndian)
{
    std::string out;
    out.reserve(bytes.size());
    const std::size_t units = bytes.size() / 2; // a trailing odd byte is dropped
    auto unitAt = [&](std::size_t k) -> char32_t {
        const auto a = static_cast<unsigned char>(bytes[2 * k]);
        const auto b = static_cast<unsigned char>(bytes[2 * k + 1]);
        return bigEndian ? char32_t((a << 8) | b) : char32_t((b << 8) | a);
    };
    for (std::size_t k = 0; k < units; ++k) {
        char32_t u = unitAt(k);
        if (u >= 0xD800 && u <= 0xDBFF && k + 1 < units) {
            const char32_t low = unitAt(k + 1);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                appendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
                ++k;
                continue;
            }
        }
        if (u >= 0xD800 && u <= 0xDFFF)
            u = kReplacement;
        appendUtf8(out, u);
    }
    return out;
}

std::string encodeUtf16(std::string_view text, bool bigEndian)
{
    std::string out;
    out.reserve(2 * text.size() + 2);
    auto put = [&](char32_t unit) {
        const char hi = static_cast<char>((unit >> 8) & 0xFF);
        const char lo = static_cast<char>(unit & 0xFF);
        out.push_back(bigEndian ? hi : lo);
        out.push_back(bigEndian ? lo : hi);
    };
    put(0xFEFF);
    std::size_t i = 0;
    while (i < text.size()) {
        char32_t cp = 0;
        if (!nextUtf8(text, i, cp)) {
            cp = kReplacement;
            ++i;
        }
        if (cp >= 0x10000) {
            cp -= 0x10000;
            put(0xD800 + (cp >> 10));
            put(0xDC00 + (cp & 0x3FF));
        } else {
            put(cp);
        }
    }
    return out;
}

} // namespace

bool isValidUtf8(std::string_view bytes)
{
    std::size_t i = 0;
    char32_t cp = 0;
    const std::size_t n = bytes.size();
    while (i < n) {
        // Fast path over ASCII, eight bytes at a time.
        if (n - i >= 8) {
            std::uint64_t word;
            std::memcpy(&word, bytes.data() + i, 8);
            if ((word & 0x8080808080808080ull) == 0) {
                i += 8;
                continue;
            }
        }
        if (static_cast<unsigned char>(bytes[i]) < 0x80) {
            ++i;
            continue;
        }
        if (!nextUtf8(bytes, i, cp))
            return false;
    }
    return true;
}

std::string windows1252ToUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    std::size_t i = 0;
    while (i < bytes.size()) {
        // A run of ASCII bytes is the same in both; it is found eight bytes
        // at a time.
        std::size_t end = i;
        for (std::uint64_t word; bytes.size() - end >= 8; end += 8) {
            std::memcpy(&word, bytes.data() + end, 8);
            if ((word & 0x8080808080808080ull) != 0)
                break;
        }
        while (end < bytes.size() && static_cast<unsigned char>(bytes[end]) < 0x80)
            ++end;
        out.append(bytes.data() + i, end - i);
        if (end < bytes.size())
            appendUtf8(out, cp1252CodePoint(static_cast<unsigned char>(bytes[end++])));
        i = end;
    }
    return out;
}

bool utf8ToWindows1252(std::string_view text, std::string& out)
{
    out.clear();
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        char32_t cp = 0;
        if (!nextUtf8(text, i, cp))
            return false;
        if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
            out.push_back(static_cast<char>(cp));
            continue;
        }
        bool found = false;
        for (int k = 0; k < 32; ++k) {
            if (kHighControls[k] == cp) {
                out.push_back(static_cast<char>(0x80 + k));
                found = true;
                break;
            }
        }
        if (!found)
            return false;
    }
    return true;
}

std::string decodeIniBytes(std::string_view bytes, IniEncoding& encoding)
{
    if (startsWith(bytes, "\xEF\xBB\xBF")) {
        encoding = IniEncoding::Utf8Bom;
        return std::string(bytes.substr(3));
    }
    if (startsWith(bytes, "\xFF\xFE")) {
        encoding = IniEncoding::Utf16LE;
        return decodeUtf16(bytes.substr(2), false);
    }
    if (startsWith(bytes, "\xFE\xFF")) {
        encoding = IniEncoding::Utf16BE;
        return decodeUtf16(bytes.substr(2), true);
    }
    if (isValidUtf8(bytes)) {
        encoding = IniEncoding::Utf8;
        return std::string(bytes);
    }
    encoding = IniEncoding::Windows1252;
    return windows1252ToUtf8(bytes);
}

std::string decodeIniBytes(std::string&& bytes, IniEncoding& encoding)
{
    if (startsWith(bytes, "\xEF\xBB\xBF") || startsWith(bytes, "\xFF\xFE") || startsWith(bytes, "\xFE\xFF"))
        return decodeIniBytes(std::string_view(bytes), encoding);
    // Checked once: other bytes are read as the code page.
    if (!isValidUtf8(bytes)) {
        encoding = IniEncoding::Windows1252;
        return windows1252ToUtf8(bytes);
    }
    encoding = IniEncoding::Utf8;
    return std::move(bytes);
}

std::string encodeIniText(std::string_view text, IniEncoding& encoding)
{
    switch (encoding) {
    case IniEncoding::Utf8:
        return std::string(text);
    case IniEncoding::Utf8Bom:
        return "\xEF\xBB\xBF" + std::string(text);
    case IniEncoding::Utf16LE:
        return encodeUtf16(text, false);
    case IniEncoding::Utf16BE:
        return encodeUtf16(text, true);
    case IniEncoding::Windows1252: {
        std::string out;
        if (utf8ToWindows1252(text, out))
            return out;
        encoding = IniEncoding::Utf8Bom;
        return "\xEF\xBB\xBF" + std::string(text);
    }
    }
    return std::string(text);
}

} // namespace lamivex
