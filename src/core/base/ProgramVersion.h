#pragma once
// The suite's version, one for all its programs: the project version the
// build is configured with. The text as the project names it ("0.1"), and
// its four numbers, a part the project leaves out being 0.

#include <string>

namespace lamivex {

struct TProgramVersionNumbers {
    int major = 0;
    int minor = 0;
    int patch = 0;
    int tweak = 0;
};

std::string programVersionText();
TProgramVersionNumbers programVersionNumbers();

} // namespace lamivex
