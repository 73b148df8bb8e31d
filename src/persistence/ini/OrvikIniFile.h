#pragma once
// The one persistence interface: an ini file held in memory, read and
// written key by key in one active section at a time. The disk is touched
// only by createFile (reading), write2Disk and createBackup (writing).

#include "persistence/ini/IniKeyLine.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace lamivex {

using TextList = std::vector<std::string>;

// Raised when a file exists but cannot be read, or cannot be written.
class IniFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Accepted by the ini layer and never called.
class IProjectDataInterceptor {
public:
    virtual ~IProjectDataInterceptor() = default;
    virtual bool interceptKey(const std::string& aKey) = 0;
    virtual void setSection(const std::string& aSection) = 0;
    virtual std::string getExtension() = 0;
};

class IOrvikIniFile {
public:
    virtual ~IOrvikIniFile() = default;

    virtual std::string readStringValue(const std::string& aKey, const std::string& aDefaultValue) const = 0;
    virtual int readIntegerValue(const std::string& aKey, int aDefaultValue) const = 0;
    virtual double readDoubleValue(const std::string& aKey, double aDefaultValue) const = 0;
    virtual bool readBooleanValue(const std::string& aKey, bool aDefaultValue) const = 0;
    // Key lines ("key=value") of the active section.
    virtual TextList getSectionValues() const = 0;
    // Hands each key line of the active section, in file order and with
    // repeated keys, to aVisit as key and value (trimmed as the readers
    // trim them); the readers answer the first line of a key. The texts
    // last until aVisit returns. One pass instead of a lookup per key.
    virtual void visitSectionValues(
        const std::function<void(std::string_view aKey, std::string_view aValue)>& aVisit) const;
    virtual bool sectionExists() const = 0;
    virtual std::string getFileName() const = 0;
    virtual bool valueExists(const std::string& aKey) const = 0;
    // All lines of the file in the written layout.
    virtual TextList getData() const = 0;
    virtual TextList getSectionNames() const = 0;
    // getSectionNames().size() without the copy of the names.
    virtual std::size_t getSectionCount() const { return getSectionNames().size(); }
    virtual TextList getSectionKeys() const = 0;
    // getSectionKeys().size() without the copy of the keys.
    virtual std::size_t getSectionKeyCount() const { return getSectionKeys().size(); }
    virtual void setActiveSection(const std::string& aSection) = 0;
    virtual std::string getActiveSection() const = 0;
    // Replaces the whole content by the parsed lines.
    virtual void setData(const TextList& aData) = 0;
    virtual void deleteKey(const std::string& aKey) = 0;
    // Releases the content; nothing is written. Until the next createFile
    // reads answer defaults and write2Disk/createBackup raise IniFileError.
    virtual void freeFile() = 0;
    // Writes the whole content to the file name (atomically: a temporary
    // file in the same folder renamed over the target), in the encoding the
    // file was read in. Raises IniFileError; the old file then stays intact.
    virtual void write2Disk() = 0;
    virtual void deleteSection() = 0;
    // Writes getData() to the file name with aExtension appended.
    virtual void createBackup(const std::string& aExtension) = 0;
    // The writers raise IniFileError for a key that would not read back (one
    // holding "=" or a line break, starting with ";", or with blanks at its
    // ends) and for a text value with blanks at its ends. Doubles are written
    // with the fewest of 15 to 17 digits that read back as the same value.
    virtual void writeIntegerValue(const std::string& aKey, int aValue) = 0;
    virtual void writeDoubleValue(const std::string& aKey, double aValue) = 0;
    virtual void writeStringValue(const std::string& aKey, const std::string& aValue) = 0;
    virtual void writeBooleanValue(const std::string& aKey, bool aValue) = 0;
    // Replaces the active section by the key lines of aSource's active
    // section, in their order: what deleteSection and writeStringValue line
    // by line leave (the section rewritten at the end of the file), done
    // in one pass where both files are of this layer.
    virtual void replaceSectionWith(const IOrvikIniFile& aSource);
    // Replaces the active section by these key lines, in their order: what
    // deleteSection and writeStringValue line by line leave (and raise), in
    // one pass where the file is of this layer.
    virtual void writeSectionLines(const std::vector<TIniKeyLine>& aLines);
    // Loads the named file when it exists, else starts empty; creates
    // nothing on disk. Raises IniFileError for a file that cannot be read.
    virtual void createFile(const std::string& aFileName) = 0;
    virtual void setDataInterceptor(std::shared_ptr<IProjectDataInterceptor> aInterceptor) = 0;
    // Changes the name the next write2Disk writes to; nothing on disk changes.
    virtual void renameFile(const std::string& aNewFileName) = 0;
};

using IOrvikIniFilePtr = std::shared_ptr<IOrvikIniFile>;

// A stored text read as readDoubleValue reads it: aDefault for an empty,
// "NAN", "INF" or unreadable text.
double iniTextToDouble(std::string_view aText, double aDefault);

// An opened file (createFile already called). Raises IniFileError.
IOrvikIniFilePtr createIniFile(const std::string& aFileName);
IOrvikIniFilePtr createSettingsIniFile(const std::string& aFileName);
IOrvikIniFilePtr createDataIniFile(const std::string& aFileName);
// An empty file held only in memory, with no disk name: write2Disk and
// createBackup raise IniFileError unless renameFile gives it one.
IOrvikIniFilePtr createMemoryIniFile();

} // namespace lamivex
