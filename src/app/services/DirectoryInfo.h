#pragma once
// The rows of the directory-information window of the "&Directories"
// command and the window's size.

#include <string>
#include <vector>

namespace lamivex {

struct TDirectoryInfoRow {
    int top = 0;
    int captionLeft = 0;
    std::string caption;
    std::string value;
};

struct TDirectoryInfo {
    int width = 600;
    int height = 270;
    std::vector<TDirectoryInfoRow> rows;
};

// The database row appears only with a database, the two quick-start rows
// only with quick-start tutorials; the window is shorter by 32 and 64 without them.
TDirectoryInfo buildDirectoryInfo(const std::string& aProgramFolder, const std::string& aDataFolder,
                                  const std::string& aSettingsFileName, const std::string& aDatabaseName,
                                  bool aWithQuickStartTutorials);

} // namespace lamivex
