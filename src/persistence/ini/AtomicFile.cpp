#include "persistence/ini/AtomicFile.h"

#include "persistence/ini/OrvikIniFile.h"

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

[[noreturn]] void fail(const std::string& what, const std::string& fileName, int err)
{
    throw IniFileError(what + " '" + fileName + "': " + std::strerror(err));
}

bool writeAll(int fd, std::string_view bytes)
{
    const char* p = bytes.data();
    std::size_t left = bytes.size();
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

std::string uniqueSuffix()
{
    static std::atomic<unsigned> counter{0};
    static const unsigned seed = std::random_device{}();
    return std::to_string(::getpid()) + "-" + std::to_string(seed) + "-" + std::to_string(counter++);
}

} // namespace

void writeFileAtomically(const std::string& fileName, std::string_view bytes)
{
    namespace fs = std::filesystem;
    if (fileName.empty())
        throw IniFileError("Cannot write a file without a name");
    const fs::path target(fileName);
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");

    struct stat old {};
    const bool hadFile = ::stat(fileName.c_str(), &old) == 0;
    if (hadFile && S_ISDIR(old.st_mode))
        fail("Cannot write", fileName, EISDIR);

    std::string tempName;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        tempName = (folder / ("." + target.filename().string() + ".tmp-" + uniqueSuffix())).string();
        fd = ::open(tempName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            fail("Cannot write", fileName, errno);
    }
    if (fd < 0)
        fail("Cannot write", fileName, EEXIST);

    int err = 0;
    if (!writeAll(fd, bytes))
        err = errno;
    if (!err && hadFile && ::fchmod(fd, old.st_mode & 07777) != 0)
        err = errno;
    if (!err && ::fsync(fd) != 0)
        err = errno;
    if (::close(fd) != 0 && !err)
        err = errno;
    if (!err && ::rename(tempName.c_str(), fileName.c_str()) != 0)
        err = errno;
    if (err) {
        ::unlink(tempName.c_str());
        fail("Cannot write", fileName, err);
    }
    // Make the rename itself durable; a failure here loses nothing.
    const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        (void)::fsync(dirFd);
        ::close(dirFd);
    }
}

bool readWholeFile(const std::string& fileName, std::string& bytes)
{
    bytes.clear();
    const int fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return false;
        fail("Cannot read", fileName, errno);
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int err = errno;
        ::close(fd);
        fail("Cannot read", fileName, err);
    }
    if (S_ISDIR(st.st_mode)) {
        ::close(fd);
        fail("Cannot read", fileName, EISDIR);
    }
    if (st.st_size > 0)
        bytes.reserve(static_cast<std::size_t>(st.st_size));
    char buf[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            const int err = errno;
            ::close(fd);
            fail("Cannot read", fileName, err);
        }
        if (n == 0)
            break;
        bytes.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return true;
}

} // namespace lamivex
