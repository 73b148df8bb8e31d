#include "data/curves/AsciiColumnImport.h"

#include "core/base/Messages.h"
#include "core/base/NumberText.h"
#include "core/base/TextHelpers.h"
#include "data/curves/QVCurve.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>

namespace lamivex {

namespace {

// A line of the file, kept small: a file holds millions of them.
struct LineRef {
    LineRef(std::string_view t, int n) : data(t.data()), size(static_cast<std::uint32_t>(t.size())), number(n)
    {
        if (t.size() > UINT32_MAX)
            throw TextFileError("Line " + std::to_string(n) + " is too long.");
    }
    std::string_view text() const { return {data, size}; }
    const char* data;
    std::uint32_t size;
    int number; // line of the file, from 1
};

bool isSpace(char c)
{
    return static_cast<unsigned char>(c) <= ' ';
}

bool isBlankLine(std::string_view s)
{
    return trimView(s).empty();
}

std::string readFileBytes(const std::string& fileName)
{
    std::error_code ec;
    if (std::filesystem::is_directory(fileName, ec))
        throw TextFileError("Cannot open file \"" + fileName + "\". It is a folder.");
    std::ifstream in(fileName, std::ios::binary);
    if (!in)
        throw TextFileError("Cannot open file \"" + fileName + "\". " + std::strerror(errno));
    // One buffer of the file's size; a file that grows meanwhile is read on.
    std::string bytes;
    const auto size = std::filesystem::file_size(fileName, ec);
    if (!ec && size > 0) {
        bytes.resize(static_cast<std::size_t>(size));
        in.read(bytes.data(), static_cast<std::streamsize>(size));
        bytes.resize(static_cast<std::size_t>(in.gcount()));
    }
    char buf[1 << 16];
    while (in) {
        in.read(buf, sizeof buf);
        bytes.append(buf, static_cast<std::size_t>(in.gcount()));
    }
    if (in.bad())
        throw TextFileError("Error while reading file \"" + fileName + "\".");
    // UTF-16 (with a mark, or ASCII text with NUL bytes between the
    // characters) is read as the text it is, never byte by byte.
    if (const TUtf16Kind kind = detectUtf16(bytes); kind != TUtf16Kind::None)
        bytes = utf16ToUtf8(bytes, kind);
    // A NUL byte left now would be read as a blank between digits.
    if (const auto nul = bytes.find('\0'); nul != std::string::npos)
        throw TextFileError("The file \"" + fileName + "\" holds a NUL byte (at byte " + std::to_string(nul) +
                            " of its text): it is no text file.");
    return bytes;
}

// Whether one of the 8 bytes of w is a line break: a byte of w ^ pattern
// is 0 where w holds the pattern's byte.
bool holdsLineBreak(std::uint64_t w)
{
    constexpr std::uint64_t ones = 0x0101010101010101u, highs = 0x8080808080808080u;
    const std::uint64_t lf = w ^ (ones * '\n'), cr = w ^ (ones * '\r');
    return (((lf - ones) & ~lf) | ((cr - ones) & ~cr)) & highs;
}

// Calls f(line) for each line of the bytes (LF, CRLF or CR breaks).
template <class F> void forEachLine(std::string_view bytes, F f)
{
    if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xEF\xBB\xBF")
        bytes.remove_prefix(3);
    std::size_t start = 0;
    const std::size_t n = bytes.size();
    const char* const data = bytes.data();
    std::size_t i = 0;
    while (true) {
        // Eight bytes at a time up to the word that holds the next break.
        for (std::uint64_t w; i + 8 <= n; i += 8) {
            std::memcpy(&w, data + i, 8);
            if (holdsLineBreak(w))
                break;
        }
        while (i < n && data[i] != '\n' && data[i] != '\r')
            ++i;
        if (i >= n)
            break;
        f(bytes.substr(start, i - start));
        if (data[i] == '\r' && i + 1 < n && data[i + 1] == '\n')
            ++i;
        start = ++i;
    }
    if (start < n)
        f(bytes.substr(start));
}

// Calls f(token) for each blank-separated token.
template <class F> void forEachBlankToken(std::string_view s, F&& f)
{
    std::size_t i = 0;
    const std::size_t n = s.size();
    while (i < n) {
        while (i < n && isSpace(s[i]))
            ++i;
        const std::size_t b = i;
        while (i < n && !isSpace(s[i]))
            ++i;
        if (i > b)
            f(s.substr(b, i - b));
    }
}

bool isEmptyRow(std::string_view s, char sep)
{
    for (char c : s)
        if (!isSpace(c) && c != sep)
            return false;
    return true;
}

// The number that starts at p, read as exactShortDecimal reads the token of
// its characters; the decimal separator is a point, or a comma too when
// `comma`. Answers the character after it, nullptr when no such number
// starts there.
const char* readShortDecimal(const char* p, const char* const end, bool comma, double& value)
{
    static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                         1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    bool negative = false;
    if (p < end && (*p == '-' || *p == '+'))
        negative = *p++ == '-';
    // Up to 19 digits the mantissa cannot overflow, and its significant
    // digits are those of its value; longer numbers take the general way.
    std::uint64_t mantissa = 0;
    const char* const firstDigit = p;
    for (; p < end && static_cast<unsigned>(*p - '0') < 10; ++p)
        mantissa = mantissa * 10 + static_cast<unsigned>(*p - '0');
    int digits = static_cast<int>(p - firstDigit), scale = 0;
    if (p < end && (*p == '.' || (comma && *p == ','))) {
        const char* const first = ++p;
        for (; p < end && static_cast<unsigned>(*p - '0') < 10; ++p)
            mantissa = mantissa * 10 + static_cast<unsigned>(*p - '0');
        digits += static_cast<int>(p - first);
        scale -= static_cast<int>(p - first);
    }
    if (digits == 0 || digits > 19 || mantissa >= 1000000000000000u)
        return nullptr;
    if (p < end && (*p == 'e' || *p == 'E')) {
        ++p;
        bool negativeExp = false;
        if (p < end && (*p == '-' || *p == '+'))
            negativeExp = *p++ == '-';
        const char* const first = p;
        int exp = 0;
        for (; p < end && static_cast<unsigned>(*p - '0') < 10 && exp <= 1000; ++p)
            exp = exp * 10 + (*p - '0');
        if (p == first || exp > 1000)
            return nullptr;
        scale += negativeExp ? -exp : exp;
    }
    if (scale < -22 || scale > 22)
        return nullptr;
    double v = static_cast<double>(mantissa);
    v = scale < 0 ? v / kPowers[-scale] : v * kPowers[scale];
    value = negative ? -v : v;
    return p;
}

// parseRow for a row of plain decimals, each alone in its field: one pass
// over the text. -1 for any other row (empty fields, blanks inside a field,
// other numbers or words), which parseRow reads as it stands.
int parseRowOfDecimals(std::string_view text, char sep, double* row)
{
    const char* p = text.data();
    const char* const end = p + text.size();
    const bool comma = sep != ',';
    int col = 0;
    double v = 0;
    if (sep == ' ') {
        while (true) {
            while (p < end && isSpace(*p))
                ++p;
            if (p == end)
                return std::min(col, kCurveColumnCount);
            p = readShortDecimal(p, end, comma, v);
            if (!p || (p < end && !isSpace(*p)))
                return -1;
            if (col < kCurveColumnCount)
                row[col] = v;
            ++col;
        }
    }
    while (true) {
        while (p < end && *p != sep && isSpace(*p))
            ++p;
        if (p == end || *p == sep)
            return -1;
        p = readShortDecimal(p, end, comma, v);
        if (!p)
            return -1;
        while (p < end && *p != sep && isSpace(*p))
            ++p;
        if (p < end && *p != sep)
            return -1;
        if (col < kCurveColumnCount)
            row[col] = v;
        ++col;
        if (p == end)
            return std::min(col, kCurveColumnCount);
        ++p;
    }
}

// The values of one row into row[]; answers the number of columns (at most
// 26), every one of them set.
int parseRow(const LineRef& line, char sep, double* row)
{
    if (const int columns = parseRowOfDecimals(line.text(), sep, row); columns >= 0)
        return columns;
    int col = 0;
    auto emit = [&](std::string_view token) {
        if (col < kCurveColumnCount) {
            double v = 0;
            if (!asciiTokenToNumber(token, v))
                throw AsciiTokenError(line.number, std::string(token));
            row[col] = v;
        }
        ++col;
    };
    const std::string_view text = line.text();
    if (sep == ' ') {
        forEachBlankToken(text, emit);
        return std::min(col, kCurveColumnCount);
    }
    // Explicit separator: an empty field between others is a missing value.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    int pendingEmpty = 0;
    const char* p = text.data();
    const char* const end = p + text.size();
    while (true) {
        // The field up to the next separator, trimmed; whether a blank stands inside.
        while (p < end && *p != sep && isSpace(*p))
            ++p;
        const char* const b = p;
        const char* e = p;
        bool blankInside = false;
        for (; p < end && *p != sep; ++p)
            if (!isSpace(*p)) {
                blankInside = blankInside || p > e;
                e = p + 1;
            }
        const char* const stop = p;
        if (b == e) {
            ++pendingEmpty;
        } else {
            for (; pendingEmpty > 0; --pendingEmpty) {
                if (col < kCurveColumnCount)
                    row[col] = nan;
                ++col;
            }
            const std::string_view field(b, static_cast<std::size_t>(e - b));
            if (!blankInside)
                emit(field);
            else
                forEachBlankToken(field, emit);
        }
        if (stop == end)
            break;
        p = stop + 1;
    }
    // A missing last field is missing too, never a measured 0.
    for (; pendingEmpty > 0 && col < kCurveColumnCount; --pendingEmpty)
        row[col++] = nan;
    return std::min(col, kCurveColumnCount);
}

// A number of at most 15 significant digits and a small decimal exponent
// ([sign] digits [(.|,) digits] [(e|E) [sign] digits]): its digits and the
// power of ten are exact doubles, so one multiplication or division rounds
// correctly, to the value from_chars gives. False for anything else.
bool exactShortDecimal(std::string_view token, double& value)
{
    static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                         1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const char* p = token.data();
    const char* const end = p + token.size();
    bool negative = false;
    if (p < end && (*p == '-' || *p == '+'))
        negative = *p++ == '-';
    std::uint64_t mantissa = 0;
    int digits = 0, significant = 0, scale = 0;
    for (; p < end && *p >= '0' && *p <= '9'; ++p, ++digits) {
        if (significant > 0 || *p != '0')
            ++significant;
        mantissa = mantissa * 10 + static_cast<unsigned>(*p - '0');
        if (significant > 15)
            return false;
    }
    if (p < end && (*p == '.' || *p == ',')) {
        for (++p; p < end && *p >= '0' && *p <= '9'; ++p, ++digits) {
            if (significant > 0 || *p != '0')
                ++significant;
            mantissa = mantissa * 10 + static_cast<unsigned>(*p - '0');
            --scale;
            if (significant > 15)
                return false;
        }
    }
    if (digits == 0)
        return false;
    if (p < end && (*p == 'e' || *p == 'E')) {
        ++p;
        bool negativeExp = false;
        if (p < end && (*p == '-' || *p == '+'))
            negativeExp = *p++ == '-';
        if (p == end)
            return false;
        int exp = 0;
        for (; p < end && *p >= '0' && *p <= '9'; ++p) {
            exp = exp * 10 + (*p - '0');
            if (exp > 1000)
                return false;
        }
        scale += negativeExp ? -exp : exp;
    }
    if (p != end || scale < -22 || scale > 22)
        return false;
    double v = static_cast<double>(mantissa);
    v = scale < 0 ? v / kPowers[-scale] : v * kPowers[scale];
    value = negative ? -v : v;
    return true;
}

TASCIIColumns parseBlock(const LineRef* first, const LineRef* last, char sep)
{
    TASCIIColumns block;
    block.positions = {0};
    while (first < last && isEmptyRow(first->text(), sep))
        ++first;
    while (last > first && isEmptyRow((last - 1)->text(), sep))
        --last;
    TCurveTable& table = block.values;
    double row[kCurveColumnCount];
    bool reserved = false;
    for (const LineRef* line = first; line < last; ++line) {
        if (isEmptyRow(line->text(), sep)) {
            const int n = static_cast<int>(table.size());
            if (n > block.positions.back())
                block.positions.push_back(n);
            continue;
        }
        const int columns = parseRow(*line, sep, row);
        if (!reserved) { // the first row shows the width of most
            table.reserve(static_cast<std::size_t>(last - line), columns);
            reserved = true;
        }
        table.append(row, columns);
    }
    return block;
}

// The fields of a line split at commas, each one number without blanks or
// empty; -1 when the line does not read so.
int commaFieldCount(std::string_view line)
{
    int count = 0;
    while (true) {
        const auto pos = line.find(',');
        const std::string_view field = trimView(line.substr(0, pos));
        double v = 0;
        if (!field.empty()) {
            for (char c : field)
                if (isSpace(c))
                    return -1;
            if (!asciiTokenToNumber(field, v))
                return -1;
        }
        ++count;
        if (pos == std::string_view::npos)
            return count;
        line.remove_prefix(pos + 1);
    }
}

// The blank-separated numbers of a line (decimal commas allowed); -1 when a
// token is no number.
int blankTokenCount(std::string_view line)
{
    int count = 0;
    bool ok = true;
    forEachBlankToken(line, [&](std::string_view t) {
        double v = 0;
        ok = ok && asciiTokenToNumber(t, v);
        ++count;
    });
    return ok ? count : -1;
}

struct SeparatorChoice {
    char separator = ' ';
    bool ambiguous = false;
};

// The separator of a file, decided from all its data lines together: a tab
// or semicolon in the first data line decides at once. A comma there may
// separate columns or decimals; the reading under which every data line
// reads as numbers wins, and when both do, the one with the same column
// count on every line. When both readings hold throughout and give
// different columns, the file is ambiguous.
SeparatorChoice chooseSeparator(const std::vector<LineRef>& lines)
{
    const std::string_view first = trimView(lines[0].text());
    SeparatorChoice choice;
    choice.separator = detectAsciiSeparator(first);
    if (choice.separator == '\t' || choice.separator == ';' || first.find(',') == std::string_view::npos)
        return choice;
    bool commaReads = true, blankReads = true, commaSame = true, blankSame = true;
    int commaColumns = -2, blankColumns = -2;
    for (const LineRef& line : lines) {
        if (!commaReads && !blankReads)
            break;
        const std::string_view text = trimView(line.text());
        if (!isAsciiDataLine(text))
            continue;
        if (commaReads) {
            const int n = commaFieldCount(text);
            commaReads = n > 0;
            commaSame = commaSame && (commaColumns == -2 || n == commaColumns);
            commaColumns = n;
        }
        if (blankReads) {
            const int n = blankTokenCount(text);
            blankReads = n > 0;
            blankSame = blankSame && (blankColumns == -2 || n == blankColumns);
            blankColumns = n;
        }
    }
    if (commaReads && blankReads) {
        if (commaColumns == blankColumns && commaSame && blankSame)
            choice.separator = ','; // both read the same numbers
        else if (commaSame != blankSame)
            choice.separator = commaSame ? ',' : ' ';
        else
            choice.ambiguous = true;
    } else if (commaReads || blankReads) {
        choice.separator = commaReads ? ',' : ' ';
    }
    // Neither reading holds: the first line's separator, so that the
    // message names the line that is no number.
    return choice;
}

std::string withFileName(const std::string& fileName, const std::string& text)
{
    if (fileName.empty())
        return text;
    if (text.empty())
        return fileName;
    return fileName + ": " + text;
}

TASCIIColumnArray splitImpl(std::vector<LineRef>& lines, bool& aError, bool onlyDeleteAtBeginning,
                            const std::string& fileName)
{
    aError = false;
    std::size_t b = 0, e = lines.size();
    while (b < e && isBlankLine(lines[b].text()))
        ++b;
    while (e > b && isBlankLine(lines[e - 1].text()))
        --e;

    // The lines that stay are moved to the front, in place.
    std::size_t kept = 0;
    const auto keep = [&](const LineRef& line) { lines[kept++] = line; };
    std::vector<std::size_t> starts;
    std::size_t s = 0;
    for (std::size_t i = b; i < e; ++i) {
        const LineRef line = lines[i];
        const std::string_view trimmed = trimView(line.text());
        if (isAsciiDataLine(trimmed)) {
            keep(line);
            continue;
        }
        const std::size_t p = kept;
        const bool hasNext = i + 1 < e;
        if (p > 0 && hasNext && p != s && isBlankLine(lines[i + 1].text())) {
            starts.push_back(p);
            s = p;
        }
        if (trimmed.empty() && p > 0)
            keep(line);
        else if (onlyDeleteAtBeginning && p > 0)
            keep(line);
        // otherwise the line is dropped
    }
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(kept), lines.end());
    if (lines.empty()) {
        if (fileName.empty())
            showInputError(133);
        else
            showInputError(133, fileName);
        aError = true;
        return {};
    }

    const SeparatorChoice choice = chooseSeparator(lines);
    if (choice.ambiguous) {
        showInputError(113, withFileName(fileName, "The comma may separate the columns or the decimals. "
                                                   "Write decimals with a point or separate the columns "
                                                   "with tabs or semicolons."));
        aError = true;
        return {};
    }
    const char sep = choice.separator;
    TASCIIColumnArray result;
    starts.push_back(lines.size());
    std::size_t from = 0;
    try {
        for (std::size_t to : starts) {
            const LineRef* first = lines.data() + from;
            const LineRef* last = lines.data() + to;
            from = to;
            bool any = false;
            for (const LineRef* l = first; l < last && !any; ++l)
                any = !isBlankLine(l->text());
            if (any)
                result.push_back(parseBlock(first, last, sep));
        }
    } catch (const AsciiTokenError& ex) {
        showInputError(113, withFileName(fileName, ex.what()));
        aError = true;
        return {};
    }
    return result;
}

} // namespace

AsciiTokenError::AsciiTokenError(int aLine, const std::string& aToken)
    : std::runtime_error("Line " + std::to_string(aLine) + ": '" + printableText(aToken) +
                         "' is not a number."),
      fLine(aLine)
{
}

TextList readTextFileLines(const std::string& fileName)
{
    const std::string bytes = readFileBytes(fileName);
    TextList lines;
    forEachLine(bytes, [&lines](std::string_view l) { lines.emplace_back(l); });
    return lines;
}

TextList TRawDataAccessASCII::readData2StringList(const std::string& aFileName, ICalcPercentAndTime*,
                                                  bool& aErrorOccured)
{
    aErrorOccured = false;
    return readTextFileLines(aFileName);
}

void TCurveRawDataAccessList::addAccess(const std::string& aExt, IRawDataAccessPtr aAccess)
{
    if (!fList.emplace(aExt, std::move(aAccess)).second)
        throw std::invalid_argument("Duplicates not allowed: " + aExt);
}

IRawDataAccessPtr TCurveRawDataAccessList::getAccessByExtension(const std::string& aExt) const
{
    auto it = fList.find(aExt);
    return it == fList.end() ? fStd : it->second;
}

bool isNumberCharacter(char c)
{
    return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == ',' || c == 'e' || c == 'E' ||
           c == ' ';
}

bool isNanOrInfText(std::string_view text)
{
    return sameTextIgnoringCase(text, "nan") || sameTextIgnoringCase(text, "inf") ||
           sameTextIgnoringCase(text, "-inf") || sameTextIgnoringCase(text, "+inf");
}

bool isAsciiDataLine(std::string_view line)
{
    line = trimView(line);
    if (line.empty())
        return false;
    // A row may begin with missing values between semicolons.
    std::size_t firstField = 0;
    while (firstField < line.size() &&
           (line[firstField] == ';' || line[firstField] == ' ' || line[firstField] == '\t'))
        ++firstField;
    if (firstField == line.size())
        return false;
    if (firstField > 0 && line[0] == ';')
        line.remove_prefix(firstField);
    const char c = line[0];
    if (c == 'e' || c == 'E')
        return false;
    // A rule of dashes or dots under a header holds no digit.
    if (isNumberCharacter(c) &&
        std::any_of(line.begin(), line.end(), [](char d) { return d >= '0' && d <= '9'; }))
        return true;
    // A row may begin with a missing value.
    std::size_t end = (c == '-' || c == '+') ? 1 : 0;
    while (end < line.size() &&
           ((line[end] >= 'a' && line[end] <= 'z') || (line[end] >= 'A' && line[end] <= 'Z')))
        ++end;
    return isNanOrInfText(line.substr(0, end)) &&
           (end == line.size() || !std::isalnum(static_cast<unsigned char>(line[end])));
}

bool asciiTokenToNumber(std::string_view token, double& value)
{
    // Most tokens are short decimals; they are neither nan nor inf.
    if (exactShortDecimal(token, value))
        return true;
    if (isNanOrInfText(token)) {
        if (sameTextIgnoringCase(token, "nan"))
            value = std::numeric_limits<double>::quiet_NaN();
        else
            value = token[0] == '-' ? -std::numeric_limits<double>::infinity()
                                    : std::numeric_limits<double>::infinity();
        return true;
    }
    // [sign] digits [(.|,) digits] [(e|E) [sign] digits], digits on one side
    // of the decimal separator at least.
    const std::size_t n = token.size();
    // The common case, a token from_chars reads whole as it stands: digits
    // (after a minus), a point, digits, an exponent.
    if (n > 0 && n <= 64 && (token[0] >= '0' && token[0] <= '9')) {
        const char* const end = token.data() + n;
        auto [ptr, ec] = std::from_chars(token.data(), end, value);
        if (ec == std::errc() && ptr == end)
            return true;
    }
    if (n == 0 || n > 64)
        return n > 0 && parseFloatStrict(token, token.find(',') != std::string_view::npos ? ',' : '.', value);
    char buf[65];
    std::size_t len = 0, i = 0;
    if (token[i] == '+' || token[i] == '-') {
        if (token[i] == '-')
            buf[len++] = '-';
        ++i;
    }
    std::size_t digits = 0;
    while (i < n && token[i] >= '0' && token[i] <= '9') {
        buf[len++] = token[i++];
        ++digits;
    }
    if (i < n && (token[i] == '.' || token[i] == ',')) {
        buf[len++] = '.';
        ++i;
        while (i < n && token[i] >= '0' && token[i] <= '9') {
            buf[len++] = token[i++];
            ++digits;
        }
    }
    if (digits == 0)
        return false;
    if (i < n && (token[i] == 'e' || token[i] == 'E')) {
        buf[len++] = 'e';
        ++i;
        if (i < n && (token[i] == '+' || token[i] == '-'))
            buf[len++] = token[i++];
        std::size_t expDigits = 0;
        while (i < n && token[i] >= '0' && token[i] <= '9') {
            buf[len++] = token[i++];
            ++expDigits;
        }
        if (expDigits == 0)
            return false;
    }
    if (i != n)
        return false;
    auto [ptr, ec] = std::from_chars(buf, buf + len, value);
    if (ec == std::errc::result_out_of_range)
        return parseFloatStrict(std::string_view(buf, len), '.', value); // underflow reads as 0
    return ec == std::errc() && ptr == buf + len;
}

char detectAsciiSeparator(std::string_view line)
{
    if (line.find('\t') != std::string_view::npos)
        return '\t';
    if (line.find(';') != std::string_view::npos)
        return ';';
    if (line.find(',') != std::string_view::npos) {
        bool allNumbers = true;
        forEachBlankToken(line, [&allNumbers](std::string_view t) {
            double v;
            if (!asciiTokenToNumber(t, v))
                allNumbers = false;
        });
        if (!allNumbers)
            return ',';
    }
    return ' ';
}

TASCIIColumns parseASCIIBlock(const TextList& lines, char separator)
{
    std::vector<LineRef> refs;
    refs.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
        refs.push_back({lines[i], static_cast<int>(i + 1)});
    return parseBlock(refs.data(), refs.data() + refs.size(), separator);
}

TASCIIColumnArray splitLinesIntoASCIIBlocks(TextList& lines, bool& aError, bool onlyDeleteAtBeginning)
{
    std::vector<LineRef> refs;
    refs.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
        refs.push_back({lines[i], static_cast<int>(i + 1)});
    TASCIIColumnArray result = splitImpl(refs, aError, onlyDeleteAtBeginning, std::string());
    TextList kept;
    kept.reserve(refs.size());
    for (const auto& r : refs)
        kept.emplace_back(r.text());
    lines = std::move(kept);
    return result;
}

TASCIIColumnArray readASCIIColumnsFromFile(const std::string& fileName, bool& aError,
                                           const ICurveRawDataAccessList* aAccessList,
                                           bool onlyDeleteAtBeginning, ICalcPercentAndTime* aInfo)
{
    aError = false;
    std::vector<LineRef> refs;
    TextList readerLines;
    std::string bytes;
    try {
        if (aAccessList) {
            auto access = aAccessList->getAccessByExtension(extractFileExt(fileName));
            if (!access)
                throw TextFileError("No reader for file \"" + fileName + "\".");
            readerLines = access->readData2StringList(fileName, aInfo, aError);
            if (aError)
                return {};
            refs.reserve(readerLines.size());
            for (std::size_t i = 0; i < readerLines.size(); ++i)
                refs.push_back({readerLines[i], static_cast<int>(i + 1)});
        } else {
            bytes = readFileBytes(fileName);
            // Room for the lines at once: the list is the largest part after the bytes.
            auto breaks = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
            if (breaks == 0)
                breaks = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\r'));
            refs.reserve(breaks + 1);
            int number = 0;
            forEachLine(bytes, [&](std::string_view l) { refs.push_back({l, ++number}); });
        }
    } catch (const std::exception& ex) {
        const std::string text = ex.what();
        showInputError(113, text.find(fileName) == std::string::npos ? withFileName(fileName, text) : text);
        aError = true;
        return {};
    }
    return splitImpl(refs, aError, onlyDeleteAtBeginning, fileName);
}

} // namespace lamivex
