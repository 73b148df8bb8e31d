/*
 * Checks that a file is replaced as a whole or left as it was. The tests work in a temporary
 * folder, write through TAtomicFileWriter or writeWholeFileAtomically, then read the target back
 * and, where leftovers matter, count the folder's entries. A writer is used in the order open,
 * write, commit: until commit the target keeps its old bytes, and a writer destroyed without
 * commit leaves them in place.
 */
#include "core/base/AtomicFileWriter.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace lamivex {
namespace {

namespace fs = std::filesystem;

// Counts hidden names too, since directory_iterator skips only "." and "..". A staging file left
// behind, whose name begins with a dot, therefore raises the count.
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
    // The mode 0640 is set by hand on the old file, so finding it after the commit shows that it
    // was carried over to the new one.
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
    // 4 + 1,048,581 + 3 gives 1,048,588 bytes, so a piece lost or written twice around a buffer
    // flush shows in the size.
    EXPECT_EQ(written.size(), 4u + (1u << 20) + 5u + 3u);
    EXPECT_EQ(written.substr(0, 4), "new ");
    EXPECT_EQ(written.substr(written.size() - 3), "end");
    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    // st_mode also holds the file type; the mask leaves the permission bits.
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

// The file holds the bytes in the order written, whether they come in one
// piece, byte by byte, or in pieces around and beyond the write buffer
// (1 MiB).
TEST(AtomicFileWriter, TheFileHoldsEveryPieceInTheOrderWritten)
{
    constexpr std::size_t kMiB = 1 << 20;
    // The rows aim at the buffer's edges: {kMiB - 1, 1, 1} fills it exactly and then goes one byte
    // over, and {3, kMiB, 5} brings a full-size piece while 3 bytes may still be waiting, which it
    // must not overtake.
    const std::vector<std::vector<std::size_t>> pieces = {
        {0},
        {11},
        {1, 1, 1, 1, 1},
        {kMiB - 1, 1, 1},
        {kMiB},
        {3, kMiB, 5},
        {kMiB / 2, kMiB / 2 + 1, kMiB + 7, 2},
    };
    test::TempDir dir;
    // One target serves all rounds, so later commits replace an existing file. The 5 bytes of the
    // third row follow the 11 of the second, and an old tail would show.
    const auto target = (dir / "a.bin").string();
    for (const auto& sizes : pieces) {
        std::string want;
        {
            TAtomicFileWriter out(target);
            for (const std::size_t size : sizes) {
                // The letter depends on the position in the whole file, not in the piece: after 3
                // bytes the next piece starts with 'd'. Swapped pieces therefore give different
                // bytes.
                std::string piece(size, '\0');
                for (std::size_t i = 0; i < size; ++i)
                    piece[i] = static_cast<char>('a' + (want.size() + i) % 26);
                out.write(piece);
                want += piece;
            }
            out.commit();
        }
        // Compared inside EXPECT_TRUE so that a failure prints the piece sizes and not megabytes
        // of content.
        EXPECT_TRUE(test::readFileBytes(target) == want) << ::testing::PrintToString(sizes);
    }
}

// A killed save leaves its staging file; the next save of the same file
// removes those whose process no longer runs, and nothing else.
TEST(AtomicFileWriter, TheNextSaveRemovesStaleStagingFilesOfItsTarget)
{
    test::TempDir dir;
    const auto target = (dir / "p.qvp").string();
    test::writeFileBytes(target, "old");
    const std::string own = std::to_string(::getpid());
    // Both process numbers lie above the Linux limit of 4194304, so no running process can have
    // them.
    const char* stale[] = {".p.qvp.tmp-2000000000-1-2", ".p.qvp.tmp-123456789"};
    // The last name lacks only the leading dot of a staging name.
    const std::string kept[] = {".p.qvp.tmp-1-5-6",           // a process that runs
                                ".p.qvp.tmp-" + own + "-7-8", // this process
                                ".p.qvp.tmp-abc",             // no name we make
                                ".q.qvp.tmp-2000000000-1-2",  // another file's
                                "p.qvp.tmp-2000000000-1-2"};
    for (const char* name : stale)
        test::writeFileBytes(dir / name, "stale");
    for (const std::string& name : kept)
        test::writeFileBytes(dir / name, "kept");
    fs::create_directory(dir / ".p.qvp.tmp-2000000000-9-9"); // not a file
    writeWholeFileAtomically(target, "new");
    EXPECT_EQ(test::readFileBytes(target), "new");
    for (const char* name : stale)
        EXPECT_FALSE(fs::exists(dir / name)) << name;
    for (const std::string& name : kept)
        EXPECT_TRUE(fs::exists(dir / name)) << name;
    EXPECT_TRUE(fs::exists(dir / ".p.qvp.tmp-2000000000-9-9"));
    // The target, five kept files and the folder; the save's own staging file must be gone too.
    EXPECT_EQ(entriesIn(dir.path()), 1u + 5u + 1u);
    EXPECT_TRUE(isStaleStagingSuffix("2000000000-4"));
    EXPECT_FALSE(isStaleStagingSuffix(own + "-4"));
    EXPECT_FALSE(isStaleStagingSuffix(""));
    // The name is a dot, the target's name, ".tmp-", the process number and the given ending; the
    // cleanup relies on that number to tell whose file it is.
    EXPECT_EQ(fs::path(stagingFileName(target, "x")).filename().string(), ".p.qvp.tmp-" + own + "-x");
}

TEST(AtomicFileWriter, ErrorsAreReported)
{
    test::TempDir dir;
    // These three fail in the constructor already, before anything is written.
    EXPECT_THROW(TAtomicFileWriter((dir / "missing" / "x.ini").string()), AtomicFileError);
    EXPECT_THROW(TAtomicFileWriter(""), AtomicFileError);
    EXPECT_THROW(TAtomicFileWriter(dir.path().string()), AtomicFileError); // a folder
    TAtomicFileWriter out((dir / "b.ini").string());
    out.commit();
    // A commit ends the writer's use, so a later write is refused and not silently lost.
    EXPECT_THROW(out.write("late"), AtomicFileError);
    EXPECT_THROW(writeWholeFileAtomically((dir / "no" / "c.ini").string(), "x"), AtomicFileError);
    writeWholeFileAtomically((dir / "c.ini").string(), "x");
    EXPECT_EQ(test::readFileBytes(dir / "c.ini"), "x");
}

} // namespace
} // namespace lamivex
