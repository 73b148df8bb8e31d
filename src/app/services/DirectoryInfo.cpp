/*
 * Builds the rows and the window height for the folder overview as plain data, without touching
 * the file system.
 */
#include "app/services/DirectoryInfo.h"

#include <filesystem>

namespace lamivex {

TDirectoryInfo buildDirectoryInfo(const std::string& aProgramFolder, const std::string& aDataFolder,
                                  const std::string& aSettingsFileName, const std::string& aDatabaseName,
                                  bool aWithQuickStartTutorials)
{
    namespace fs = std::filesystem;
    TDirectoryInfo info;
    // An empty database name stands for a program without a database: 270 shrinks to 238, and to
    // 174 when the tutorials are missing too.
    const bool withDatabase = !aDatabaseName.empty();
    if (!withDatabase)
        info.height -= 32;
    if (!aWithQuickStartTutorials)
        info.height -= 64;
    // Each row is {top, captionLeft, caption, value}; the tops are fixed and lie 32 apart.
    info.rows.push_back({4, 20, "executable directory:", aProgramFolder});
    info.rows.push_back({36, 25, "programm settings:", (fs::path(aDataFolder) / aSettingsFileName).string()});
    if (withDatabase)
        info.rows.push_back({68, 52, "used database:", aDatabaseName});
    if (aWithQuickStartTutorials) {
        info.rows.push_back({100, 62, "qst directory:", (fs::path(aDataFolder) / "qst").string()});
        info.rows.push_back({132, 28, "personal examples:", (fs::path(aDataFolder) / "example").string()});
    }
    return info;
}

} // namespace lamivex
