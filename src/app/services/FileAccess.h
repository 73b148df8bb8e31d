#pragma once
// Creating folders and removing files for the logger and the start-up.

#include <memory>
#include <string>

namespace lamivex {

class IFileAccess {
public:
    virtual ~IFileAccess() = default;
    // Creates dir and every missing parent. Raises std::filesystem::filesystem_error.
    virtual void createDirsIfNeeded(const std::string& dir, bool doLog) = 0;
    // Deletes the file; a missing file is no error.
    virtual void removeFile(const std::string& name) = 0;
};

using IFileAccessPtr = std::shared_ptr<IFileAccess>;

class TFileAccessUtil : public IFileAccess {
public:
    void createDirsIfNeeded(const std::string& dir, bool doLog) override;
    void removeFile(const std::string& name) override;
};

} // namespace lamivex
