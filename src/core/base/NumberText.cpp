#include "core/base/NumberText.h"

#include "core/base/ProgramContext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <langinfo.h>
#include <locale.h>
#include <string_view>
#include <system_error>

namespace lamivex {

namespace {
struct NumberFormatState {
    char separator = '.';
};

NumberFormatState& formatState()
{
    return programContext().state<NumberFormatState>();
}

bool isBlank(char c)
{
    return c == ' ';
}

// Room for a text of n bytes, on the stack for the usual lengths: no
// allocation per number read.
class ScratchText {
public:
    explicit ScratchText(std::size_t n) : fData(fSmall)
    {
        if (n > sizeof fSmall) {
            fLarge.resize(n);
            fData = fLarge.data();
        }
    }
    ScratchText(const ScratchText&) = delete;
    ScratchText& operator=(const ScratchText&) = delete;
    char* data() { return fData; }

private:
    char fSmall[128];
    std::string fLarge;
    char* fData;
};
} // namespace

char getDecimalSeparator()
{
    return formatState().separator;
}

void setDecimalSeparator(char separator)
{
    formatState().separator = separator == ',' ? ',' : '.';
}

void initDecimalSeparatorFromLocale()
{
    // Ask the user's number format without changing the process's C locale;
    // only the numeric category is loaded (a whole std::locale("") loads
    // every category, which the start-up notices).
    char separator = '.';
    if (locale_t numeric = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr))) {
        if (const char* radix = nl_langinfo_l(RADIXCHAR, numeric); radix && radix[0] && !radix[1])
            separator = radix[0];
        freelocale(numeric);
    }
    setDecimalSeparator(separator);
}

bool parseFloatStrict(std::string_view text, char separator, double& out)
{
    // Grammar: [+|-] digits [sep digits] [(E|e) [+|-] digits], with digits
    // before or after the separator. Each character taken puts at most one
    // into the buffer.
    ScratchText scratch(text.size());
    char* buf = scratch.data();
    std::size_t len = 0;
    std::size_t i = 0;
    const std::size_t n = text.size();
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        if (negative)
            buf[len++] = '-';
        ++i;
    }
    // Decimal position of the first significant digit, for telling an
    // underflow from an overflow.
    long long magnitude = 0;
    bool significant = false;
    std::size_t digits = 0;
    while (i < n && text[i] >= '0' && text[i] <= '9') {
        significant = significant || text[i] != '0';
        if (significant)
            ++magnitude;
        buf[len++] = text[i++];
        ++digits;
    }
    if (i < n && text[i] == separator) {
        buf[len++] = '.';
        ++i;
        while (i < n && text[i] >= '0' && text[i] <= '9') {
            if (!significant) {
                significant = text[i] != '0';
                if (!significant)
                    --magnitude;
            }
            buf[len++] = text[i++];
            ++digits;
        }
    }
    if (digits == 0)
        return false;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        buf[len++] = 'e';
        ++i;
        bool negativeExponent = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i] == '-';
            buf[len++] = text[i++];
        }
        std::size_t expDigits = 0;
        long long exponent = 0;
        while (i < n && text[i] >= '0' && text[i] <= '9') {
            if (exponent < 100000000)
                exponent = exponent * 10 + (text[i] - '0');
            buf[len++] = text[i++];
            ++expDigits;
        }
        if (expDigits == 0)
            return false;
        magnitude += negativeExponent ? -exponent : exponent;
    }
    if (i != n)
        return false;
    double value = 0;
    const char* first = buf;
    const char* last = buf + len;
    auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        // Underflow reads as zero of the right sign; overflow is no number.
        if (magnitude > 0)
            return false;
        out = negative ? -0.0 : 0.0;
        return true;
    }
    if (ec != std::errc() || ptr != last)
        return false;
    out = value;
    return true;
}

namespace {

// strToFloatAnySeparator without the exception: false where it throws.
bool parseAnySeparator(std::string_view text, double& out)
{
    std::size_t b = 0, e = text.size();
    while (b < e && isBlank(text[b]))
        ++b;
    while (e > b && isBlank(text[e - 1]))
        --e;
    if (b == e) {
        out = 0.0; // blanks only
        return !text.empty();
    }
    const std::string_view trimmed = text.substr(b, e - b);
    const char local = getDecimalSeparator();
    const char other = local == ',' ? '.' : ',';
    out = 0;
    const std::size_t pos = trimmed.find(other);
    if (pos == std::string_view::npos)
        return parseFloatStrict(trimmed, local, out);
    // The first other separator reads as the local one.
    ScratchText scratch(trimmed.size());
    char* t = scratch.data();
    std::memcpy(t, trimmed.data(), trimmed.size());
    t[pos] = local;
    return parseFloatStrict(std::string_view(t, trimmed.size()), local, out);
}

} // namespace

double strToFloatAnySeparator(std::string_view text)
{
    double value = 0;
    if (!parseAnySeparator(text, value))
        throw ConvertError("'" + std::string(text) + "' is not a valid floating point value");
    return value;
}

double strToFloatDef(std::string_view text, double aDefault)
{
    // Without an exception per refused text: fuzzed and imported columns
    // hold many of them.
    double value = 0;
    return !text.empty() && parseAnySeparator(text, value) ? value : aDefault;
}

std::string toLocalDecimalSeparator(std::string_view text)
{
    const char local = getDecimalSeparator();
    const char other = local == ',' ? '.' : ',';
    std::string t(text);
    for (char& c : t)
        if (c == other)
            c = local;
    return t;
}

std::string formatFloatGeneral(double value, int precision, char separator)
{
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    if (precision < 1)
        precision = 1;
    if (precision > 17)
        precision = 17;
    if (value == 0)
        return "0";
    // Round to `precision` significant digits in scientific form first,
    // then place the digits; all in fixed buffers (no text is built twice).
    char sci[64];
    const auto res =
        std::to_chars(sci, sci + sizeof sci, value, std::chars_format::scientific, precision - 1);
    const char* p = sci;
    const bool negative = *p == '-';
    if (negative)
        ++p;
    char digits[24];
    int n = 0;
    for (; p < res.ptr && *p != 'e'; ++p)
        if (*p != '.')
            digits[n++] = *p;
    while (n > 1 && digits[n - 1] == '0')
        --n;
    int exponent = 0;
    if (p < res.ptr) {
        const char* e = p + 1;
        if (e < res.ptr && *e == '+')
            ++e;
        std::from_chars(e, res.ptr, exponent);
    }

    char out[64];
    char* o = out;
    if (negative)
        *o++ = '-';
    const auto put = [&o](const char* from, int count) {
        std::memcpy(o, from, static_cast<std::size_t>(count));
        o += count;
    };
    if (exponent < -4 || exponent >= precision) {
        *o++ = digits[0];
        if (n > 1) {
            *o++ = separator;
            put(digits + 1, n - 1);
        }
        *o++ = 'E';
        o = std::to_chars(o, out + sizeof out, exponent).ptr;
    } else if (exponent < 0) {
        *o++ = '0';
        *o++ = separator;
        for (int i = 0; i < -exponent - 1; ++i)
            *o++ = '0';
        put(digits, n);
    } else {
        const int intDigits = exponent + 1;
        if (n <= intDigits) {
            put(digits, n);
            for (int i = n; i < intDigits; ++i)
                *o++ = '0';
        } else {
            put(digits, intDigits);
            *o++ = separator;
            put(digits + intDigits, n - intDigits);
        }
    }
    return std::string(out, o);
}

std::string formatFloatGeneral(double value, int precision)
{
    return formatFloatGeneral(value, precision, getDecimalSeparator());
}

} // namespace lamivex
