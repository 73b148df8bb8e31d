#pragma once
// The numbered message table: every error, input-error and information text
// that the program shows by number.

#include <string>

namespace lamivex {

// The lowest and highest number the table covers.
inline constexpr int kFirstMessageNumber = 100;
inline constexpr int kLastMessageNumber = 3400;

// The support team's address, ending texts 105 and 1502 (a build setting).
#ifndef LAMIVEX_SUPPORT_MAIL_ADDRESS
#define LAMIVEX_SUPPORT_MAIL_ADDRESS "support@lamivex.example"
#endif

// The text of a message number. Outside 100..3400: "Unknown error number: "
// followed by the number; inside the range without an entry: the empty text.
std::string getMessageText(int number);

} // namespace lamivex
