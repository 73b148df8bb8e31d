/*
 * Stages new content in a hidden file beside the target and swaps it in by rename. The constructor
 * settles the real target, refuses unsuitable ones, clears leftovers of dead processes and opens
 * the staging file. Calls to write then pass through one memory buffer, and commit sends the rest
 * to the disk before it renames. fFd and fCommitted carry the state: after commit has closed the
 * descriptor, further writes and commits are refused. The destructor unlinks the staging file
 * unless fCommitted is set.
 */
#include "core/base/AtomicFileWriter.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lamivex {

namespace {

constexpr std::size_t kBufferSize = 1 << 20;

std::string uniqueSuffix()
{
    // The atomic counter keeps two threads of one process from getting the same name, and the
    // random seed separates processes that reuse an id.
    static std::atomic<unsigned> counter{0};
    static const unsigned seed = std::random_device{}();
    return std::to_string(seed) + "-" + std::to_string(counter++);
}

// A single write may take only part of the bytes, so the loop goes on from where it stopped; a
// signal before any byte was taken (EINTR) is no failure. On false, errno still tells the cause.
bool writeAll(int fd, const char* p, std::size_t left)
{
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

std::string stagingFileName(const std::string& aTarget, const std::string& aUnique)
{
    namespace fs = std::filesystem;
    const fs::path target(aTarget);
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    return (folder /
            ("." + target.filename().string() + ".tmp-" + std::to_string(::getpid()) + "-" + aUnique))
        .string();
}

// For example "4711-93-0" belongs to process 4711 and is stale once that process has ended.
bool isStaleStagingSuffix(std::string_view aRest)
{
    if (aRest.empty() || aRest.find_first_not_of("0123456789-") != std::string_view::npos)
        return false; // not a name we make
    const std::size_t dash = aRest.find('-');
    if (dash == std::string_view::npos)
        return true; // an older writer's name, without its process
    const std::string pidText(aRest.substr(0, dash));
    const long pid = std::strtol(pidText.c_str(), nullptr, 10);
    // Ids of 0 or below must not reach kill, where they address process groups. A rest such as
    // "-5" has an empty id text, which reads as 0.
    if (pid <= 0)
        return true;
    if (pid == ::getpid())
        return false; // our own process may be writing it now
    // Signal 0 delivers nothing and only asks whether the process exists; EPERM means it does,
    // under another user. An id taken over by a new process just keeps the file for a later call.
    return !(::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
}

void removeStaleStagingFiles(const std::string& aTarget)
{
    namespace fs = std::filesystem;
    const fs::path target(aTarget);
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const std::string prefix = "." + target.filename().string() + ".tmp-";
    std::error_code ec;
    // Names are collected first and removed afterwards, so the folder does not change while it is
    // being listed.
    std::vector<fs::path> stale;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        std::error_code kindError;
        if (name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0 &&
            it->is_regular_file(kindError) && !it->is_symlink(kindError) &&
            isStaleStagingSuffix(std::string_view(name).substr(prefix.size())))
            stale.push_back(it->path());
    }
    for (const fs::path& p : stale)
        fs::remove(p, ec);
}

TAtomicFileWriter::TAtomicFileWriter(std::string fileName) : fFileName(std::move(fileName))
{
    namespace fs = std::filesystem;
    if (fFileName.empty())
        throw AtomicFileError("Cannot write a file without a name");
    // A link is followed, so that the file it names is replaced, not the link.
    fs::path target(fFileName);
    std::error_code ec;
    // symlink_status looks at the link itself. The link is resolved before the folder is taken, so
    // that the staging file lies beside the real file and the rename stays within one folder.
    if (fs::is_symlink(fs::symlink_status(target, ec))) {
        const fs::path real = fs::weakly_canonical(target, ec);
        if (ec)
            fail("Cannot write", ec.value());
        target = real;
    }
    fTargetName = target.string();
    fFolder = target.has_parent_path() ? target.parent_path().string() : std::string(".");

    struct stat old {};
    fHadFile = ::stat(fTargetName.c_str(), &old) == 0;
    if (fHadFile && S_ISDIR(old.st_mode))
        fail("Cannot write", EISDIR);
    // Renaming would replace a file that may not be written: refuse as
    // writing in place would, and a file marked read-only (no write bit) too.
    if (fHadFile && (::access(fTargetName.c_str(), W_OK) != 0 || (old.st_mode & 0222) == 0))
        fail("Cannot write", EACCES);
    // The mask drops the file type and keeps the permission, set-id and sticky bits for fchmod in
    // commit.
    fOldMode = static_cast<unsigned>(old.st_mode & 07777);

    removeStaleStagingFiles(fTargetName);
    for (int attempt = 0; attempt < 100 && fFd < 0; ++attempt) {
        fTempName = stagingFileName(fTargetName, uniqueSuffix());
        // O_EXCL makes open fail on an existing name instead of writing into another writer's
        // file; only that error leads to another try, with a fresh suffix.
        fFd = ::open(fTempName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fFd < 0 && errno != EEXIST) {
            const int err = errno;
            fTempName.clear();
            fail("Cannot write", err);
        }
    }
    if (fFd < 0) {
        fTempName.clear();
        fail("Cannot write", EEXIST);
    }
}

TAtomicFileWriter::~TAtomicFileWriter()
{
    if (fFd >= 0)
        ::close(fFd);
    if (!fCommitted && !fTempName.empty())
        ::unlink(fTempName.c_str());
}

void TAtomicFileWriter::fail(const char* what, int err)
{
    throw AtomicFileError(std::string(what) + " '" + fFileName + "': " + std::strerror(err));
}

void TAtomicFileWriter::flushBuffer()
{
    if (fBuffer.empty())
        return;
    if (!writeAll(fFd, fBuffer.data(), fBuffer.size()))
        fail("Cannot write", errno);
    fBuffer.clear();
}

void TAtomicFileWriter::write(const void* data, std::size_t size)
{
    if (fFd < 0 || fCommitted)
        throw AtomicFileError("Cannot write '" + fFileName + "': the file is closed");
    const char* p = static_cast<const char*>(data);
    // Large blocks skip the buffer, but what is buffered goes out first to keep the byte order.
    if (size >= kBufferSize) {
        flushBuffer();
        if (!writeAll(fFd, p, size))
            fail("Cannot write", errno);
        return;
    }
    // The buffer never grows beyond kBufferSize: with 1,000,000 bytes held, 100,000 more would
    // exceed 1,048,576, so the held bytes are written first.
    if (fBuffer.size() + size > kBufferSize)
        flushBuffer();
    fBuffer.insert(fBuffer.end(), p, p + size);
}

void TAtomicFileWriter::commit()
{
    if (fFd < 0 || fCommitted)
        throw AtomicFileError("Cannot write '" + fFileName + "': the file is closed");
    flushBuffer();
    int err = 0;
    // The mode is set before fsync so that it reaches the disk with the data. The data must be
    // there before the rename, or a crash could leave the target's name on incomplete content.
    if (fHadFile && ::fchmod(fFd, fOldMode) != 0)
        err = errno;
    if (!err && ::fsync(fFd) != 0)
        err = errno;
    // Closed even after an earlier error, whose code is kept; a failed close also stops the
    // rename.
    if (::close(fFd) != 0 && !err)
        err = errno;
    // Cleared before anything can throw, so that the destructor does not close the descriptor a
    // second time.
    fFd = -1;
    if (!err && ::rename(fTempName.c_str(), fTargetName.c_str()) != 0)
        err = errno;
    if (err)
        fail("Cannot write", err);
    fCommitted = true;
    // Make the rename itself durable; a failure here loses nothing.
    const int dirFd = ::open(fFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        (void)::fsync(dirFd);
        ::close(dirFd);
    }
}

void writeWholeFileAtomically(const std::string& fileName, std::string_view bytes)
{
    TAtomicFileWriter writer(fileName);
    writer.write(bytes);
    writer.commit();
}

} // namespace lamivex
