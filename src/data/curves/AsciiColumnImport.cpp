#include "data/curves/AsciiColumnImport.h"

#include "core/base/FileKind.h"
#include "core/base/Messages.h"
#include "core/base/NumberText.h"
#include "core/base/TextHelpers.h"
#include "data/curves/QVCurve.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>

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

std::ifstream openTextFile(const std::string& fileName)
{
    // A FIFO, device or socket is never opened: a FIFO would wait for a writer.
    if (const std::string kind = specialFileKind(fileName); !kind.empty())
        throw TextFileError("Cannot open file \"" + fileName + "\". It is " + kind + ".");
    std::ifstream in(fileName, std::ios::binary);
    if (!in)
        throw TextFileError("Cannot open file \"" + fileName + "\". " + std::strerror(errno));
    return in;
}

// Whether the text of a file is UTF-16, which detectUtf16 tells from its first 4 kB.
bool isUtf16File(const std::string& fileName)
{
    std::ifstream in = openTextFile(fileName);
    char head[4096];
    in.read(head, sizeof head);
    if (in.bad())
        throw TextFileError("Error while reading file \"" + fileName + "\".");
    return detectUtf16(std::string_view(head, static_cast<std::size_t>(in.gcount()))) != TUtf16Kind::None;
}

std::string readFileBytes(const std::string& fileName)
{
    std::ifstream in = openTextFile(fileName);
    std::error_code ec;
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

bool startsWithByteOrderMark(std::string_view bytes)
{
    return bytes.size() >= 3 && bytes.substr(0, 3) == "\xEF\xBB\xBF";
}

// The line of text that starts at pos (LF, CRLF or CR breaks); pos moves on
// past its break.
std::string_view nextLine(std::string_view text, std::size_t& pos)
{
    const std::size_t n = text.size();
    const char* const data = text.data();
    std::size_t i = pos;
    // Eight bytes at a time up to the word that holds the next break.
    for (std::uint64_t w; i + 8 <= n; i += 8) {
        std::memcpy(&w, data + i, 8);
        if (holdsLineBreak(w))
            break;
    }
    while (i < n && data[i] != '\n' && data[i] != '\r')
        ++i;
    const std::string_view line = text.substr(pos, i - pos);
    if (i < n && data[i] == '\r' && i + 1 < n && data[i + 1] == '\n')
        ++i;
    pos = i < n ? i + 1 : n;
    return line;
}

// Calls f(line) for each line of the bytes, a byte-order mark at their start
// kept.
template <class F> void forEachLineOf(std::string_view bytes, F& f)
{
    for (std::size_t pos = 0; pos < bytes.size();)
        f(nextLine(bytes, pos));
}

// The same for the lines of a text, its byte-order mark dropped.
template <class F> void forEachLine(std::string_view bytes, F f)
{
    if (startsWithByteOrderMark(bytes))
        bytes.remove_prefix(3);
    forEachLineOf(bytes, f);
}

// Calls f(piece, at) for the pieces of a file, each a run of whole lines
// (breaks included) that starts at byte `at` of the file, reading it a piece
// at a time: the file is never held whole; f answers false to stop. Raises
// TextFileError as readFileBytes does. For a file of 8-bit text
// (isUtf16File false).
template <class F> void forEachFilePiece(const std::string& fileName, F f)
{
    std::ifstream in = openTextFile(fileName);
    constexpr std::size_t kPiece = std::size_t{1} << 20;
    std::string buf;
    std::size_t carry = 0, before = 0; // bytes kept from the last piece; bytes of the file before buf
    bool first = true;
    while (true) {
        if (buf.size() < carry + kPiece)
            buf.resize(carry + kPiece);
        in.read(buf.data() + carry, static_cast<std::streamsize>(kPiece));
        if (in.bad())
            throw TextFileError("Error while reading file \"" + fileName + "\".");
        const auto got = static_cast<std::size_t>(in.gcount());
        const bool end = !in;
        const std::size_t n = carry + got;
        const std::string_view piece(buf.data(), n);
        std::size_t from = 0;
        if (first && startsWithByteOrderMark(piece))
            from = 3;
        first = false;
        if (const auto nul = piece.find('\0', carry); nul != std::string_view::npos)
            throw TextFileError("The file \"" + fileName + "\" holds a NUL byte (at byte " +
                                std::to_string(before + nul) + " of its text): it is no text file.");
        // Up to the last break, unless a CR that an LF of the next piece may follow.
        std::size_t cut = n;
        if (!end) {
            // The CR is looked for only where no LF is: rfind goes byte by byte.
            if (const auto lf = piece.rfind('\n'); lf != std::string_view::npos) {
                cut = lf + 1;
            } else {
                const auto cr = n > 1 ? piece.rfind('\r', n - 2) : std::string_view::npos;
                cut = cr != std::string_view::npos ? cr + 1 : 0;
            }
            cut = std::max(cut, from);
        }
        if (cut > from && !f(piece.substr(from, cut - from), before + from))
            return;
        carry = n - cut;
        std::memmove(buf.data(), buf.data() + cut, carry);
        before += cut;
        if (end)
            return;
    }
}

std::size_t fileSizeOf(const std::string& fileName)
{
    std::error_code ec;
    const auto size = std::filesystem::file_size(fileName, ec);
    return ec ? 0 : static_cast<std::size_t>(size);
}

// Calls f(line, bytesLeft) for each line of a file (bytesLeft: those of the
// file from the line on).
template <class F> void forEachFileLine(const std::string& fileName, F f)
{
    const std::size_t fileSize = fileSizeOf(fileName);
    forEachFilePiece(fileName, [&](std::string_view piece, std::size_t at) {
        auto line = [&](std::string_view l) {
            const std::size_t pos = at + static_cast<std::size_t>(l.data() - piece.data());
            f(l, fileSize > pos ? fileSize - pos : 0);
        };
        forEachLineOf(piece, line);
        return true;
    });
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

// How many rows may still come, from a line on: the lines left where they
// are known, else an estimate from the bytes left.
struct RowsLeft {
    std::size_t lines = 0, bytes = 0;

    std::size_t estimate(std::size_t lineSize) const
    {
        if (lines > 0)
            return lines;
        // rows like this one, and a quarter more; a row takes two bytes at least
        const std::size_t like = bytes / (lineSize + 1);
        return std::min(like + like / 4 + 1, bytes / 2 + 1);
    }
};

// One block's table, row by row: empty rows (blanks and separators only)
// at its start and end are dropped, those between rows start a new part.
class BlockParser {
public:
    explicit BlockParser(char sep) : fSep(sep) { fBlock.positions = {0}; }
    // Room for the rows left is taken at the first row.
    void add(const LineRef& line, const RowsLeft& rowsLeft)
    {
        const std::string_view text = line.text();
        fAny = fAny || !isBlankLine(text);
        if (isEmptyRow(text, fSep)) {
            fPart = true;
            return;
        }
        TCurveTable& table = fBlock.values;
        if (fPart) {
            const int n = static_cast<int>(table.size());
            if (n > fBlock.positions.back())
                fBlock.positions.push_back(n);
            fPart = false;
        }
        const int columns = parseRow(line, fSep, fRow);
        if (!fReserved) { // the first row shows the width of most
            table.reserve(rowsLeft.estimate(text.size()), columns);
            fReserved = true;
        }
        table.append(fRow, columns);
    }
    // Whether the next row goes on the open part as it stands.
    bool steady() const { return fReserved && !fPart; }
    // Rows of plain decimals, `width` values each, that add() would take so
    // while steady().
    void addRows(const double* values, std::size_t rows, int width)
    {
        fAny = true;
        fBlock.values.appendRows(values, rows, width);
    }
    // Whether a line of the block holds more than blanks.
    bool any() const { return fAny; }
    TASCIIColumns take() { return std::move(fBlock); }

private:
    TASCIIColumns fBlock;
    double fRow[kCurveColumnCount];
    char fSep;
    bool fAny = false, fPart = false, fReserved = false;
};

TASCIIColumns parseBlock(const LineRef* first, const LineRef* last, char sep)
{
    BlockParser parser(sep);
    for (const LineRef* line = first; line < last; ++line)
        parser.add(*line, {static_cast<std::size_t>(last - line), 0});
    return parser.take();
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
};

// The separator of a file, decided from all its data lines together: a tab
// or semicolon in the first data line decides at once. A comma there is a
// decimal separator with the blanks separating the columns, as long as every
// data line reads so ("0,5" is 0.5, "10,200" is 10.2); when a line does not
// (two commas in a number, "1.5,2.5"), the comma separates the columns where
// every data line reads so.
template <class ForEachLine> SeparatorChoice chooseSeparator(std::string_view firstDataLine, ForEachLine each)
{
    const std::string_view first = trimView(firstDataLine);
    SeparatorChoice choice;
    choice.separator = detectAsciiSeparator(first);
    if (choice.separator == '\t' || choice.separator == ';' || first.find(',') == std::string_view::npos)
        return choice;
    bool commaReads = true, blankReads = true;
    each([&](const LineRef& line) {
        if (!commaReads && !blankReads)
            return;
        const std::string_view text = trimView(line.text());
        if (!isAsciiDataLine(text))
            return;
        commaReads = commaReads && commaFieldCount(text) > 0;
        blankReads = blankReads && blankTokenCount(text) > 0;
    });
    if (blankReads)
        choice.separator = ' ';
    else if (commaReads)
        choice.separator = ',';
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

// The blocks of a file's lines, built in one pass as the lines come: a line
// that stays goes straight into its block. A non-data line and the blank
// lines after it wait for the next non-blank line, which tells whether they
// start a new block (a non-data line followed by a blank line does); blank
// lines at the end are dropped. The separator is the given one, else the
// first data line's; where that line leaves it to all data lines,
// needsSeparator() turns true and the lines are to be given again with it.
// A token that is no number stops the parsing, not the sorting of the lines.
class BlockBuilder {
public:
    BlockBuilder(bool onlyDeleteAtBeginning, char separator, TextList* kept)
        : fOnlyAtBeginning(onlyDeleteAtBeginning), fSep(separator), fKept(kept)
    {
    }

    void add(const LineRef& line, const RowsLeft& rowsLeft)
    {
        if (fNeedsSeparator)
            return;
        fRowsLeft = rowsLeft;
        const std::string_view trimmed = trimView(line.text());
        if (trimmed.empty()) {
            fWaiting.push_back({std::string(line.text()), line.number, false});
            return;
        }
        flush(true);
        if (isAsciiDataLine(trimmed))
            keep(line);
        else
            fWaiting.push_back({std::string(line.text()), line.number, true});
    }

    // The blocks; error set (and a numbered message shown) for a file
    // without data lines or with a token that is no number.
    TASCIIColumnArray finish(bool& aError, const std::string& fileName)
    {
        flush(false);
        closeBlock();
        if (fCount == 0) {
            if (fileName.empty())
                showInputError(133);
            else
                showInputError(133, fileName);
            aError = true;
            return {};
        }
        if (!fTokenError.empty()) {
            showInputError(113, withFileName(fileName, fTokenError));
            aError = true;
            return {};
        }
        return std::move(fResult);
    }

    bool needsSeparator() const { return fNeedsSeparator; }
    // The first data line, once needsSeparator().
    const std::string& firstDataLine() const { return fFirstDataLine; }

    // Whether a line of plain decimals (plainRowWidth) would go straight on
    // the open part of the open block, and nothing else change: the separator
    // is known and no line waits.
    bool steady() const
    {
        return !fNeedsSeparator && !fKept && fWaiting.empty() && fParser && fTokenError.empty() &&
               fParser->steady();
    }
    char separator() const { return fSep; }
    // Lines of plain decimals, while steady().
    void addPlainRows(const double* values, std::size_t rows, int width)
    {
        fCount += rows;
        fParser->addRows(values, rows, width);
    }

private:
    struct Waiting {
        std::string text;
        int number;
        bool nonBlank;
    };

    // The waiting lines, a non-data line first and blank lines after it, or
    // blank lines alone; more lines follow when `more`.
    void flush(bool more)
    {
        for (std::size_t k = 0; k < fWaiting.size(); ++k) {
            const Waiting& w = fWaiting[k];
            // Blank lines up to the end of the file are dropped.
            if (!more && !w.nonBlank)
                break;
            // Only the first waiting line may be a non-blank one.
            const bool nextBlank = k + 1 < fWaiting.size();
            if (fCount > 0 && more && fCount != fStart && nextBlank) {
                closeBlock();
                fStart = fCount;
            }
            if (fCount > 0 && (!w.nonBlank || fOnlyAtBeginning))
                keep(LineRef(w.text, w.number));
        }
        fWaiting.clear();
    }

    void keep(const LineRef& line)
    {
        if (fCount == 0 && fSep == 0) {
            const std::string_view first = trimView(line.text());
            const char sep = detectAsciiSeparator(first);
            if (sep != '\t' && sep != ';' && first.find(',') != std::string_view::npos) {
                fNeedsSeparator = true;
                fFirstDataLine = std::string(line.text());
                return;
            }
            fSep = sep;
        }
        ++fCount;
        if (fKept)
            fKept->emplace_back(line.text());
        if (!fParser)
            fParser.emplace(fSep);
        if (!fTokenError.empty())
            return;
        try {
            fParser->add(line, fRowsLeft);
        } catch (const AsciiTokenError& ex) {
            fTokenError = ex.what();
        }
    }

    void closeBlock()
    {
        if (fParser && fParser->any() && fTokenError.empty())
            fResult.push_back(fParser->take());
        fParser.reset();
    }

    bool fOnlyAtBeginning;
    char fSep;
    TextList* fKept;
    std::vector<Waiting> fWaiting;
    std::optional<BlockParser> fParser;
    TASCIIColumnArray fResult;
    std::size_t fCount = 0, fStart = 0;
    RowsLeft fRowsLeft;
    std::string fTokenError, fFirstDataLine;
    bool fNeedsSeparator = false;
};

// The blocks of the lines that feed(builder) gives the builder; each(f)
// calls f(line, rowsLeft) for the same lines, when the separator needs all
// data lines. feed is called again with the separator found.
template <class Feed, class ForEachLine>
TASCIIColumnArray buildBlocksBy(Feed feed, ForEachLine each, bool& aError, bool onlyDeleteAtBeginning,
                                const std::string& fileName, TextList* kept)
{
    aError = false;
    BlockBuilder builder(onlyDeleteAtBeginning, 0, kept);
    feed(builder);
    if (!builder.needsSeparator())
        return builder.finish(aError, fileName);
    const SeparatorChoice choice = chooseSeparator(builder.firstDataLine(), [&](auto f) {
        each([&](const LineRef& line, const RowsLeft&) {
            if (isAsciiDataLine(trimView(line.text())))
                f(line);
        });
    });
    BlockBuilder again(onlyDeleteAtBeginning, choice.separator, kept);
    feed(again);
    return again.finish(aError, fileName);
}

// The same for the lines that each(f) calls f(line, rowsLeft) with, one by
// one.
template <class ForEachLine>
TASCIIColumnArray buildBlocks(ForEachLine each, bool& aError, bool onlyDeleteAtBeginning,
                              const std::string& fileName, TextList* kept)
{
    const auto feed = [&each](BlockBuilder& builder) {
        each([&](const LineRef& line, const RowsLeft& rowsLeft) { builder.add(line, rowsLeft); });
    };
    return buildBlocksBy(feed, each, aError, onlyDeleteAtBeginning, fileName, kept);
}

// The number of values of a line that a steady block takes as plain
// decimals, put in row[]; 0 for any other line.
int plainRowWidth(std::string_view line, char sep, double* row)
{
    if (!isAsciiDataLine(line))
        return 0;
    return std::max(parseRowOfDecimals(line, sep, row), 0);
}

// Lines of a piece of text in a row, breaks included: plain rows of one
// width, their values from `first` on, or other lines (width 0).
struct LineRun {
    std::size_t begin, end, lines;
    int width;
    std::size_t first;
};

// One stretch of a piece, read into runs by a worker.
struct PieceChunk {
    std::size_t begin = 0, end = 0;
    std::vector<LineRun> runs;
    // Room for (end - begin) / 2 + 26 values: each value takes two bytes at
    // least (a digit and a separator or break), the last line's last one a
    // byte, and a row that turns out no plain one writes 26 at most.
    std::unique_ptr<double[]> values;
    std::size_t capacity = 0;
};

void scanChunk(std::string_view piece, char sep, PieceChunk& chunk)
{
    const std::string_view text = piece.substr(0, chunk.end);
    chunk.runs.clear();
    std::size_t used = 0;
    for (std::size_t pos = chunk.begin; pos < chunk.end;) {
        const std::size_t at = pos;
        const std::string_view line = nextLine(text, pos);
        double* const row = chunk.values.get() + used;
        const int width = plainRowWidth(line, sep, row);
        if (chunk.runs.empty() || chunk.runs.back().width != width)
            chunk.runs.push_back({at, pos, 0, width, used});
        LineRun& run = chunk.runs.back();
        run.end = pos;
        ++run.lines;
        used += static_cast<std::size_t>(width);
    }
}

// The most workers that read a piece, this thread included, and the
// smallest stretch one takes.
constexpr std::size_t kMaxPieceWorkers = 8;
constexpr std::size_t kChunkBytes = std::size_t{1} << 15;

std::size_t pieceWorkers()
{
    static const std::size_t workers =
        std::min(kMaxPieceWorkers, std::max<std::size_t>(1, std::thread::hardware_concurrency()));
    return workers;
}

// Gives a builder the lines of a file's pieces. Where the builder is steady,
// the plain rows of a piece are read by a few workers at once, each a
// stretch of whole lines, and go to the builder in order; every other line
// goes through add() as it comes. The builder sees what it would line by
// line.
class PieceFeeder {
public:
    PieceFeeder(BlockBuilder& builder, std::size_t fileSize) : fBuilder(builder), fFileSize(fileSize) {}

    // The lines of a piece that starts at byte `at` of the file; false when
    // the builder wants no more.
    bool feed(std::string_view piece, std::size_t at)
    {
        std::size_t pos = 0;
        while (pos < piece.size() && !fBuilder.steady()) {
            if (fBuilder.needsSeparator())
                return false;
            addLine(piece, at, pos);
        }
        const std::size_t rest = piece.size() - pos;
        if (rest == 0)
            return true;
        const std::size_t workers = pieceWorkers();
        if (workers < 2 || rest < 2 * kChunkBytes) {
            while (pos < piece.size())
                addLine(piece, at, pos);
            return true;
        }
        splitIntoChunks(piece, pos, std::min(workers * 4, rest / kChunkBytes));
        scanChunks(piece, workers);
        for (const PieceChunk& chunk : fChunks)
            for (const LineRun& run : chunk.runs)
                addRun(piece, at, chunk, run);
        return true;
    }

private:
    void addLine(std::string_view piece, std::size_t at, std::size_t& pos)
    {
        const std::size_t from = at + pos;
        const std::string_view line = nextLine(piece, pos);
        fBuilder.add(LineRef(line, ++fNumber), RowsLeft{0, fFileSize > from ? fFileSize - from : 0});
    }

    void addRun(std::string_view piece, std::size_t at, const PieceChunk& chunk, const LineRun& run)
    {
        std::size_t pos = run.begin, k = 0;
        const std::string_view text = piece.substr(0, run.end);
        if (run.width > 0)
            for (; k < run.lines && !fBuilder.steady(); ++k)
                addLine(text, at, pos);
        else
            for (; k < run.lines; ++k)
                addLine(text, at, pos);
        if (k == run.lines)
            return;
        const auto width = static_cast<std::size_t>(run.width);
        fBuilder.addPlainRows(chunk.values.get() + run.first + k * width, run.lines - k, run.width);
        fNumber += static_cast<int>(run.lines - k);
    }

    // Stretches of about equal size from pos on, each ending after an LF
    // (CRLF breaks are never cut).
    void splitIntoChunks(std::string_view piece, std::size_t pos, std::size_t count)
    {
        fChunks.resize(count);
        const std::size_t rest = piece.size() - pos;
        std::size_t begin = pos;
        for (std::size_t c = 0; c < count; ++c) {
            std::size_t end = piece.size();
            if (c + 1 < count) {
                const std::size_t lf = piece.find('\n', std::max(begin, pos + rest * (c + 1) / count));
                end = lf == std::string_view::npos ? piece.size() : lf + 1;
            }
            PieceChunk& chunk = fChunks[c];
            chunk.begin = begin;
            chunk.end = end;
            const std::size_t need = (end - begin) / 2 + kCurveColumnCount;
            if (chunk.capacity < need) {
                chunk.values.reset(new double[need]);
                chunk.capacity = need;
            }
            begin = end;
        }
    }

    // The chunks read by this thread and helpers, each taking the next one
    // as it is free, so that a helper that gets no processor holds up little.
    void scanChunks(std::string_view piece, std::size_t workers)
    {
        const char sep = fBuilder.separator();
        std::atomic<std::size_t> next{0};
        std::mutex errorMutex;
        std::exception_ptr error;
        const auto work = [&]() noexcept {
            try {
                for (std::size_t c; (c = next.fetch_add(1, std::memory_order_relaxed)) < fChunks.size();)
                    scanChunk(piece, sep, fChunks[c]);
            } catch (...) {
                const std::lock_guard<std::mutex> lock(errorMutex);
                if (!error)
                    error = std::current_exception();
                next = fChunks.size();
            }
        };
        // Room taken first: a thread left running when the vector grows and
        // fails would end the program.
        std::vector<std::thread> helpers;
        helpers.reserve(workers);
        for (std::size_t w = 1; w < std::min(workers, fChunks.size()); ++w) {
            try {
                helpers.emplace_back(work);
            } catch (const std::system_error&) {
                break; // no thread to be had: fewer helpers
            }
        }
        work();
        for (std::thread& t : helpers)
            t.join();
        if (error)
            std::rethrow_exception(error);
    }

    BlockBuilder& fBuilder;
    std::size_t fFileSize;
    int fNumber = 0;
    std::vector<PieceChunk> fChunks;
};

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
    if (readShortDecimal(token, value))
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
    TextList kept;
    const auto each = [&lines](auto f) {
        for (std::size_t i = 0; i < lines.size(); ++i)
            f(LineRef(lines[i], static_cast<int>(i + 1)), RowsLeft{lines.size() - i, 0});
    };
    TASCIIColumnArray result = buildBlocks(each, aError, onlyDeleteAtBeginning, std::string(), &kept);
    lines = std::move(kept);
    return result;
}

TASCIIColumnArray readASCIIColumnsFromFile(const std::string& fileName, bool& aError,
                                           const ICurveRawDataAccessList* aAccessList,
                                           bool onlyDeleteAtBeginning, ICalcPercentAndTime* aInfo)
{
    aError = false;
    const auto fail = [&](const std::exception& ex) {
        const std::string text = ex.what();
        showInputError(113, text.find(fileName) == std::string::npos ? withFileName(fileName, text) : text);
        aError = true;
    };
    TextList lines;
    std::string bytes;
    bool streamed = false;
    try {
        if (aAccessList) {
            auto access = aAccessList->getAccessByExtension(extractFileExt(fileName));
            if (!access)
                throw TextFileError("No reader for file \"" + fileName + "\".");
            lines = access->readData2StringList(fileName, aInfo, aError);
            if (aError)
                return {};
        } else if (isUtf16File(fileName)) {
            bytes = readFileBytes(fileName);
        } else {
            streamed = true;
        }
    } catch (const std::exception& ex) {
        fail(ex);
        return {};
    }
    try { // reading on, or a line too long, raises before any message
        if (streamed) {
            // The lines as the file is read, never held whole.
            const auto each = [&fileName](auto f) {
                int number = 0;
                forEachFileLine(fileName, [&](std::string_view l, std::size_t bytesLeft) {
                    f(LineRef(l, ++number), RowsLeft{0, bytesLeft});
                });
            };
            const auto feed = [&fileName](BlockBuilder& builder) {
                PieceFeeder feeder(builder, fileSizeOf(fileName));
                forEachFilePiece(
                    fileName, [&](std::string_view piece, std::size_t at) { return feeder.feed(piece, at); });
            };
            return buildBlocksBy(feed, each, aError, onlyDeleteAtBeginning, fileName, nullptr);
        }
        if (aAccessList) {
            const auto each = [&lines](auto f) {
                for (std::size_t i = 0; i < lines.size(); ++i)
                    f(LineRef(lines[i], static_cast<int>(i + 1)), RowsLeft{lines.size() - i, 0});
            };
            return buildBlocks(each, aError, onlyDeleteAtBeginning, fileName, nullptr);
        }
        const auto each = [&bytes](auto f) {
            int number = 0;
            forEachLine(bytes, [&](std::string_view l) {
                const auto at = static_cast<std::size_t>(l.data() - bytes.data());
                f(LineRef(l, ++number), RowsLeft{0, bytes.size() - at});
            });
        };
        return buildBlocks(each, aError, onlyDeleteAtBeginning, fileName, nullptr);
    } catch (const TextFileError& ex) {
        fail(ex);
        return {};
    }
}

} // namespace lamivex
