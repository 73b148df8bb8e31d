#pragma once
// Byte encodings of ini files. In memory every text is UTF-8; on disk a file
// keeps the encoding it was read in.

#include <string>
#include <string_view>

namespace lamivex {

enum class IniEncoding {
    Utf8, // no byte-order mark
    Utf8Bom,
    Utf16LE,     // with byte-order mark
    Utf16BE,     // with byte-order mark
    Windows1252, // no byte-order mark
};

bool isValidUtf8(std::string_view bytes);

// Decodes file bytes: the byte-order mark decides; without one, valid UTF-8
// stays UTF-8 and anything else is read as Windows-1252.
std::string decodeIniBytes(std::string_view bytes, IniEncoding& encoding);
// The same, taking the bytes over when they need no conversion.
std::string decodeIniBytes(std::string&& bytes, IniEncoding& encoding);

// Encodes UTF-8 text in `encoding`. Windows-1252 text that holds a character
// the code page lacks is written as UTF-8 with a byte-order mark instead, so
// nothing is lost; `encoding` then tells what was written.
std::string encodeIniText(std::string_view text, IniEncoding& encoding);

std::string windows1252ToUtf8(std::string_view bytes);
// False when the text holds a character that Windows-1252 lacks.
bool utf8ToWindows1252(std::string_view text, std::string& out);

} // namespace lamivex
