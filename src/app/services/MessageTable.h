#pragma once
// Shell services (app/services, with app/services/qt): the lowest storey of
// the shell. The numbered message table, the logger and the file access it
// writes through, the data and program folders, the folder overview, the
// language texts, the help pages, the version details and the start-up
// switches of the command line (test mode, parameters). It uses only the
// toolkit-free core below the shell; its qt/ part (language binding, help
// and folder windows) may use the widget kit's qt/ part.
//
// The numbered message table: every error, input-error and information text
// that the program shows by number.

#include <string>

namespace lamivex {

// The lowest and highest number the table covers.
inline constexpr int kFirstMessageNumber = 100;
inline constexpr int kLastMessageNumber = 6531;

// The support team's address, ending texts 105 and 1502 (a build setting).
#ifndef LAMIVEX_SUPPORT_MAIL_ADDRESS
#define LAMIVEX_SUPPORT_MAIL_ADDRESS "support@lamivex.example"
#endif

// The text of a message number. Outside 100..3400: "Unknown error number: "
// followed by the number; inside the range without an entry: the empty text.
std::string getMessageText(int number);

} // namespace lamivex
