#pragma once
// The example list of the start dialog: one entry per line, fields
// separated by "=", the caption first and the example's project file
// second. A caption may carry a level marker ("_subexample_",
// "_subsubexample_", "_subsubsubexample_"); the captions are numbered as an
// outline (1., 1.1., 1.2., 2., ...). Also the guide messages that the page
// buttons send and the simple guide that shows them.

#include "core/base/MessageBus.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace lamivex {

using TextLines = std::vector<std::string>;

// Level counters and flags of the outline numbering.
struct TExampleNumbering {
    std::array<int, 4> c{1, 0, 0, 0};
    std::array<int, 4> f{0, 0, 0, 0};
};

std::string stripExampleLevelMarkers(const std::string& aText);
std::string numberExampleCaption(const std::string& aText, TExampleNumbering& aNumbering);
// aCaptions and aNames may be null.
void parseExampleList(const TextLines& aLines, TextLines* aCaptions, TextLines& aValues, TextLines* aNames);

// New example lists are dropped beside the list under this suffix; other
// files there are never touched.
inline const std::string kExampleListAddSuffix = ".examples-add";
// The folder below the list's folder that keeps merged additions.
inline const std::string kMergedExampleListsFolder = "merged-example-lists";
// Appends every "*.examples-add" file beside aListFile (in name order) to it,
// writes the list atomically and then moves each merged file into the
// backup folder. Answers the number of merged files; raises on a failed write
// (the list and the additions then stay as they were).
int mergeNewExampleLists(const std::filesystem::path& aListFile);

// The example's project file below the data folder; nothing for an entry that
// is empty, absolute or leads out of the data folder.
std::optional<std::string> examplePathInDataFolder(const std::string& aDataFolder, const std::string& aEntry);

// The alpha-blend tables of the watermark, indexed by alpha and value.
struct TAlphaBlendTables {
    std::array<std::array<std::uint8_t, 256>, 256> blend{};
    std::array<std::array<std::uint8_t, 256>, 256> inverse{};
};
void buildAlphaBlendTables(TAlphaBlendTables& aTables);

// A guide text of a page: the lines of the guide, a short text and its id,
// which doubles as the kind of information message.
struct TGuideMsg {
    const TextLines* guideText = nullptr;
    std::string shortText;
    int shortID = 0;
};
// Delivered to every subscriber before it returns.
void sendGuideMessage(const std::string& aShort, int aShortID, const TextLines& aGuideText);

// Shows the short text of every guide message as an information message of
// its kind (which the user may switch off).
class TOrvikGuideSimple {
public:
    using TInfoShower = std::function<void(const std::string& aText, int aKind)>;
    // Without a shower the suppressible-message routine of the flows shows it.
    explicit TOrvikGuideSimple(TInfoShower aShower = {});

private:
    TInfoShower fShower;
    ScopedSubscription fSub;
};

// Asks whether to open the program's web site and, on yes, hands the
// application's link to aOpenUrl. No question while modal dialogs are not
// allowed. Answers whether the link was opened.
bool askAndOpenProgramWebsite(const std::function<bool(const std::string&)>& aOpenUrl);

} // namespace lamivex
