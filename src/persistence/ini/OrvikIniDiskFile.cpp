#include "persistence/ini/OrvikIniDiskFile.h"

#include "core/base/NumberText.h"
#include "core/base/TextHelpers.h"
#include "persistence/ini/AtomicFile.h"
#include "persistence/ini/IniNumberText.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace lamivex {

namespace {

// A line break inside a stored text would split its line on disk and could
// make up keys or sections; it is stored as a blank.
std::string oneLine(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        if (c == '\r' || c == '\n')
            c = ' ';
    return out;
}

// Two plain scans: find_first_of searches its set once per character.
bool hasLineBreak(std::string_view text)
{
    return !text.empty() &&
           (std::memchr(text.data(), '\n', text.size()) || std::memchr(text.data(), '\r', text.size()));
}

bool parseHex(std::string_view digits, int& out)
{
    if (digits.empty())
        return false;
    std::uint64_t v = 0;
    for (char c : digits) {
        int d = 0;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        else
            return false;
        v = v * 16 + static_cast<std::uint64_t>(d);
        if (v > 0xFFFFFFFFull)
            return false;
    }
    // Hex texts cover the full 32 bits: "$FFFFFFFF" is -1.
    out = static_cast<int>(static_cast<std::int32_t>(static_cast<std::uint32_t>(v)));
    return true;
}

// The number conversion of the readers; false for a text that is no number
// (the conversion never gives NaN for a number).
bool readFloatText(std::string_view text, double& out)
{
    if (readShortDecimal(text, out))
        return true;
    out = strToFloatDef(text, std::numeric_limits<double>::quiet_NaN());
    return !std::isnan(out);
}

bool blankAtAnEnd(std::string_view t)
{
    return !t.empty() &&
           (static_cast<unsigned char>(t.front()) <= ' ' || static_cast<unsigned char>(t.back()) <= ' ');
}

// The reader trims blanks and control characters around a value, so a value
// is written without them: it reads back the same, and a save never fails
// for a typed blank.
std::string_view withoutBlankEnds(std::string_view t)
{
    if (!blankAtAnEnd(t))
        return t;
    std::size_t b = 0, e = t.size();
    while (b < e && static_cast<unsigned char>(t[b]) <= ' ')
        ++b;
    while (e > b && static_cast<unsigned char>(t[e - 1]) <= ' ')
        --e;
    return t.substr(b, e - b);
}

// Why the reader would give a key back differently (null: it would not):
// the reader splits a line at its first "=", takes a line starting with ";"
// as a comment and one in brackets as a section header, and trims blanks
// and control characters around keys.
const char* keyProblem(std::string_view aKey, std::string_view aValue)
{
    if (aKey.find('=') != std::string_view::npos)
        return "it holds \"=\"";
    if (!aKey.empty() && aKey.front() == ';')
        return "it starts with \";\"";
    if (hasLineBreak(aKey))
        return "it holds a line break";
    if (blankAtAnEnd(aKey))
        return "it starts or ends with a blank";
    if (!aKey.empty() && aKey.front() == '[' && !aValue.empty() && aValue.back() == ']')
        return "the line would read as a section header";
    return nullptr;
}

void checkKeyAndValue(const std::string& aKey, std::string_view aValue)
{
    if (const char* reason = keyProblem(aKey, aValue))
        throw IniFileError("The key '" + aKey + "' cannot be written: " + reason);
}

} // namespace

bool parseIniInteger(std::string_view text, int& out)
{
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        return parseHex(text.substr(2), out);
    if (!text.empty() && text[0] == '$')
        return parseHex(text.substr(1), out);
    std::string_view t = text;
    if (!t.empty() && t[0] == '+')
        t.remove_prefix(1);
    if (t.empty() || (t[0] == '-' && t.size() == 1))
        return false;
    int v = 0;
    auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), v, 10);
    if (ec != std::errc() || ptr != t.data() + t.size())
        return false;
    if (text[0] == '+' && t[0] == '-')
        return false;
    out = v;
    return true;
}

bool TOrvikIniDiskFile::findValue(const std::string& aKey, std::string_view& aValue) const
{
    return fFile.findValueIn(activeSection(), aKey, aValue);
}

void TOrvikIniDiskFile::setSection(const std::string& aSection)
{
    // The same name again, with no section added or removed since: the
    // number found last time stands.
    if (fSectionStamp == fFile.sectionsStamp() && aSection == fSection)
        return;
    fSection = aSection;
    fSectionHasBreak = hasLineBreak(fSection);
    fSectionIndex = fFile.findSection(fSection);
    fSectionStamp = fFile.sectionsStamp();
}

std::string_view TOrvikIniDiskFile::writeSection(std::string& aStore) const
{
    if (!fSectionHasBreak)
        return fSection;
    aStore = oneLine(fSection);
    return aStore;
}

std::string TOrvikIniDiskFile::readStringValue(const std::string& aKey,
                                               const std::string& aDefaultValue) const
{
    std::string_view v;
    return findValue(aKey, v) ? std::string(v) : aDefaultValue;
}

int TOrvikIniDiskFile::readIntegerValue(const std::string& aKey, int aDefaultValue) const
{
    std::string_view v;
    int out = 0;
    if (findValue(aKey, v) && parseIniInteger(v, out))
        return out;
    return aDefaultValue;
}

double TOrvikIniDiskFile::readDoubleValue(const std::string& aKey, double aDefaultValue) const
{
    // A missing, empty, NAN, INF or unreadable value gives the default. The
    // default would read back from its shortest round-trip text as itself,
    // so it is never formatted: a file with thousands of missing keys reads
    // as fast as one with all of them.
    std::string_view text;
    if (!findValue(aKey, text))
        return aDefaultValue;
    return iniTextToDouble(text, aDefaultValue);
}

double iniTextToDouble(std::string_view aText, double aDefault)
{
    if (aText.empty() || sameTextIgnoringCase(aText, "NAN") || sameTextIgnoringCase(aText, "INF"))
        return aDefault;
    double value = 0;
    if (readFloatText(aText, value))
        return value;
    return aDefault;
}

bool TOrvikIniDiskFile::readBooleanValue(const std::string& aKey, bool aDefaultValue) const
{
    return readIntegerValue(aKey, aDefaultValue ? 1 : 0) != 0;
}

TextList TOrvikIniDiskFile::getSectionValues() const
{
    TextList out;
    const auto si = activeSection();
    if (si == IniContent::npos)
        return out;
    const auto& lines = fFile.section(si).lines;
    out.reserve(lines.size());
    for (const auto& l : lines) {
        std::string& line = out.emplace_back();
        line.reserve(l.keyLength + (l.hasValue ? l.valueLength + 1 : 0));
        line.append(fFile.key(l));
        if (l.hasValue) {
            line.push_back('=');
            line.append(fFile.value(l));
        }
    }
    return out;
}

void TOrvikIniDiskFile::visitSectionValues(
    const std::function<void(std::string_view aKey, std::string_view aValue)>& aVisit) const
{
    const auto si = activeSection();
    if (si == IniContent::npos)
        return;
    for (const auto& l : fFile.section(si).lines)
        if (l.hasValue)
            aVisit(fFile.key(l), fFile.value(l));
}

void IOrvikIniFile::visitSectionValues(
    const std::function<void(std::string_view aKey, std::string_view aValue)>& aVisit) const
{
    // A key holds no "=": the first one ends it.
    for (const std::string& line : getSectionValues())
        if (const auto eq = line.find('='); eq != std::string::npos)
            aVisit(std::string_view(line).substr(0, eq), std::string_view(line).substr(eq + 1));
}

void IOrvikIniFile::replaceSectionWith(const IOrvikIniFile& aSource)
{
    const TextList lines = aSource.getSectionValues();
    deleteSection();
    for (const std::string& line : lines) {
        const auto eq = line.find('=');
        writeStringValue(line.substr(0, eq), eq == std::string::npos ? std::string() : line.substr(eq + 1));
    }
}

void IOrvikIniFile::writeSectionLines(const std::vector<TIniKeyLine>& aLines)
{
    deleteSection();
    for (const TIniKeyLine& l : aLines)
        writeStringValue(std::string(l.key), std::string(l.value));
}

bool TOrvikIniDiskFile::sectionExists() const
{
    return activeSection() != IniContent::npos;
}

std::string TOrvikIniDiskFile::getFileName() const
{
    return fFileName;
}

bool TOrvikIniDiskFile::valueExists(const std::string& aKey) const
{
    std::string_view v;
    return findValue(aKey, v);
}

TextList TOrvikIniDiskFile::getData() const
{
    return fFile.lines();
}

TextList TOrvikIniDiskFile::getSectionNames() const
{
    TextList out;
    out.reserve(fFile.sectionCount());
    for (std::size_t i = 0; i < fFile.sectionCount(); ++i)
        out.push_back(fFile.section(i).name);
    return out;
}

TextList TOrvikIniDiskFile::getSectionKeys() const
{
    TextList out;
    const auto si = activeSection();
    if (si == IniContent::npos)
        return out;
    for (const auto& l : fFile.section(si).lines)
        if (l.hasValue)
            out.emplace_back(fFile.key(l));
    return out;
}

std::size_t TOrvikIniDiskFile::getSectionKeyCount() const
{
    const auto si = activeSection();
    if (si == IniContent::npos)
        return 0;
    std::size_t n = 0;
    for (const auto& l : fFile.section(si).lines)
        n += l.hasValue ? 1 : 0;
    return n;
}

void TOrvikIniDiskFile::setActiveSection(const std::string& aSection)
{
    setSection(aSection);
}

std::string TOrvikIniDiskFile::getActiveSection() const
{
    return fSection;
}

void TOrvikIniDiskFile::setData(const TextList& aData)
{
    // Empty lines are dropped, so the lines read alike as one text, each
    // after a line break of its own.
    std::size_t size = 0;
    for (const auto& line : aData)
        size += line.size() + 1;
    std::string text;
    text.reserve(size);
    for (const auto& line : aData) {
        text.append(line);
        text.push_back('\n');
    }
    IniContent parsed;
    if (!parsed.addText(std::move(text)))
        throw IniFileError("The lines are too long for an ini file");
    fFile = std::move(parsed);
}

void TOrvikIniDiskFile::deleteKey(const std::string& aKey)
{
    fFile.deleteKey(fSection, aKey);
}

void TOrvikIniDiskFile::freeFile()
{
    fFile.clear();
    fOpen = false;
}

std::string TOrvikIniDiskFile::encodedText(IniEncoding& encoding) const
{
    encoding = fEncoding;
    return encodeIniText(fFile.text(fCrLf ? "\r\n" : "\n"), encoding);
}

void TOrvikIniDiskFile::write2Disk()
{
    // A freed file has lost its content; writing it would empty the file.
    if (!fOpen)
        throw IniFileError("Cannot write '" + fFileName + "': the file is not open");
    IniEncoding written = fEncoding;
    writeFileAtomically(fFileName, encodedText(written));
    fEncoding = written;
}

void TOrvikIniDiskFile::deleteSection()
{
    fFile.deleteSection(fSection);
}

void TOrvikIniDiskFile::createBackup(const std::string& aExtension)
{
    if (!fOpen)
        throw IniFileError("Cannot write a backup of '" + fFileName + "': the file is not open");
    if (fFileName.empty())
        throw IniFileError("Cannot write a backup of a file without a name");
    IniEncoding written = fEncoding;
    writeFileAtomically(fFileName + aExtension, encodedText(written));
}

void TOrvikIniDiskFile::writeValue(const std::string& aKey, std::string_view aValue)
{
    // Key after key goes to one section: by its number while that is known.
    if (!fSectionHasBreak) {
        if (fSectionStamp != fFile.sectionsStamp()) {
            fSectionIndex = fFile.findSection(fSection);
            fSectionStamp = fFile.sectionsStamp();
        }
        if (fSectionIndex != IniContent::npos) {
            fFile.setValueIn(fSectionIndex, aKey, aValue);
            return;
        }
    }
    std::string section;
    fFile.setValue(writeSection(section), aKey, aValue);
}

void TOrvikIniDiskFile::writeIntegerValue(const std::string& aKey, int aValue)
{
    checkKeyAndValue(aKey, "0");
    char text[16];
    const auto end = std::to_chars(text, text + sizeof text, aValue).ptr;
    writeValue(aKey, std::string_view(text, static_cast<std::size_t>(end - text)));
}

void TOrvikIniDiskFile::writeDoubleValue(const std::string& aKey, double aValue)
{
    checkKeyAndValue(aKey, "0");
    char text[kIniDoubleTextMax];
    writeValue(aKey, std::string_view(text, iniDoubleText(aValue, getDecimalSeparator(), text)));
}

void TOrvikIniDiskFile::writeStringValue(const std::string& aKey, const std::string& aValue)
{
    // Trimmed first: line breaks are among the trimmed characters, so only
    // those inside become blanks.
    const std::string_view trimmed = withoutBlankEnds(aValue);
    std::string store;
    const std::string_view value =
        hasLineBreak(trimmed) ? std::string_view(store = oneLine(trimmed)) : trimmed;
    checkKeyAndValue(aKey, value);
    writeValue(aKey, value);
}

void TOrvikIniDiskFile::writeBooleanValue(const std::string& aKey, bool aValue)
{
    checkKeyAndValue(aKey, "0");
    writeValue(aKey, aValue ? "1" : "0");
}

void TOrvikIniDiskFile::replaceSectionWith(const IOrvikIniFile& aSource)
{
    // The lines of a file of this layer read back as they stand, so they
    // are taken over without the writers' checks.
    const auto* source = dynamic_cast<const TOrvikIniDiskFile*>(&aSource);
    if (source == nullptr || source == this) {
        IOrvikIniFile::replaceSectionWith(aSource);
        return;
    }
    fFile.deleteSection(fSection);
    std::string section;
    fFile.appendSectionLines(writeSection(section), source->fFile, source->fSection);
}

void TOrvikIniDiskFile::writeSectionLines(const std::vector<TIniKeyLine>& aLines)
{
    // The values as writeStringValue stores them. A line it refuses or
    // changes beyond trimming, or a text of this file, goes line by line.
    std::vector<TIniKeyLine> stored;
    stored.reserve(aLines.size());
    for (const TIniKeyLine& l : aLines) {
        const std::string_view value = withoutBlankEnds(l.value);
        if (hasLineBreak(value) || keyProblem(l.key, value) || fFile.holds(l.key) || fFile.holds(value) ||
            l.key.size() > IniContent::kMaxText || value.size() > IniContent::kMaxText) {
            writeSectionLinesByLine(aLines);
            return;
        }
        stored.push_back({l.key, value});
    }
    fFile.deleteSection(fSection);
    std::string section;
    fFile.setValues(writeSection(section), stored);
}

void TOrvikIniDiskFile::writeSectionLinesByLine(const std::vector<TIniKeyLine>& aLines)
{
    // Texts of this file move when it grows: they are copied first.
    std::vector<std::string> texts;
    std::vector<TIniKeyLine> own;
    const std::vector<TIniKeyLine>* lines = &aLines;
    for (const TIniKeyLine& l : aLines)
        if (fFile.holds(l.key) || fFile.holds(l.value)) {
            texts.reserve(2 * aLines.size());
            for (const TIniKeyLine& m : aLines) {
                texts.emplace_back(m.key);
                texts.emplace_back(m.value);
            }
            own.reserve(aLines.size());
            for (std::size_t i = 0; i < texts.size(); i += 2)
                own.push_back({texts[i], texts[i + 1]});
            lines = &own;
            break;
        }
    IOrvikIniFile::writeSectionLines(*lines);
}

void TOrvikIniDiskFile::setFileBytes(std::string aBytes)
{
    IniContent parsed;
    IniEncoding encoding = IniEncoding::Utf8;
    std::string text = decodeIniBytes(std::move(aBytes), encoding);
    const auto br = text.find_first_of("\r\n");
    const bool crLf = br == std::string::npos || text[br] == '\r';
    if (!parsed.addText(std::move(text)))
        throw IniFileError("Cannot read '" + fFileName + "': the file is too large");
    fFile = std::move(parsed);
    fEncoding = encoding;
    fCrLf = crLf;
    fOpen = true;
}

void TOrvikIniDiskFile::createFile(const std::string& aFileName)
{
    std::string bytes;
    const bool exists = !aFileName.empty() && readWholeFile(aFileName, bytes);
    const std::string oldName = fFileName;
    fFileName = aFileName;
    try {
        setFileBytes(exists ? std::move(bytes) : std::string());
    } catch (...) {
        fFileName = oldName;
        throw;
    }
    setSection(std::string());
}

void TOrvikIniDiskFile::setDataInterceptor(std::shared_ptr<IProjectDataInterceptor> aInterceptor)
{
    fInterceptor = std::move(aInterceptor);
}

void TOrvikIniDiskFile::renameFile(const std::string& aNewFileName)
{
    fFileName = aNewFileName;
}

IOrvikIniFilePtr createIniFile(const std::string& aFileName)
{
    auto file = std::make_shared<TOrvikIniDiskFile>();
    file->createFile(aFileName);
    return file;
}

IOrvikIniFilePtr createSettingsIniFile(const std::string& aFileName)
{
    return createIniFile(aFileName);
}

IOrvikIniFilePtr createDataIniFile(const std::string& aFileName)
{
    return createIniFile(aFileName);
}

IOrvikIniFilePtr createMemoryIniFile()
{
    return createIniFile(std::string());
}

} // namespace lamivex
