#include "core/base/AtomicFileWriter.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <sys/stat.h>

namespace lamivex {
namespace {

namespace fs = std::filesystem;

std::size_t entriesIn(const fs::path& dir)
{
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir))
        ++n;
    return n;
}

TEST(AtomicFileWriter, ReplacesTheWholeFileAndKeepsItsPermissions)
{
    test::TempDir dir;
    const auto target = (dir / "values.rdat").string();
    test::writeFileBytes(target, "old content");
    ::chmod(target.c_str(), 0640);
    {
        TAtomicFileWriter out(target);
        out.write("new ");
        const std::string big((1 << 20) + 5, 'x'); // larger than the buffer
        out.write(big);
        out.write("end");
        EXPECT_EQ(test::readFileBytes(target), "old content"); // untouched until commit
        out.commit();
    }
    const std::string written = test::readFileBytes(target);
    EXPECT_EQ(written.size(), 4u + (1u << 20) + 5u + 3u);
    EXPECT_EQ(written.substr(0, 4), "new ");
    EXPECT_EQ(written.substr(written.size() - 3), "end");
    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(entriesIn(dir.path()), 1u); // no temporary left
}

TEST(AtomicFileWriter, WithoutCommitTheOldFileStays)
{
    test::TempDir dir;
    const auto target = (dir / "a.ini").string();
    test::writeFileBytes(target, "keep");
    {
        TAtomicFileWriter out(target);
        out.write("half a file");
    } // dropped, e.g. after an error while writing
    EXPECT_EQ(test::readFileBytes(target), "keep");
    EXPECT_EQ(entriesIn(dir.path()), 1u);
}

TEST(AtomicFileWriter, ErrorsAreReported)
{
    test::TempDir dir;
    EXPECT_THROW(TAtomicFileWriter((dir / "missing" / "x.ini").string()), AtomicFileError);
    EXPECT_THROW(TAtomicFileWriter(""), AtomicFileError);
    EXPECT_THROW(TAtomicFileWriter(dir.path().string()), AtomicFileError); // a folder
    TAtomicFileWriter out((dir / "b.ini").string());
    out.commit();
    EXPECT_THROW(out.write("late"), AtomicFileError);
    EXPECT_THROW(writeWholeFileAtomically((dir / "no" / "c.ini").string(), "x"), AtomicFileError);
    writeWholeFileAtomically((dir / "c.ini").string(), "x");
    EXPECT_EQ(test::readFileBytes(dir / "c.ini"), "x");
}

} // namespace
} // namespace lamivex
