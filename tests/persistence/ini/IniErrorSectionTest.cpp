#include "persistence/ini/IniErrorSection.h"

#include "persistence/ini/AtomicFile.h"
#include "persistence/ini/OrvikIniFile.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <sys/stat.h>

namespace lamivex {
namespace {

namespace fs = std::filesystem;

// The section goes into the text as it stands: lines before the first
// section, other sections and the section's other keys keep every byte.
TEST(IniErrorSection, OnlyTheTwoValuesChange)
{
    struct Case {
        const char* name;
        const char* before;
        const char* after;
    } cases[] = {
        {"lines before any section", "notes\r\nline two\r\n",
         "notes\r\nline two\r\n[errors]\r\nnumber=701\r\nmsg=no  values\r\n"},
        {"no line break at the end", "x=1", "x=1\r\n[errors]\r\nnumber=701\r\nmsg=no  values\r\n"},
        {"LF file", "head\n[a]\nk = 1 \n", "head\n[a]\nk = 1 \n[errors]\nnumber=701\nmsg=no  values\n"},
        {"values replaced in place", "top\n[a]\nk=1\n[Errors]\nold=2\n NUMBER = 5\nmsg=x\nmsg=y\n[b]\nz=1\n",
         "top\n[a]\nk=1\n[Errors]\nold=2\nnumber=701\nmsg=no  values\nmsg=y\n[b]\nz=1\n"},
        {"missing keys after the section's last line", "[errors]\r\nkeep=1\r\n\r\n[b]\r\n",
         "[errors]\r\nkeep=1\r\nnumber=701\r\nmsg=no  values\r\n\r\n[b]\r\n"},
        {"header as last line", "[errors]", "[errors]\r\nnumber=701\r\nmsg=no  values\r\n"},
        {"empty file", "", "[errors]\r\nnumber=701\r\nmsg=no  values\r\n"},
        {"comment keys stay", "[errors]\n;number=1\n", "[errors]\n;number=1\nnumber=701\nmsg=no  values\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(withErrorsSection(c.before, 701, " no\r\nvalues "), c.after) << c.name;
}

// A file of bytes that are no text keeps them all, and its section reads back.
TEST(IniErrorSection, ABinaryFileKeepsEveryByte)
{
    test::TempDir dir;
    std::mt19937 rng(5);
    std::string bytes(16384, '\0');
    for (char& b : bytes)
        b = static_cast<char>(rng());
    const fs::path file = dir / "c.ini";
    test::writeFileBytes(file, bytes);
    writeErrorsSection(file.string(), 701, "Grüße");
    const std::string after = test::readFileBytes(file);
    ASSERT_GT(after.size(), bytes.size());
    EXPECT_EQ(after.substr(0, bytes.size()), bytes);
    IOrvikIniFilePtr ini = createIniFile(file.string());
    ini->setActiveSection("errors");
    EXPECT_EQ(ini->readIntegerValue("number", 0), 701);
    EXPECT_EQ(ini->readStringValue("msg", ""), "Grüße");
}

// A FIFO is refused at once, by the reader and by the error write.
TEST(IniErrorSection, AFifoIsRefusedWithoutWaiting)
{
    test::TempDir dir;
    const fs::path fifo = dir / "p.ini";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto start = std::chrono::steady_clock::now();
    std::string bytes;
    EXPECT_THROW(readWholeFile(fifo.string(), bytes), IniFileError);
    EXPECT_THROW(writeErrorsSection(fifo.string(), 701, "x"), IniFileError);
    EXPECT_THROW(createIniFile(fifo.string()), IniFileError);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_TRUE(fs::is_fifo(fifo));
}

} // namespace
} // namespace lamivex
