// Opens arbitrary bytes as an ini file, reads every key found with every
// typed reader, and checks what every file must hold: the written layout
// reads back as itself, the encoded text decodes back to the same text, and
// a key, text or double the writers accept reads back as it was written.
#include "core/base/NumberText.h"
#include "persistence/ini/IniTextCodec.h"
#include "persistence/ini/OrvikIniDiskFile.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

using namespace lamivex;

namespace {
void check(bool ok)
{
    if (!ok)
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string bytes(reinterpret_cast<const char*>(data), size);
    setDecimalSeparator(size % 2 ? ',' : '.');

    TOrvikIniDiskFile ini;
    ini.setFileBytes(bytes);
    for (const auto& section : ini.getSectionNames()) {
        ini.setActiveSection(section);
        check(ini.sectionExists());
        for (const auto& key : ini.getSectionKeys()) {
            check(ini.valueExists(key));
            const std::string text = ini.readStringValue(key, "\x01");
            check(text != "\x01");
            (void)ini.readIntegerValue(key, 7);
            (void)ini.readBooleanValue(key, true);
            const double d = ini.readDoubleValue(key, 2.5);
            (void)d;
        }
        (void)ini.getSectionValues();
    }

    // The layout is stable: parsing what getData gives yields it again.
    const TextList layout = ini.getData();
    TOrvikIniDiskFile again;
    again.setData(layout);
    check(again.getData() == layout);

    // Encoding what was read and decoding it again gives the same text,
    // except for Windows-1252 bytes that happen to form valid UTF-8.
    std::string text;
    for (const auto& line : layout)
        text += line + "\r\n";
    IniEncoding encoding = ini.getEncoding();
    const std::string encoded = encodeIniText(text, encoding);
    if (encoding != IniEncoding::Windows1252) {
        IniEncoding decodedAs = IniEncoding::Utf8;
        const std::string decoded = decodeIniBytes(encoded, decodedAs);
        check(decodedAs == encoding);
        check(decoded == text);
    }

    // Writes after reads keep working on the same content.
    ini.setActiveSection("fuzz");
    ini.writeDoubleValue("d", 0.1);
    check(ini.readDoubleValue("d", 0) == 0.1);

    // A key and text the writer accepts read back from the written layout
    // (line breaks in a text turn into blanks); others raise IniFileError.
    const std::string key = bytes.substr(0, 8);
    std::string value = bytes.size() > 8 ? bytes.substr(8, 16) : std::string();
    double number = 0;
    if (bytes.size() >= 8)
        std::memcpy(&number, bytes.data(), sizeof number);
    bool written = true;
    try {
        ini.writeStringValue(key, value);
    } catch (const IniFileError&) {
        written = false;
    }
    for (char& c : value)
        if (c == '\r' || c == '\n')
            c = ' ';
    // Blanks and control characters at the ends are not written.
    while (!value.empty() && static_cast<unsigned char>(value.front()) <= ' ')
        value.erase(value.begin());
    while (!value.empty() && static_cast<unsigned char>(value.back()) <= ' ')
        value.pop_back();
    TOrvikIniDiskFile reread;
    reread.setData(ini.getData());
    reread.setActiveSection("fuzz");
    if (written)
        check(reread.readStringValue(key, "\x01") == value);
    if (std::isfinite(number)) {
        ini.writeDoubleValue("n", number);
        reread.setData(ini.getData());
        reread.setActiveSection("fuzz");
        const double back = reread.readDoubleValue("n", 0);
        check(std::memcmp(&back, &number, sizeof number) == 0 || (back == 0 && number == 0));
    }
    ini.deleteSection();
    check(!ini.sectionExists());
    return 0;
}
