#pragma once
// Reading and writing numbers as text. Numbers are read with "." or "," as
// the decimal separator whatever the program's separator is; they are written
// with the program's separator, which is taken once at start from the user's
// locale (LC_NUMERIC) and never from the C library's current locale.

#include <stdexcept>
#include <string>
#include <string_view>

namespace lamivex {

// Raised for a text that is no number.
class ConvertError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

char getDecimalSeparator();
void setDecimalSeparator(char separator); // "." or ","; anything else means "."
// Sets the separator from the user's LC_NUMERIC locale (environment), once at start.
void initDecimalSeparatorFromLocale();

// Blanks at either end are ignored and a text of blanks only reads as 0; a
// blank inside a number makes it invalid. The first separator of the other
// kind is taken as the decimal separator. Raises ConvertError otherwise.
double strToFloatAnySeparator(std::string_view text);
// As above, but answers aDefault for an empty or invalid text.
double strToFloatDef(std::string_view text, double aDefault);
// Every separator of the other kind replaced by the program's separator.
std::string toLocalDecimalSeparator(std::string_view text);

// General format with up to `precision` significant digits: no trailing
// zeros; exponent form (capital E, "-" only for negative exponents, no
// leading zeros) when the decimal exponent is below -4 or at least
// `precision`. Non-finite values are written "NAN", "INF" and "-INF".
std::string formatFloatGeneral(double value, int precision, char separator);
std::string formatFloatGeneral(double value, int precision = 15);

// Strict parse with an explicit decimal separator (no blanks, no other
// separator): the common core of the readers. Answers false for no number.
bool parseFloatStrict(std::string_view text, char separator, double& out);

} // namespace lamivex
