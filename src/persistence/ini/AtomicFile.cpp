#include "persistence/ini/AtomicFile.h"

#include "core/base/AtomicFileWriter.h"
#include "core/base/FileKind.h"
#include "persistence/ini/OrvikIniFile.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lamivex {

namespace {

[[noreturn]] void fail(const std::string& what, const std::string& fileName, int err)
{
    throw IniFileError(what + " '" + fileName + "': " + std::strerror(err));
}

} // namespace

void writeFileAtomically(const std::string& fileName, std::string_view bytes)
{
    try {
        writeWholeFileAtomically(fileName, bytes);
    } catch (const AtomicFileError& e) {
        throw IniFileError(e.what());
    }
}

bool readWholeFile(const std::string& fileName, std::string& bytes)
{
    bytes.clear();
    // A FIFO, device or socket is refused before it is opened (opening a
    // FIFO waits for a writer); the open itself does not wait either.
    const std::string kind = specialFileKind(fileName);
    if (!kind.empty())
        throw IniFileError("Cannot read '" + fileName + "': it is " + kind);
    const int fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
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
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        fail("Cannot read", fileName, S_ISDIR(st.st_mode) ? EISDIR : EINVAL);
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
