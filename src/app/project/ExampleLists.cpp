/*
 * Turns the lines of an example list into captions, values and names, and folds newly dropped
 * lists into the list file. parseExampleList splits a line at its "=" signs and runs the captions
 * through one TExampleNumbering, so lines must arrive in list order for the outline to come out
 * right. The blend tables, the guide messages and the web site question share no state with the
 * list.
 */
#include "app/project/ExampleLists.h"

#include "app/application/OrvikApplication.h"
#include "app/widgets/MessageDialog.h"
#include "core/base/AtomicFileWriter.h"
#include "core/base/TextHelpers.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

namespace lamivex {

namespace fs = std::filesystem;

namespace {

// Kept in lower case, because the searches below lower only the text. The leading underscore keeps
// the levels apart: "_subsubexample_" does not contain "_subexample_".
const char* const kMarkers[] = {"_subexample_", "_subsubexample_", "_subsubsubexample_"};

bool containsIgnoringCase(const std::string& aText, const std::string& aPart)
{
    return toLowerAscii(aText).find(aPart) != std::string::npos;
}

std::string removeIgnoringCase(const std::string& aText, const std::string& aPart)
{
    std::string result = aText;
    // Searches again from the start after each removal, so repeated markers go too. aPart must not
    // be empty: it would be found at 0 without end.
    for (;;) {
        const auto pos = toLowerAscii(result).find(aPart);
        if (pos == std::string::npos)
            return result;
        result.erase(pos, aPart.size());
    }
}

// The "="-separated fields of a line; a missing field reads as empty.
class TFieldReader {
public:
    explicit TFieldReader(const std::string& aLine) : fLine(aLine) {}
    std::string next()
    {
        // fPos is one past the size once the last field was taken. For "a=b" it goes 0, 2, 4, and
        // the third call answers empty; after "a=" it equals the size, and one empty field is
        // still due.
        if (fPos > fLine.size())
            return {};
        const auto end = fLine.find('=', fPos);
        std::string field = fLine.substr(fPos, end == std::string::npos ? std::string::npos : end - fPos);
        fPos = end == std::string::npos ? fLine.size() + 1 : end + 1;
        return field;
    }

private:
    const std::string& fLine;
    std::size_t fPos = 0;
};

std::string readLines(const fs::path& aFile)
{
    std::ifstream in(aFile, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace

std::string stripExampleLevelMarkers(const std::string& aText)
{
    std::string t = aText;
    for (const char* m : kMarkers)
        t = removeIgnoringCase(t, m);
    return t;
}

std::string numberExampleCaption(const std::string& aText, TExampleNumbering& n)
{
    int level = 3;
    if (!containsIgnoringCase(aText, kMarkers[0]) && !containsIgnoringCase(aText, kMarkers[1]) &&
        !containsIgnoringCase(aText, kMarkers[2]))
        level = 0;
    else if (containsIgnoringCase(aText, kMarkers[0]))
        level = 1;
    else if (containsIgnoringCase(aText, kMarkers[1]))
        level = 2;
    n.f[level] = 0;
    // c holds the number that the next entry of a level gets, and f takes off the 1 by which a
    // parent has already moved on. After "1." c[0] is 2, so the first sub entry sets f[0] to 1 and
    // reads 2-1 and 1: "1.1.".
    if (level > 0 && n.c[level] == 0) {
        n.f[level - 1] = 1;
        n.c[level] = 1;
    }
    std::string number;
    for (int k = 0; k <= level; ++k)
        number += std::to_string(n.c[k] - n.f[k]) + ".";
    static const char* const kIndent[] = {"", "   ", "      ", "        "};
    const std::string text = level == 0 ? aText : stripExampleLevelMarkers(aText);
    n.c[level] += 1;
    if (level < 3)
        n.c[level + 1] = 0;
    return kIndent[level] + number + " " + text;
}

void parseExampleList(const TextLines& aLines, TextLines* aCaptions, TextLines& aValues, TextLines* aNames)
{
    TExampleNumbering numbering;
    for (const std::string& line : aLines) {
        TFieldReader fields(line);
        const std::string first = fields.next();
        if (aCaptions) {
            aCaptions->push_back(numberExampleCaption(first, numbering));
            aValues.push_back(fields.next());
            if (aNames)
                aNames->push_back(stripExampleLevelMarkers(first));
        } else {
            // Without captions the first field, markers included, is the value, and a name is
            // added only when the second field is not blank, so names and values need not line up.
            aValues.push_back(first);
            if (aNames && !trimText(fields.next()).empty())
                aNames->push_back(stripExampleLevelMarkers(first));
        }
    }
}

int mergeNewExampleLists(const fs::path& aListFile)
{
    const fs::path folder = aListFile.parent_path();
    std::vector<fs::path> additions;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        if (entry.is_regular_file() &&
            entry.path().filename().string().size() > kExampleListAddSuffix.size() &&
            entry.path().filename().string().ends_with(kExampleListAddSuffix))
            additions.push_back(entry.path());
    }
    if (additions.empty())
        return 0;
    std::sort(additions.begin(), additions.end());
    std::string content = readLines(aListFile);
    for (const auto& add : additions) {
        if (!content.empty() && content.back() != '\n')
            content += '\n';
        content += readLines(add);
    }
    writeWholeFileAtomically(aListFile.string(), content);
    const fs::path backup = folder / kMergedExampleListsFolder;
    fs::create_directories(backup);
    for (const auto& add : additions) {
        fs::path target = backup / add.filename();
        // A name already kept there gets ".1", ".2" and so on, so an earlier backup is not
        // replaced.
        for (int i = 1; fs::exists(target); ++i)
            target = backup / (add.filename().string() + "." + std::to_string(i));
        fs::rename(add, target);
    }
    return static_cast<int>(additions.size());
}

std::optional<std::string> examplePathInDataFolder(const std::string& aDataFolder, const std::string& aEntry)
{
    const fs::path entry(aEntry);
    // On Windows "C:x.ini" is not absolute and would still replace the base, hence the root name
    // test.
    if (aEntry.empty() || aDataFolder.empty() || entry.is_absolute() || entry.has_root_name())
        return std::nullopt;
    const fs::path base = fs::path(aDataFolder).lexically_normal();
    const fs::path full = (base / entry).lexically_normal();
    const fs::path rel = full.lexically_relative(base);
    if (rel.empty() || *rel.begin() == "..")
        return std::nullopt;
    return full.string();
}

void buildAlphaBlendTables(TAlphaBlendTables& t)
{
    for (int a = 0; a < 256; ++a)
        for (int i = 0; i < 256; ++i) {
            // For value 200 and alpha 127 this gives 200*128/256 = 100 and 200*129/256 = 100.
            // Rounding down keeps the sum of a blend and an inverse entry of one alpha within 255.
            t.blend[a][i] = static_cast<std::uint8_t>((i * (a + 1)) / 256);
            t.inverse[a][i] = static_cast<std::uint8_t>((i * (256 - a)) / 256);
        }
}

void sendGuideMessage(const std::string& aShort, int aShortID, const TextLines& aGuideText)
{
    TGuideMsg msg{&aGuideText, aShort, aShortID};
    messageBus().send(msg);
}

// The handler captures this, so the guide must stay at its address while subscribed. fShower is
// declared before fSub and is therefore ready when the first message comes.
TOrvikGuideSimple::TOrvikGuideSimple(TInfoShower aShower)
    : fShower(std::move(aShower)), fSub(messageBus().subscribe<TGuideMsg>([this](TGuideMsg& m) {
          if (fShower)
              fShower(m.shortText, m.shortID);
          else
              showSuppressibleMessage(m.shortText, m.shortID);
      }))
{
}

bool askAndOpenProgramWebsite(const std::function<bool(const std::string&)>& aOpenUrl)
{
    auto dialog = getYesNoCancelDialog();
    if (!dialog || !modalDialogsAllowed() || !aOpenUrl)
        return false;
    dialog->initDialog("More information about this programm via Orvik-Internet site?",
                       "more information wanted", false);
    if (dialog->showDialogModal() != kModalResultYes)
        return false;
    return aOpenUrl(getLink());
}

} // namespace lamivex
