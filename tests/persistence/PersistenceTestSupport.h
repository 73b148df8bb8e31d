#pragma once
// Shared helpers of the persistence tests: ini files from text and from the
// fixtures, and the key-by-key comparison of a written section with its
// fixture.

#include "core/base/NumberText.h"
#include "persistence/ini/OrvikIniFile.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace lamivex::test {

inline IOrvikIniFilePtr iniFromText(const std::string& text)
{
    TextList lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    auto ini = createMemoryIniFile();
    ini->setData(lines);
    return ini;
}

inline IOrvikIniFilePtr openFixture(const std::string& name)
{
    return createDataIniFile(fixturePath("persistence/" + name).string());
}

inline std::string lowerCase(std::string s)
{
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return s;
}

// The key lines of one section, compared in order: keys without regard to
// case, numbers by value (either separator), other texts exactly.
inline void expectSameSection(IOrvikIniFile& expected, IOrvikIniFile& actual, const std::string& section)
{
    expected.setActiveSection(section);
    actual.setActiveSection(section);
    const TextList want = expected.getSectionValues();
    const TextList got = actual.getSectionValues();
    ASSERT_EQ(want.size(), got.size()) << "section " << section;
    for (std::size_t i = 0; i < want.size(); ++i) {
        const auto wantEq = want[i].find('=');
        const auto gotEq = got[i].find('=');
        ASSERT_NE(gotEq, std::string::npos) << got[i];
        EXPECT_EQ(lowerCase(want[i].substr(0, wantEq)), lowerCase(got[i].substr(0, gotEq))) << "line " << i;
        const std::string wantValue = want[i].substr(wantEq + 1);
        const std::string gotValue = got[i].substr(gotEq + 1);
        double a = 0, b = 0;
        bool aNum = true, bNum = true;
        try {
            a = strToFloatAnySeparator(wantValue);
        } catch (const ConvertError&) {
            aNum = false;
        }
        try {
            b = strToFloatAnySeparator(gotValue);
        } catch (const ConvertError&) {
            bNum = false;
        }
        if (aNum && bNum && !wantValue.empty())
            EXPECT_EQ(a, b) << want[i] << " vs " << got[i];
        else
            EXPECT_EQ(wantValue, gotValue) << want[i];
    }
}

} // namespace lamivex::test
