#include "persistence/ini/IniContent.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <stdexcept>

namespace lamivex {

namespace {

// Blanks, tabs and the other control characters are trimmed.
inline bool isTrimmed(char c)
{
    return static_cast<unsigned char>(c) <= ' ';
}

// Sections are mostly written key by key: small tables grow in larger steps
// so that a section of hundreds of keys is not copied at every doubling.
inline std::size_t growthFactor(std::size_t size)
{
    return size < 4096 ? 4 : 2;
}

void appendLine(IniSection& s, const IniLine& line)
{
    if (s.lines.size() == s.lines.capacity())
        s.lines.reserve(std::max<std::size_t>(16, s.lines.size() * growthFactor(s.lines.size())));
    s.lines.push_back(line);
}

} // namespace

std::uint32_t foldedHash(std::string_view text)
{
    // Eight bytes at a time; in each, the ASCII capitals get their 0x20 bit.
    constexpr std::uint64_t kOnes = 0x0101010101010101ull, kHigh = 0x8080808080808080ull;
    std::uint64_t h = 14695981039346656037ull ^ text.size();
    const auto mix = [&h](std::uint64_t w) {
        const std::uint64_t low7 = w & ~kHigh;
        const std::uint64_t fromA = low7 + kOnes * (0x80 - 'A');
        const std::uint64_t beyondZ = low7 + kOnes * (0x80 - 'Z' - 1);
        w |= (fromA & ~beyondZ & ~w & kHigh) >> 2;
        h = (h ^ w) * 1099511628211ull;
        h ^= h >> 29;
    };
    const char* p = text.data();
    std::size_t n = text.size();
    for (; n >= 8; p += 8, n -= 8) {
        std::uint64_t w;
        std::memcpy(&w, p, 8);
        mix(w);
    }
    if (n > 0) {
        std::uint64_t w = 0;
        std::memcpy(&w, p, n);
        mix(w);
    }
    // The low bits pick the slot: every bit mixed into them.
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 33;
    return static_cast<std::uint32_t>(h);
}

void FoldedIndex::grow()
{
    rehash(fSlots.empty() ? 16 : fSlots.size() * growthFactor(fSlots.size()));
}

void FoldedIndex::insert(std::uint32_t hash, std::size_t item)
{
    if ((fCount + 1) * 2 > fSlots.size())
        grow();
    const std::size_t mask = fSlots.size() - 1;
    std::size_t i = hash & mask;
    while (fSlots[i].item != kEmpty)
        i = (i + 1) & mask;
    fSlots[i] = Slot{hash, static_cast<std::uint32_t>(item)};
    ++fCount;
}

void FoldedIndex::clear()
{
    fSlots.clear();
    fCount = 0;
}

void FoldedIndex::reserve(std::size_t count)
{
    std::size_t slots = fSlots.empty() ? 16 : fSlots.size();
    while (count * 2 > slots)
        slots *= 2;
    if (slots != fSlots.size())
        rehash(slots);
}

void FoldedIndex::rehash(std::size_t slotCount)
{
    std::vector<Slot> old;
    old.swap(fSlots);
    fSlots.assign(slotCount, Slot{0, kEmpty});
    const std::size_t mask = fSlots.size() - 1;
    for (const Slot& s : old) {
        if (s.item == kEmpty)
            continue;
        std::size_t i = s.hash & mask;
        while (fSlots[i].item != kEmpty)
            i = (i + 1) & mask;
        fSlots[i] = s;
    }
}

std::uint64_t IniContent::newSectionsStamp()
{
    static std::atomic<std::uint64_t> next{0};
    return ++next;
}

void IniContent::clear()
{
    fSectionsStamp = newSectionsStamp();
    fPool.clear();
    fPool.shrink_to_fit();
    fWaste = 0;
    fSections.clear();
    fSectionIndex.clear();
    fCurrent = npos;
    fLastWritten = npos;
}

bool IniContent::addText(std::string_view text)
{
    if (fPool.size() > kMaxText || text.size() > kMaxText - fPool.size())
        return false;
    const std::size_t begin = append(text);
    parseRange(begin, fPool.size());
    return true;
}

bool IniContent::addText(std::string&& text)
{
    if (!fPool.empty())
        return addText(std::string_view(text));
    if (text.size() > kMaxText)
        return false;
    fPool = std::move(text);
    parseRange(0, fPool.size());
    return true;
}

void IniContent::parseRange(std::size_t begin, std::size_t end)
{
    const char* base = fPool.data();
    std::size_t p = begin;
    while (p < end) {
        const void* lf = std::memchr(base + p, '\n', end - p);
        std::size_t q = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - base) : end;
        // A CR ends the line too: before an LF, or alone.
        if (const void* cr = std::memchr(base + p, '\r', q - p))
            q = static_cast<std::size_t>(static_cast<const char*>(cr) - base);
        addLine(p, q);
        if (q + 1 < end && base[q] == '\r' && base[q + 1] == '\n')
            ++q;
        p = q + 1;
    }
}

void IniContent::addLine(std::size_t b, std::size_t e)
{
    const char* base = fPool.data();
    while (b < e && isTrimmed(base[b]))
        ++b;
    while (e > b && isTrimmed(base[e - 1]))
        --e;
    if (b == e || base[b] == ';')
        return;
    if (e - b >= 2 && base[b] == '[' && base[e - 1] == ']') {
        std::size_t nb = b + 1, ne = e - 1;
        while (nb < ne && isTrimmed(base[nb]))
            ++nb;
        while (ne > nb && isTrimmed(base[ne - 1]))
            --ne;
        const std::string_view name(base + nb, ne - nb);
        const auto h = foldedHash(name);
        auto nameOf = [this](std::size_t i) -> std::string_view { return fSections[i].name; };
        if (fSectionIndex.find(name, h, nameOf) != npos) {
            fCurrent = npos; // repeated header: the first occurrence wins
            return;
        }
        fSectionIndex.insert(h, fSections.size());
        fSections.push_back(IniSection{std::string(name), {}, {}});
        fSectionsStamp = newSectionsStamp();
        fCurrent = fSections.size() - 1;
        return;
    }
    if (fCurrent == npos)
        return;
    IniSection& s = fSections[fCurrent];
    const void* eqp = std::memchr(base + b, '=', e - b);
    if (!eqp) {
        appendLine(s, IniLine{b, e, static_cast<std::uint32_t>(e - b), 0, false});
        return;
    }
    const std::size_t eq = static_cast<std::size_t>(static_cast<const char*>(eqp) - base);
    std::size_t ke = eq;
    while (ke > b && isTrimmed(base[ke - 1]))
        --ke;
    std::size_t vb = eq + 1;
    while (vb < e && isTrimmed(base[vb]))
        ++vb;
    const std::string_view k(base + b, ke - b);
    s.index.findOrInsert(k, foldedHash(k), s.lines.size(),
                         [this, &s](std::size_t i) { return key(s.lines[i]); });
    appendLine(s,
               IniLine{b, vb, static_cast<std::uint32_t>(ke - b), static_cast<std::uint32_t>(e - vb), true});
}

std::size_t IniContent::findKey(const IniSection& s, std::string_view k, std::uint32_t hash) const
{
    return s.index.find(k, hash, [this, &s](std::size_t i) { return key(s.lines[i]); });
}

void IniContent::reindex(IniSection& s)
{
    s.index.clear();
    for (std::size_t i = 0; i < s.lines.size(); ++i) {
        if (!s.lines[i].hasValue)
            continue;
        const std::string_view k = key(s.lines[i]);
        s.index.findOrInsert(k, foldedHash(k), i, [this, &s](std::size_t j) { return key(s.lines[j]); });
    }
}

void IniContent::reindexSections()
{
    fSectionIndex.clear();
    for (std::size_t i = 0; i < fSections.size(); ++i)
        fSectionIndex.insert(foldedHash(fSections[i].name), i);
}

std::size_t IniContent::findSection(std::string_view name) const
{
    return fSectionIndex.find(name, foldedHash(name),
                              [this](std::size_t i) -> std::string_view { return fSections[i].name; });
}

bool IniContent::findValue(std::string_view sectionName, std::string_view k, std::string_view& v) const
{
    return findValueIn(findSection(sectionName), k, v);
}

bool IniContent::findValueIn(std::size_t si, std::string_view k, std::string_view& v) const
{
    if (si >= fSections.size())
        return false;
    const IniSection& s = fSections[si];
    const auto li = findKey(s, k, foldedHash(k));
    if (li == npos)
        return false;
    v = value(s.lines[li]);
    return true;
}

std::size_t IniContent::append(std::string_view text)
{
    const std::size_t at = fPool.size();
    // A content filled by writes starts with room for a few dozen keys
    // instead of doubling up from a few bytes.
    if (fPool.capacity() - at < text.size())
        fPool.reserve(std::max<std::size_t>(512, 2 * (at + text.size())));
    fPool.append(text);
    return at;
}

void IniContent::keepOutOfPool(std::string_view& k, std::string_view& v, std::string& keyStore,
                               std::string& valueStore) const
{
    // The pool grows on a write, which would move a text that points into it.
    if (holds(k))
        k = keyStore = std::string(k);
    if (holds(v))
        v = valueStore = std::string(v);
    if (k.size() > kMaxText || v.size() > kMaxText)
        throw std::length_error("ini text too long");
}

void IniContent::setValue(std::string_view sectionName, std::string_view k, std::string_view v)
{
    std::string keyCopy, valueCopy;
    keepOutOfPool(k, v, keyCopy, valueCopy);
    IniSection& s = sectionForWrite(sectionName);
    writeKey(s, k, v);
    compactIfWasteful();
}

void IniContent::setValueIn(std::size_t si, std::string_view k, std::string_view v)
{
    std::string keyCopy, valueCopy;
    keepOutOfPool(k, v, keyCopy, valueCopy);
    fLastWritten = si;
    writeKey(fSections[si], k, v);
    compactIfWasteful();
}

void IniContent::setValues(std::string_view sectionName, const std::vector<TIniKeyLine>& lines)
{
    if (lines.empty())
        return;
    std::size_t bytes = 0;
    for (const TIniKeyLine& l : lines) {
        if (l.key.size() > kMaxText || l.value.size() > kMaxText)
            throw std::length_error("ini text too long");
        bytes += l.key.size() + l.value.size();
    }
    IniSection& s = sectionForWrite(sectionName);
    s.lines.reserve(s.lines.size() + lines.size());
    s.index.reserve(s.index.size() + lines.size());
    // The texts are copied into room made at once; a repeated key leaves
    // its old value unused.
    std::size_t at = fPool.size();
    fPool.resize(at + bytes);
    char* const pool = fPool.data();
    const auto put = [pool, &at](std::string_view t) {
        const std::size_t from = at;
        if (!t.empty())
            std::memcpy(pool + from, t.data(), t.size());
        at += t.size();
        return from;
    };
    for (const TIniKeyLine& l : lines) {
        const auto keyLength = static_cast<std::uint32_t>(l.key.size());
        const auto valueLength = static_cast<std::uint32_t>(l.value.size());
        const std::size_t li = s.index.findOrInsert(l.key, foldedHash(l.key), s.lines.size(),
                                                    [this, &s](std::size_t i) { return key(s.lines[i]); });
        if (li == npos) {
            const std::size_t ko = put(l.key);
            s.lines.push_back(IniLine{ko, put(l.value), keyLength, valueLength, true});
        } else {
            IniLine& line = s.lines[li];
            fWaste += line.valueLength;
            line.valueOffset = put(l.value);
            line.valueLength = valueLength;
        }
    }
    fPool.resize(at);
    compactIfWasteful();
}

IniSection& IniContent::sectionForWrite(std::string_view sectionName)
{
    // Writers set key after key of one section: the last one is tried first.
    auto si =
        fLastWritten < fSections.size() && sameTextIgnoringCase(fSections[fLastWritten].name, sectionName)
            ? fLastWritten
            : findSection(sectionName);
    if (si == npos) {
        fSectionIndex.insert(foldedHash(sectionName), fSections.size());
        fSections.push_back(IniSection{std::string(sectionName), {}, {}});
        fSectionsStamp = newSectionsStamp();
        si = fSections.size() - 1;
    }
    fLastWritten = si;
    return fSections[si];
}

void IniContent::writeKey(IniSection& s, std::string_view k, std::string_view v)
{
    const auto li = s.index.findOrInsert(k, foldedHash(k), s.lines.size(),
                                         [this, &s](std::size_t i) { return key(s.lines[i]); });
    if (li != npos) {
        IniLine& line = s.lines[li];
        if (v.size() <= line.valueLength) {
            // No other line refers to a line's bytes: a value that fits
            // takes the old one's place.
            std::memcpy(fPool.data() + line.valueOffset, v.data(), v.size());
            fWaste += line.valueLength - v.size();
        } else {
            fWaste += line.valueLength;
            line.valueOffset = append(v);
        }
        line.valueLength = static_cast<std::uint32_t>(v.size());
    } else {
        const std::size_t ko = append(k);
        const std::size_t vo = append(v);
        appendLine(s, IniLine{ko, vo, static_cast<std::uint32_t>(k.size()),
                              static_cast<std::uint32_t>(v.size()), true});
    }
}

void IniContent::compactIfWasteful()
{
    if (fWaste <= (1u << 20) || fWaste <= fPool.size() / 2)
        return;
    std::string pool;
    pool.reserve(fPool.size() - fWaste);
    for (auto& s : fSections) {
        for (auto& l : s.lines) {
            const std::string_view k = key(l), v = value(l);
            l.keyOffset = pool.size();
            pool.append(k);
            l.valueOffset = pool.size();
            pool.append(v);
        }
    }
    fPool.swap(pool);
    fWaste = 0;
}

void IniContent::deleteKey(std::string_view sectionName, std::string_view k)
{
    const auto si = findSection(sectionName);
    if (si == npos)
        return;
    IniSection& s = fSections[si];
    const auto li = findKey(s, k, foldedHash(k));
    if (li == npos)
        return;
    fWaste += s.lines[li].keyLength + s.lines[li].valueLength;
    s.lines.erase(s.lines.begin() + static_cast<std::ptrdiff_t>(li));
    reindex(s);
}

void IniContent::appendSectionLines(std::string_view sectionName, const IniContent& source,
                                    std::string_view sourceSection)
{
    const auto fromIndex = source.findSection(sourceSection);
    if (fromIndex == npos || source.fSections[fromIndex].lines.empty())
        return;
    if (sectionName.size() > kMaxText)
        throw std::length_error("ini text too long");
    IniSection& s = sectionForWrite(sectionName);
    const IniSection& from = source.fSections[fromIndex];
    const auto& lines = from.lines;
    if (s.lines.empty() && from.index.size() == lines.size()) {
        // Every source line holds a key of its own: key by key, each would
        // be appended as new at the same line number, so the lines and the
        // source's index are taken over as they stand.
        std::size_t bytes = 0;
        for (const IniLine& l : lines)
            bytes += l.keyLength + l.valueLength;
        std::size_t at = fPool.size();
        fPool.resize(at + bytes);
        char* const pool = fPool.data();
        const char* const sourcePool = source.fPool.data();
        s.lines.resize(lines.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const IniLine& l = lines[i];
            IniLine& copy = s.lines[i];
            copy = l;
            copy.keyOffset = at;
            std::memcpy(pool + at, sourcePool + l.keyOffset, l.keyLength);
            at += l.keyLength;
            copy.valueOffset = at;
            std::memcpy(pool + at, sourcePool + l.valueOffset, l.valueLength);
            at += l.valueLength;
        }
        s.index = from.index;
        compactIfWasteful();
        return;
    }
    s.lines.reserve(s.lines.size() + lines.size());
    s.index.reserve(s.lines.size() + lines.size());
    for (const IniLine& l : lines)
        writeKey(s, source.key(l), l.hasValue ? source.value(l) : std::string_view());
    compactIfWasteful();
}

void IniContent::deleteSection(std::string_view sectionName)
{
    const auto si = findSection(sectionName);
    if (si == npos)
        return;
    for (const auto& l : fSections[si].lines)
        fWaste += l.keyLength + l.valueLength;
    fSections.erase(fSections.begin() + static_cast<std::ptrdiff_t>(si));
    fSectionsStamp = newSectionsStamp();
    fCurrent = npos;
    fLastWritten = npos;
    reindexSections();
}

std::vector<std::string> IniContent::lines() const
{
    std::vector<std::string> out;
    std::size_t n = 0;
    for (const auto& s : fSections)
        n += s.lines.size() + 2;
    out.reserve(n);
    for (const auto& s : fSections) {
        out.push_back("[" + s.name + "]");
        for (const auto& l : s.lines) {
            std::string t(key(l));
            if (l.hasValue) {
                t.push_back('=');
                t.append(value(l));
            }
            out.push_back(std::move(t));
        }
        out.emplace_back();
    }
    return out;
}

std::string IniContent::text(std::string_view lineBreak) const
{
    std::size_t n = 0;
    for (const auto& s : fSections) {
        n += s.name.size() + 2 + 2 * lineBreak.size();
        for (const auto& l : s.lines)
            n += l.keyLength + l.valueLength + 1 + lineBreak.size();
    }
    std::string out;
    out.reserve(n);
    for (const auto& s : fSections) {
        out.push_back('[');
        out.append(s.name);
        out.push_back(']');
        out.append(lineBreak);
        for (const auto& l : s.lines) {
            out.append(key(l));
            if (l.hasValue) {
                out.push_back('=');
                out.append(value(l));
            }
            out.append(lineBreak);
        }
        out.append(lineBreak);
    }
    return out;
}

} // namespace lamivex
