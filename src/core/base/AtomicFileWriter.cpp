#include "core/base/AtomicFileWriter.h"

#include <atomic>
#include <cerrno>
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
    static std::atomic<unsigned> counter{0};
    static const unsigned seed = std::random_device{}();
    return std::to_string(::getpid()) + "-" + std::to_string(seed) + "-" + std::to_string(counter++);
}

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

TAtomicFileWriter::TAtomicFileWriter(std::string fileName) : fFileName(std::move(fileName))
{
    namespace fs = std::filesystem;
    if (fFileName.empty())
        throw AtomicFileError("Cannot write a file without a name");
    // A link is followed, so that the file it names is replaced, not the link.
    fs::path target(fFileName);
    std::error_code ec;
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
    fOldMode = static_cast<unsigned>(old.st_mode & 07777);

    for (int attempt = 0; attempt < 100 && fFd < 0; ++attempt) {
        fTempName =
            (fs::path(fFolder) / ("." + target.filename().string() + ".tmp-" + uniqueSuffix())).string();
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
    fBuffer.reserve(kBufferSize);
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
    if (size >= kBufferSize) {
        flushBuffer();
        if (!writeAll(fFd, p, size))
            fail("Cannot write", errno);
        return;
    }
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
    if (fHadFile && ::fchmod(fFd, fOldMode) != 0)
        err = errno;
    if (!err && ::fsync(fFd) != 0)
        err = errno;
    if (::close(fFd) != 0 && !err)
        err = errno;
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
