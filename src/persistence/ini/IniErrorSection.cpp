#include "persistence/ini/IniErrorSection.h"

#include "core/base/FileKind.h"
#include "core/base/TextHelpers.h"
#include "persistence/ini/AtomicFile.h"
#include "persistence/ini/IniTextCodec.h"
#include "persistence/ini/OrvikIniFile.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace lamivex {

namespace {

bool isTrimmedByte(char c)
{
    return static_cast<unsigned char>(c) <= ' ';
}

std::string_view trimmed(std::string_view t)
{
    while (!t.empty() && isTrimmedByte(t.front()))
        t.remove_prefix(1);
    while (!t.empty() && isTrimmedByte(t.back()))
        t.remove_suffix(1);
    return t;
}

bool isLineBreak(char c)
{
    return c == '\r' || c == '\n';
}

// The value as the reader gives it back: no blank ends, one line.
std::string oneLineValue(const std::string& aValue)
{
    std::string value(trimmed(aValue));
    std::replace_if(value.begin(), value.end(), isLineBreak, ' ');
    return value;
}

struct Edit {
    std::size_t pos, length;
    std::string text;
};

bool startsWithUtf16Mark(const std::string& bytes)
{
    return bytes.size() >= 2 &&
           ((bytes[0] == '\xFF' && bytes[1] == '\xFE') || (bytes[0] == '\xFE' && bytes[1] == '\xFF'));
}

} // namespace

std::string withErrorsSection(std::string aText, int aNumber, const std::string& aMessage)
{
    const std::size_t br = aText.find_first_of("\r\n");
    const std::string eol = br != std::string::npos && aText[br] == '\n' ? "\n" : "\r\n";
    const std::string numberLine = "number=" + std::to_string(aNumber);
    const std::string msgLine = "msg=" + oneLineValue(aMessage);

    // The lines as the reader cuts them: at CR LF, LF or a lone CR.
    std::size_t p = aText.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    bool found = false, inside = false;
    std::size_t insertAt = std::string::npos;
    std::vector<Edit> edits;
    bool haveNumber = false, haveMsg = false;
    while (p < aText.size()) {
        std::size_t e = aText.find_first_of("\r\n", p);
        if (e == std::string::npos)
            e = aText.size();
        std::size_t next = e;
        if (next < aText.size())
            next += aText[next] == '\r' && next + 1 < aText.size() && aText[next + 1] == '\n' ? 2 : 1;
        const std::string_view line = trimmed(std::string_view(aText).substr(p, e - p));
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            if (inside)
                break;
            if (sameTextIgnoringCase(trimmed(line.substr(1, line.size() - 2)), "errors")) {
                found = inside = true;
                insertAt = next;
            }
        } else if (inside && !line.empty()) {
            insertAt = next;
            const std::size_t eq = line.find('=');
            if (line.front() != ';' && eq != std::string_view::npos) {
                const std::string_view key = trimmed(line.substr(0, eq));
                // The first of a repeated key is the one the reader takes.
                if (!haveNumber && sameTextIgnoringCase(key, "number")) {
                    edits.push_back({p, e - p, numberLine});
                    haveNumber = true;
                } else if (!haveMsg && sameTextIgnoringCase(key, "msg")) {
                    edits.push_back({p, e - p, msgLine});
                    haveMsg = true;
                }
            }
        }
        p = next;
    }
    std::string added;
    if (!found)
        added = "[errors]" + eol;
    if (!haveNumber)
        added += numberLine + eol;
    if (!haveMsg)
        added += msgLine + eol;
    if (!found)
        insertAt = aText.size();
    if (!added.empty()) {
        // After a last line without its line break, the break comes first.
        if (insertAt > 0 && !isLineBreak(aText[insertAt - 1]))
            added.insert(0, eol);
        edits.push_back({insertAt, 0, added});
    }
    std::sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) { return a.pos > b.pos; });
    for (const Edit& edit : edits)
        aText.replace(edit.pos, edit.length, edit.text);
    return aText;
}

void writeErrorsSection(const std::string& aFileName, int aNumber, const std::string& aMessage)
{
    const std::string kind = specialFileKind(aFileName);
    if (!kind.empty())
        throw IniFileError("Cannot write '" + aFileName + "': it is " + kind);
    std::string bytes;
    readWholeFile(aFileName, bytes);
    if (startsWithUtf16Mark(bytes)) {
        IniEncoding encoding = IniEncoding::Utf8;
        const std::string text = decodeIniBytes(std::string_view(bytes), encoding);
        writeFileAtomically(aFileName, encodeIniText(withErrorsSection(text, aNumber, aMessage), encoding));
        return;
    }
    std::string message = aMessage;
    if (!isValidUtf8(bytes)) {
        // A one-byte file: the message in its code page, '?' for what it lacks.
        std::string single;
        if (utf8ToWindows1252(aMessage, single)) {
            message = single;
        } else {
            message.clear();
            for (char c : aMessage) {
                const auto u = static_cast<unsigned char>(c);
                if (u < 0x80)
                    message += c;
                else if (u >= 0xC0) // one '?' per character
                    message += '?';
            }
        }
    }
    writeFileAtomically(aFileName, withErrorsSection(std::move(bytes), aNumber, message));
}

} // namespace lamivex
