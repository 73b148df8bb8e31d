#pragma once
// The ini file held in memory, opened from and written to the disk.

#include "persistence/ini/IniContent.h"
#include "persistence/ini/IniTextCodec.h"
#include "persistence/ini/OrvikIniFile.h"

namespace lamivex {

class TOrvikIniDiskFile : public IOrvikIniFile {
public:
    TOrvikIniDiskFile() = default;

    std::string readStringValue(const std::string& aKey, const std::string& aDefaultValue) const override;
    int readIntegerValue(const std::string& aKey, int aDefaultValue) const override;
    double readDoubleValue(const std::string& aKey, double aDefaultValue) const override;
    bool readBooleanValue(const std::string& aKey, bool aDefaultValue) const override;
    TextList getSectionValues() const override;
    void visitSectionValues(
        const std::function<void(std::string_view aKey, std::string_view aValue)>& aVisit) const override;
    bool sectionExists() const override;
    std::string getFileName() const override;
    bool valueExists(const std::string& aKey) const override;
    TextList getData() const override;
    TextList getSectionNames() const override;
    std::size_t getSectionCount() const override { return fFile.sectionCount(); }
    TextList getSectionKeys() const override;
    std::size_t getSectionKeyCount() const override;
    void setActiveSection(const std::string& aSection) override;
    std::string getActiveSection() const override;
    void setData(const TextList& aData) override;
    void deleteKey(const std::string& aKey) override;
    void freeFile() override;
    void write2Disk() override;
    void deleteSection() override;
    void createBackup(const std::string& aExtension) override;
    void writeIntegerValue(const std::string& aKey, int aValue) override;
    void writeDoubleValue(const std::string& aKey, double aValue) override;
    void writeStringValue(const std::string& aKey, const std::string& aValue) override;
    void writeBooleanValue(const std::string& aKey, bool aValue) override;
    void replaceSectionWith(const IOrvikIniFile& aSource) override;
    void writeSectionLines(const std::vector<TIniKeyLine>& aLines) override;
    void createFile(const std::string& aFileName) override;
    void setDataInterceptor(std::shared_ptr<IProjectDataInterceptor> aInterceptor) override;
    void renameFile(const std::string& aNewFileName) override;

    // Replaces the content by file bytes, decoded as createFile decodes a
    // file; the name stays. Raises IniFileError for a text too large.
    void setFileBytes(std::string aBytes);
    // The encoding the next write2Disk uses.
    IniEncoding getEncoding() const { return fEncoding; }

private:
    bool findValue(const std::string& aKey, std::string_view& aValue) const;
    // The interface's writeSectionLines, safe for texts of this file.
    void writeSectionLinesByLine(const std::vector<TIniKeyLine>& aLines);
    void setSection(const std::string& aSection);
    // Sets the key in the active section, appending the key and the section.
    void writeValue(const std::string& aKey, std::string_view aValue);
    // The active section's number in fFile (npos: absent): looked up on
    // setActiveSection, again only after sections were added or removed.
    std::size_t activeSection() const
    {
        return fSectionStamp == fFile.sectionsStamp() ? fSectionIndex : fFile.findSection(fSection);
    }
    // The section name writes use: line breaks turned into blanks.
    std::string_view writeSection(std::string& aStore) const;
    std::string encodedText(IniEncoding& encoding) const;

    IniContent fFile;
    std::string fFileName;
    std::string fSection;
    std::size_t fSectionIndex = IniContent::npos;
    std::uint64_t fSectionStamp = 0;
    bool fSectionHasBreak = false;
    IniEncoding fEncoding = IniEncoding::Utf8;
    bool fCrLf = true; // line break of the file read; new files use CR LF
    bool fOpen = false;
    std::shared_ptr<IProjectDataInterceptor> fInterceptor;
};

// Strict readers of stored texts, shared with other readers of ini values.
// False when the text is no 32-bit integer (decimal, "0x.." or "$.." hex).
bool parseIniInteger(std::string_view text, int& out);

} // namespace lamivex
