#pragma once
// The help pages: the customer-defined values and the field components. A
// page's file name is one
// lower-case name wherever it is used, so it is found on case-sensitive file
// systems too.

#include <string>

namespace lamivex {

inline constexpr const char* kCustDefValuesHelpPage = "help/custdefvalues.html";
// The list of the field components, their meaning and units.
inline constexpr const char* kFieldCompHelpPage = "help/fieldcomplist.pdf";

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
