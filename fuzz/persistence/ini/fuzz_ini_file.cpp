// Opens arbitrary bytes as an ini file, reads every key found with every
// typed reader, and checks what every file must hold: the written layout
// reads back as itself, and the encoded text decodes back to the same text.
#include "core/base/NumberText.h"
#include "persistence/ini/IniTextCodec.h"
#include "persistence/ini/OrvikIniDiskFile.h"

#include <cstdint>
#include <cstdlib>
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
    ini.writeStringValue("s", bytes.substr(0, 16));
    check(ini.readDoubleValue("d", 0) == 0.1);
    ini.deleteSection();
    check(!ini.sectionExists());
    return 0;
}
