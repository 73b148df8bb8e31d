#pragma once
// The quick-start tutorials of the example projects: one short PDF per
// example, saying what it shows and which known values it checks, in the
// data folder's tutorial folder, where the start question and the
// "&Quick-Start-Tutorial" menu look for them. Needs a QGuiApplication.

#include <filesystem>
#include <string>

namespace lamivex::examples {

inline const std::string kTutorialFolder = "qst";

// "QST - " + the example's caption + ".pdf".
std::string tutorialFileName(const std::string& aCaption);

// Writes the tutorial of each example into aDataFolder/qst, each file
// replaced as a whole. Raises ExampleError.
void writeTutorials(const std::filesystem::path& aDataFolder);

} // namespace lamivex::examples
