#pragma once
// The in-memory ini file: sections in file order, each with its lines in
// order, and case-folded hash indexes so that finding a section or a key
// does not depend on the size of the file. Names are compared with ASCII
// case folding; other bytes must match exactly. Keys and values live in one
// text pool (the file text itself after reading), so opening a file costs
// no allocation per line.

#include "core/base/TextHelpers.h"
#include "persistence/ini/IniKeyLine.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lamivex {

std::uint32_t foldedHash(std::string_view text);

// Open-addressing table of item numbers; the caller keeps the names.
class FoldedIndex {
public:
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    template <class NameOf> std::size_t find(std::string_view name, std::uint32_t hash, NameOf nameOf) const
    {
        if (fSlots.empty())
            return npos;
        const std::size_t mask = fSlots.size() - 1;
        for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
            const Slot& s = fSlots[i];
            if (s.item == kEmpty)
                return npos;
            if (s.hash == hash && sameTextIgnoringCase(nameOf(s.item), name))
                return s.item;
        }
    }
    // The item of the name, or npos after inserting the name as `item`.
    template <class NameOf>
    std::size_t findOrInsert(std::string_view name, std::uint32_t hash, std::size_t item, NameOf nameOf)
    {
        if ((fCount + 1) * 2 > fSlots.size())
            grow();
        const std::size_t mask = fSlots.size() - 1;
        for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
            Slot& s = fSlots[i];
            if (s.item == kEmpty) {
                s = Slot{hash, static_cast<std::uint32_t>(item)};
                ++fCount;
                return npos;
            }
            if (s.hash == hash && sameTextIgnoringCase(nameOf(s.item), name))
                return s.item;
        }
    }
    // The name must not be present yet.
    void insert(std::uint32_t hash, std::size_t item);
    // Room for `count` items in all, so that inserting them grows no more.
    void reserve(std::size_t count);
    void clear();
    std::size_t size() const { return fCount; }

private:
    static constexpr std::uint32_t kEmpty = 0xFFFFFFFFu;
    struct Slot {
        std::uint32_t hash;
        std::uint32_t item;
    };
    void rehash(std::size_t slotCount);
    // Room for one more item.
    void grow();
    std::vector<Slot> fSlots;
    std::size_t fCount = 0;
};

// A key line: key and value are ranges of the pool. A line without "="
// has its whole text as key and holds no key for reads.
struct IniLine {
    std::size_t keyOffset;
    std::size_t valueOffset;
    std::uint32_t keyLength;
    std::uint32_t valueLength;
    bool hasValue;
};

struct IniSection {
    std::string name;
    std::vector<IniLine> lines;
    FoldedIndex index; // first line of every key
};

class IniContent {
public:
    static constexpr std::size_t npos = FoldedIndex::npos;
    // Larger texts are refused: offsets and lengths are kept in 32 bits.
    static constexpr std::size_t kMaxText = 0xFFFFFFF0u;

    void clear();

    // Parses a text (CR, LF and CR LF end lines) and appends its sections;
    // successive texts continue the section the last one ended in. Lines
    // before the first header, and lines under a header that repeats an
    // earlier section, are dropped. Answers false, changing nothing, for
    // a text above kMaxText.
    bool addText(std::string_view text);
    // The same for a whole file text, taken over without a copy when the
    // content is empty.
    bool addText(std::string&& text);

    std::size_t findSection(std::string_view name) const;
    // Changes whenever a section is added or removed (section numbers from
    // findSection stay valid while it stays the same); unique per change
    // across all contents.
    std::uint64_t sectionsStamp() const { return fSectionsStamp; }
    std::size_t sectionCount() const { return fSections.size(); }
    const IniSection& section(std::size_t i) const { return fSections[i]; }
    std::string_view key(const IniLine& line) const
    {
        return {fPool.data() + line.keyOffset, line.keyLength};
    }
    std::string_view value(const IniLine& line) const
    {
        return {fPool.data() + line.valueOffset, line.valueLength};
    }

    // The value of the first line with the key; false when absent. The view
    // lasts until the next change.
    bool findValue(std::string_view sectionName, std::string_view key, std::string_view& value) const;
    // The same in section number si (npos: absent).
    bool findValueIn(std::size_t si, std::string_view key, std::string_view& value) const;
    // Replaces the value in place, or appends the key (and the section).
    void setValue(std::string_view sectionName, std::string_view key, std::string_view value);
    // The same in section number si, which must exist.
    void setValueIn(std::size_t si, std::string_view key, std::string_view value);
    // setValue for every line in turn, into one section, with room for all
    // of them made at once; raises std::length_error, writing nothing, for a
    // text above kMaxText. No text may lie in this content (see holds).
    void setValues(std::string_view sectionName, const std::vector<TIniKeyLine>& lines);
    // Whether a text points into this content's own bytes.
    bool holds(std::string_view text) const
    {
        return reinterpret_cast<std::uintptr_t>(text.data()) -
                   reinterpret_cast<std::uintptr_t>(fPool.data()) <
               fPool.size();
    }
    void deleteKey(std::string_view sectionName, std::string_view key);
    void deleteSection(std::string_view sectionName);
    // setValue for every line of the source's section in turn (a line
    // without "=" as its text with an empty value). The source is another
    // content.
    void appendSectionLines(std::string_view sectionName, const IniContent& source,
                            std::string_view sourceSection);

    // All lines in the written layout.
    std::vector<std::string> lines() const;
    // The written layout as one text, `lineBreak` after every line.
    std::string text(std::string_view lineBreak) const;

private:
    void parseRange(std::size_t begin, std::size_t end);
    void addLine(std::size_t begin, std::size_t end);
    std::size_t findKey(const IniSection& s, std::string_view key, std::uint32_t hash) const;
    void reindex(IniSection& s);
    void reindexSections();
    std::size_t append(std::string_view text);
    // Texts of a write that point into the pool are copied to the stores.
    void keepOutOfPool(std::string_view& key, std::string_view& value, std::string& keyStore,
                       std::string& valueStore) const;
    // The section a write goes to, appended when absent.
    IniSection& sectionForWrite(std::string_view sectionName);
    // Replaces the value of the key's first line, or appends the key.
    void writeKey(IniSection& s, std::string_view key, std::string_view value);
    // Rebuilds the pool once most of it is no longer referred to.
    void compactIfWasteful();

    std::string fPool;
    std::size_t fWaste = 0; // pool bytes no line refers to any more
    std::vector<IniSection> fSections;
    FoldedIndex fSectionIndex;
    std::size_t fCurrent = npos;     // section being parsed; npos drops lines
    std::size_t fLastWritten = npos; // section of the last setValue
    std::uint64_t fSectionsStamp = newSectionsStamp();
    static std::uint64_t newSectionsStamp();
};

} // namespace lamivex
