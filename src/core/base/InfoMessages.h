#pragma once
// Numbered information: told, and the work goes on.

#include <string>

namespace lamivex {

// Sent on the message bus; a handler that shows it sets fShown, else it is
// logged.
struct TInfoNumberMsg {
    int fNumber = 0;
    std::string fAddText;
    bool fShown = false;
};

// The message table's text of aNumber with aAddText, told once within a
// TTellOnceScope as errors are.
void showInformation(int aNumber, const std::string& aAddText = std::string());

} // namespace lamivex
