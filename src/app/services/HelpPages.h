#pragma once
// The help page of the customer-defined values. Its file name is one
// lower-case name wherever it is used, so it is found on case-sensitive file
// systems too.

#include <string>

namespace lamivex {

inline constexpr const char* kCustDefValuesHelpPage = "help/custdefvalues.html";

// The help page in the read-only data folder of the program in aExeDir
// (see findReadOnlyDataDir), else below the program folder aExeDir (with or
// without a trailing "/"); when the program sits in a "lamvexo" sub-folder of the
// installation, the installation's help folder too. Empty when neither
// file exists.
std::string findHelpPage(const std::string& aExeDir, const std::string& aPage = kCustDefValuesHelpPage);

// Told by the help window when it closes.
class IHelpFormCaller {
public:
    virtual ~IHelpFormCaller() = default;
    virtual void helpWindowClosed() = 0;
    virtual std::string getHelpFileName() = 0;
};

} // namespace lamivex
