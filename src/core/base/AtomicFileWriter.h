#pragma once
// Replacing a file as a whole: the bytes go to a new file in the target's
// folder, which is flushed to the disk and renamed over the target only when
// everything is written. A failure at any point leaves the old file intact.
// An existing file keeps its permissions; a symbolic link is followed; a file
// that may not be written, or has no write bit, is refused and left as it is.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace lamivex {

class AtomicFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TAtomicFileWriter {
public:
    // Creates the temporary file. Raises AtomicFileError.
    explicit TAtomicFileWriter(std::string fileName);
    // Removes the temporary file unless commit succeeded.
    ~TAtomicFileWriter();
    TAtomicFileWriter(const TAtomicFileWriter&) = delete;
    TAtomicFileWriter& operator=(const TAtomicFileWriter&) = delete;

    // Buffered; raises AtomicFileError.
    void write(const void* data, std::size_t size);
    void write(std::string_view bytes) { write(bytes.data(), bytes.size()); }
    // Flushes, keeps an existing target's permissions and renames over the
    // target. Raises AtomicFileError.
    void commit();

    const std::string& fileName() const { return fFileName; }

private:
    void flushBuffer();
    [[noreturn]] void fail(const char* what, int err);

    std::string fFileName;
    std::string fTargetName;
    std::string fTempName;
    std::string fFolder;
    int fFd = -1;
    bool fHadFile = false;
    unsigned fOldMode = 0;
    bool fCommitted = false;
    std::vector<char> fBuffer;
};

// The whole content at once. Raises AtomicFileError.
void writeWholeFileAtomically(const std::string& fileName, std::string_view bytes);

// Staging names beside a target: "." + its file name + ".tmp-" + the
// writing process's id + "-" + a unique part. A killed writer leaves its
// staging file; the next write of the same target removes it.
std::string stagingFileName(const std::string& aTarget, const std::string& aUnique);
// True for the part after a staging prefix ("<pid>-<digits>..." or, from
// older writers, digits alone) when no running process can still own it.
bool isStaleStagingSuffix(std::string_view aRest);
// Removes the stale staging files of aTarget's name in its folder; errors
// are ignored. Every writer calls it before it stages a new file.
void removeStaleStagingFiles(const std::string& aTarget);

} // namespace lamivex
