/*
 * Reads a field's grid and step count from an ini description, holds them against the value file,
 * and moves 80-bit values between that file and the field's store. A load runs from description
 * through the file check to init, initField and LoadValues, and ends with the extremes. The plane
 * extension in fFieldExt affects both ends: it forces one count to 1 and is appended to the value
 * file name, so it has to be set before a description is read. A flat store is transferred as a
 * block, and other stores go value by value through TQVBinaryFieldReader and TQVBinaryFieldWriter.
 * During a larger block read a second thread finds the extremes from the records already read.
 */
#include "data/fields/QVFieldWithFileAcces.h"

#include "core/base/AtomicFileWriter.h"
#include "core/base/Messages.h"
#include "data/fields/Extended80.h"
#include "persistence/ini/OrvikIniFile.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <exception>
#include <fstream>
#include <limits>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace lamivex {

namespace {

// Without a procedure the message goes to showInputError, so a failure is still reported when the
// caller passed an empty TErrorMessageProc.
void report(const TErrorMessageProc& proc, int number, const std::string& text)
{
    if (proc)
        proc(number, text);
    else
        showInputError(number, text);
}

bool fileExists(const std::string& name)
{
    // The error_code overload makes a path that cannot be examined count as missing instead of
    // throwing.
    std::error_code ec;
    return !name.empty() && std::filesystem::is_regular_file(name, ec);
}

// Compares the whole string, so a default name with a directory in front of it does not match.
bool isDefaultValueFileName(const std::string& fileName)
{
    return fileName == "default.rdats" || fileName == "default.rdat" || fileName == "default.zdat" ||
           fileName == "default.dat";
}

} // namespace

// Fills a local description and assigns aDescription only at the end, so the caller's object keeps
// its content on every false return. Problems found while the ini file is open are collected in
// damagedKey and reported after the try block.
bool readFieldDescription(const std::string& fileName, const std::string& aFieldSection,
                          const std::string& aAniSection, const std::string& aPlaneExtension,
                          TFieldDescription& aDescription, const TErrorMessageProc& aErrorMessageProc)
{
    TFieldDescription d;
    std::string damagedKey; // a bound that is no finite number, or steps that are no whole number
    bool countRead[3] = {false, false, false};
    try {
        IOrvikIniFilePtr ini = createDataIniFile(fileName);
        ini->setActiveSection(aFieldSection);
        // A bound that is written but no finite number would silently become
        // its default; a count that is missing or unreadable takes the
        // default grid, which the value file is then held to exactly.
        for (const char* key : {"x1", "x2", "y1", "y2", "z1", "z2"})
            if (damagedKey.empty() && ini->valueExists(key) &&
                !std::isfinite(ini->readDoubleValue(key, std::numeric_limits<double>::quiet_NaN())))
                damagedKey = std::string("[") + aFieldSection + "] " + key;
        const char* countKeys[3] = {"xn", "yn", "zn"};
        // The smallest int serves as a marker default: getting it back means the count is missing
        // or unreadable. The real reads below would answer 20 in that case, which cannot be told
        // from a written 20.
        for (int i = 0; i < 3; ++i)
            countRead[i] = ini->readIntegerValue(countKeys[i], std::numeric_limits<int>::min()) !=
                           std::numeric_limits<int>::min();
        d.region.x1 = ini->readDoubleValue("x1", -5);
        d.region.x2 = ini->readDoubleValue("x2", 5);
        d.region.xn = ini->readIntegerValue("xn", 20);
        d.region.y1 = ini->readDoubleValue("y1", -5);
        d.region.y2 = ini->readDoubleValue("y2", 5);
        d.region.yn = ini->readIntegerValue("yn", 20);
        d.region.z1 = ini->readDoubleValue("z1", 0);
        d.region.z2 = ini->readDoubleValue("z2", 5);
        d.region.zn = ini->readIntegerValue("zn", 20);
        ini->setActiveSection(aAniSection);
        // Text where the step count belongs would silently become 0 steps.
        d.aniSteps = ini->readIntegerValue("animationsteps", 0);
        // The step count is read a second time with another default. Text such as "abc" gives 0
        // first and -1 now, and the difference exposes it; a written 7 gives 7 both times.
        if (damagedKey.empty() && ini->valueExists("animationsteps") &&
            ini->readIntegerValue("animationsteps", -1) != d.aniSteps)
            damagedKey = "[" + aAniSection + "] animationsteps";
        ini->freeFile();
    } catch (const std::exception&) {
        report(aErrorMessageProc, kMsgCantReadFile, fileName);
        return false;
    }
    if (!damagedKey.empty()) {
        report(aErrorMessageProc, kMsgRangeParameter, fileName + ": " + damagedKey);
        return false;
    }
    // A plane field has one point along its normal, whatever the description says. That count is
    // then known and not a default, so it is marked as read: an xz description without yn does not
    // make the grid a default one.
    if (aPlaneExtension == "xz") {
        d.region.yn = 1;
        countRead[1] = true;
    } else if (aPlaneExtension == "xy") {
        d.region.zn = 1;
        countRead[2] = true;
    } else if (aPlaneExtension == "yz") {
        d.region.xn = 1;
        countRead[0] = true;
    }
    // One missing count is enough. checkValueFileForDescription then demands an exact file size
    // instead of a minimum.
    d.gridFromDefaults = !(countRead[0] && countRead[1] && countRead[2]);
    // The counts are tested after the plane override, so yn = 0 is accepted in an xz description
    // and refused in one without a plane extension.
    if (d.region.xn < 1) {
        report(aErrorMessageProc, kMsgXnBelowOne, fileName);
        return false;
    }
    if (d.region.yn < 1) {
        report(aErrorMessageProc, kMsgYnBelowOne, fileName);
        return false;
    }
    if (d.region.zn < 1) {
        report(aErrorMessageProc, kMsgZnBelowOne, fileName);
        return false;
    }
    // Zero is valid and means a single step, because steps run from 0 to aniSteps.
    if (d.aniSteps < 0) {
        report(aErrorMessageProc, kMsgRangeParameter, fileName + ": [" + aAniSection + "] animationsteps");
        return false;
    }
    aDescription = d;
    return true;
}

// Looks at names and file sizes without reading a value or touching a field, so
// initFieldWithValueFile can refuse a description before any store is sized.
bool checkValueFileForDescription(const std::string& fileName, const std::string& aPlaneExtension,
                                  const TRegionInputs& aRegion, int aSteps, int aValueCount,
                                  const TErrorMessageProc& aErrorMessageProc, bool aGridFromDefaults)
{
    const std::string rdatBase = changeFileExt(fileName, ".rdat");
    if (isDefaultValueFileName(rdatBase))
        return false; // the default project has no values, and says nothing
    // The plane extension follows the file extension directly: "a.ini" with "xz" leads to
    // "a.rdatxz".
    const std::string rdatName = rdatBase + aPlaneExtension;
    if (!fileExists(rdatName)) {
        // A value file in one of the other two formats gets its own message, so the user learns
        // that the values exist but cannot be read. The .zdat file is named first when both are
        // there.
        const std::string datName = changeFileExt(fileName, ".dat") + aPlaneExtension;
        const std::string zdatName = changeFileExt(fileName, ".zdat") + aPlaneExtension;
        if (fileExists(zdatName) || fileExists(datName))
            report(aErrorMessageProc, kMsgFormatNotSupported, fileExists(zdatName) ? zdatName : datName);
        else
            report(aErrorMessageProc, kMsgNoDataFile, fileName);
        return false;
    }
    // A longer file is read up to the length needed, but not for a grid that
    // nobody wrote down: a file of another size was written for another grid.
    if (aGridFromDefaults) {
        std::error_code ec;
        const std::uintmax_t size = std::filesystem::file_size(rdatName, ec);
        // The count is empty when the grid has too many values, and that is refused like a wrong
        // size. The default grid of 20 x 20 x 20 points with 28 components and one step needs
        // exactly 8000 * 28 = 224000 values.
        const auto count = fieldValueCount(aValueCount, aRegion.xn, aRegion.yn, aRegion.zn, aSteps);
        if (ec || !count || size != static_cast<std::uintmax_t>(*count) * kExtended80Size) {
            report(aErrorMessageProc, kMsgDefaultGridMismatch, rdatName);
            return false;
        }
    }
    try {
        checkFieldValueFile(rdatName, aValueCount, aRegion.xn, aRegion.yn, aRegion.zn, aSteps);
    } catch (const FieldValueFileError& e) {
        report(aErrorMessageProc, kMsgValueFileMismatch, e.what());
        return false;
    }
    return true;
}

// Stops at the first finite value, so an ordinary field costs a few reads; only a field without
// any finite value is walked to its end. Reads stored values, which the Newton exponent factor has
// not changed.
bool hasFiniteValue(const IQVField& aField)
{
    const int n = aField.getValueCount();
    for (int x = 1; x <= aField.getXCount(); ++x)
        for (int y = 1; y <= aField.getYCount(); ++y)
            for (int z = 1; z <= aField.getZCount(); ++z)
                for (int s = 0; s <= aField.getCalculatedAniLength(); ++s)
                    for (int c = 1; c <= n; ++c)
                        if (std::isfinite(aField.getStoredValueFromRangeArray(x, y, z, s, c)))
                            return true;
    return false;
}

// Gives one entry per affected component, joined by commas, for example "component 5: 12" for an
// unnamed one. The text is empty when every stored value is finite.
std::string nonFiniteValuesText(const IQVField& aField)
{
    std::vector<std::int64_t> counts;
    // A field of this class can count on the raw bytes of its store, which avoids decoding most
    // values. Other field kinds are read through the interface.
    if (const auto* plain = dynamic_cast<const TQVFieldWithFileAcces*>(&aField)) {
        counts = plain->countNonFiniteValues();
    } else {
        // A field of parts: value by value.
        counts.assign(static_cast<std::size_t>(std::max(0, aField.getValueCount())), 0);
        for (int x = 1; x <= aField.getXCount(); ++x)
            for (int y = 1; y <= aField.getYCount(); ++y)
                for (int z = 1; z <= aField.getZCount(); ++z)
                    for (int s = 0; s <= aField.getCalculatedAniLength(); ++s)
                        for (std::size_t c = 0; c < counts.size(); ++c)
                            if (!std::isfinite(
                                    aField.getStoredValueFromRangeArray(x, y, z, s, static_cast<int>(c) + 1)))
                                ++counts[c];
    }
    const FieldNameList& names = aField.getComponentNames();
    std::string text;
    // counts and names start at 0 while components start at 1, hence the c + 1 in the substitute
    // name.
    for (std::size_t c = 0; c < counts.size(); ++c) {
        if (counts[c] == 0)
            continue;
        text += text.empty() ? "" : ", ";
        text += (c < names.size() && !names[c].empty() ? names[c] : "component " + std::to_string(c + 1)) +
                ": " + std::to_string(counts[c]);
    }
    return text;
}

// ---------------------------------------------------------------- TQVFieldWithFileAcces

std::vector<std::int64_t> TQVFieldWithFileAcces::countNonFiniteValues() const
{
    // Relies on the flat layout in which the components of one point and step lie next to each
    // other. A store without raw data or without components gives zeros.
    const int values = std::max(0, store().getValueCount());
    std::vector<std::int64_t> counts(static_cast<std::size_t>(values), 0);
    const std::uint8_t* bytes = store().rawData();
    const std::int64_t n = store().elementCount();
    if (values == 0 || bytes == nullptr)
        return counts;
    // Below this biased exponent every extended value is a finite double;
    // the few at or above it are decoded to tell.
    constexpr unsigned kDoubleRangeEnd = 16383 + 1023;
    for (std::int64_t i = 0; i < n; ++i) {
        const std::uint8_t* v = bytes + i * static_cast<std::int64_t>(kExtended80Size);
        // Bytes 8 and 9 hold the sign and the 15-bit exponent, low byte first; the mask 0x7F
        // removes the sign. The value 1.0 has the exponent 16383, which is below the limit 17406,
        // so it is passed over without decoding.
        const unsigned exponent = (static_cast<unsigned>(v[9] & 0x7F) << 8) | v[8];
        if (exponent >= kDoubleRangeEnd && !std::isfinite(decodeExtended80(v)))
            ++counts[static_cast<std::size_t>(i % values)];
    }
    return counts;
}

TQVFieldWithFileAcces::TQVFieldWithFileAcces() : TQVField(kStoredFieldComponents) {}

// The component count is set before initField because the store is sized from it. Step 0 alone is
// allocated here.
std::unique_ptr<TQVField> TQVFieldWithFileAcces::createEmptyField() const
{
    auto field = std::make_unique<TQVFieldWithFileAcces>();
    field->setValueCount(fValueCount);
    field->initField(0);
    return field;
}

// Shared last stage of both initFieldFrom... paths. The counts are tested before init, so a
// description that is too large is refused while the field still has its old grid.
bool TQVFieldWithFileAcces::applyFieldDescription(const TFieldDescription& aDescription,
                                                  const TErrorMessageProc& aErrorMessageProc)
{
    const TRegionInputs& r = aDescription.region;
    // Checked before anything is allocated: the store holds fewer than 2^31 values.
    if (!fieldValueCount(fValueCount, r.xn, r.yn, r.zn, aDescription.aniSteps) || r.xn < 1 || r.yn < 1 ||
        r.zn < 1) {
        report(aErrorMessageProc, kMsgNotEnoughMemory, std::string());
        return false;
    }
    // init must come first: initField receives only the step count and takes the grid from the
    // field.
    init(r);
    if (initField(aDescription.aniSteps) != 0) {
        report(aErrorMessageProc, kMsgNotEnoughMemory, std::string());
        return false;
    }
    return true;
}

// Does not look for a value file, so it also serves a field whose values are still to be
// calculated.
bool TQVFieldWithFileAcces::initFieldFromFile(const std::string& fileName, const std::string& fieldSection,
                                              const std::string& aniSection,
                                              const TErrorMessageProc& aErrorMessageProc)
{
    TFieldDescription d;
    if (!readFieldDescription(fileName, fieldSection, aniSection, fFieldExt, d, aErrorMessageProc))
        return false;
    return applyFieldDescription(d, aErrorMessageProc);
}

bool TQVFieldWithFileAcces::initFieldWithValueFile(const std::string& fileName,
                                                   const std::string& fieldSection,
                                                   const std::string& aniSection,
                                                   const TErrorMessageProc& aErrorMessageProc)
{
    TFieldDescription d;
    if (!readFieldDescription(fileName, fieldSection, aniSection, fFieldExt, d, aErrorMessageProc))
        return false;
    // This check stands between reading and applying: a missing or short value file ends the call
    // before init and initField change the field.
    if (!checkValueFileForDescription(fileName, fFieldExt, d.region, d.aniSteps, fValueCount,
                                      aErrorMessageProc, d.gridFromDefaults))
        return false;
    return applyFieldDescription(d, aErrorMessageProc);
}

// Expects the grid to be set up already, since LoadValues checks the file against the field's
// present counts. Of the three possible files only .rdat is read, and it wins when several exist.
bool TQVFieldWithFileAcces::loadFieldFromFile(const std::string& fileName, bool aHideSplash,
                                              const TErrorMessageProc& aErrorMessageProc)
{
    const std::string datName = changeFileExt(fileName, ".dat") + fFieldExt;
    const std::string zdatName = changeFileExt(fileName, ".zdat") + fFieldExt;
    const std::string rdatName = changeFileExt(fileName, ".rdat") + fFieldExt;
    const bool hasDat = fileExists(datName);
    const bool hasZdat = fileExists(zdatName);
    const bool hasRdat = fileExists(rdatName);
    if (!hasDat && !hasZdat && !hasRdat) {
        report(aErrorMessageProc, kMsgNoDataFile, fileName);
        return false;
    }
    // Shown only after some value file was found, so the early return above leaves no splash
    // screen open.
    showSplashScreen();
    setSplashText("loading calculated values ...");
    bool loaded = false;
    if (hasRdat) {
        // The name is passed without the plane extension because LoadValues appends fFieldExt
        // itself; rdatName would get it twice.
        loaded = LoadValues(changeFileExt(fileName, ".rdat"), aErrorMessageProc);
    } else {
        // Text and compressed value files have no reader in this edition.
        report(aErrorMessageProc, kMsgFormatNotSupported, hasZdat ? zdatName : datName);
    }
    // Costs little when LoadValues already found the extremes during the read, because the
    // finished result is kept while the store is unchanged.
    if (loaded)
        FindMinMaxForRangeArray();
    // With aHideSplash false the splash screen stays open after success and after failure, and
    // closing it is left to the caller.
    if (aHideSplash)
        hideSplashScreen();
    return loaded;
}

// Loads the values for the grid the field has now. Name, format and size are checked before the
// store is resized or filled; once reading has begun, a false return can leave the store with new
// values.
bool TQVFieldWithFileAcces::LoadValues(const std::string& fileName,
                                       const TErrorMessageProc& aErrorMessageProc)
{
    setSplashText("Loading calculated values ...");
    if (isDefaultValueFileName(fileName))
        return false;
    const std::string extended = fileName + fFieldExt;
    const bool hasExtended = fileExists(extended);
    if (!hasExtended && !fileExists(fileName)) {
        report(aErrorMessageProc, kMsgDataFileNotFound, fileName);
        return false;
    }
    // The extension is taken from the name without fFieldExt, because "a.rdatxz" would yield
    // ".rdatxz" and match neither format.
    const std::string ext = extractFileExt(fileName);
    if (ext != ".rdat" && ext != ".rdats") {
        report(aErrorMessageProc, kMsgFormatNotSupported, hasExtended ? extended : fileName);
        return false;
    }
    if (!hasExtended) {
        // Only the name without the plane extension exists: that is another
        // field's file, not this part's.
        report(aErrorMessageProc, kMsgDataFileNotFound, extended);
        return false;
    }
    // The file must fit the description before the store is touched.
    const int steps = getCalculatedAniLength();
    std::uintmax_t fileSize = 0;
    try {
        fileSize = checkFieldValueFile(extended, fValueCount, fXcount, fYcount, fZcount, steps);
    } catch (const FieldValueFileError& e) {
        report(aErrorMessageProc, kMsgValueFileMismatch, e.what());
        return false;
    }
    const auto needed =
        static_cast<std::uintmax_t>(*fieldValueCount(fValueCount, fXcount, fYcount, fZcount, steps)) *
        kExtended80Size;
    // steps is the last step number, so a description with 4 has 5 steps. A file holding 8 is
    // accepted and the last 3 are ignored.
    if (fileSize > needed)
        logInfo("The field value file '" + extended + "' holds " +
                std::to_string(fieldValueFileSteps(fileSize, fValueCount, fXcount, fYcount, fZcount)) +
                " steps; its field description has " + std::to_string(steps + 1) +
                ", the later steps are ignored");
    // A store already sized for the grid is read into as it is (the read
    // replaces every value): the values are never held twice.
    const TQVFieldData& s = store();
    // All five sizes must agree. If one differed, the records of the file would land at the wrong
    // points of the store.
    const bool sized = s.getValueCount() == fValueCount && s.getXCount() == fXcount &&
                       s.getYCount() == fYcount && s.getZCount() == fZcount && s.getAnisteps() == steps;
    if (!sized && initField(steps) != 0) {
        report(aErrorMessageProc, kMsgNotEnoughMemory, std::string());
        return false;
    }
    try {
        if (store().isOneDimension()) {
            // The extremes are found while the values are read: a second
            // thread scans each chunk as soon as it has arrived. A file read
            // in one chunk leaves nothing to overlap: it is scanned after
            // the read, without a thread.
            TExtremesPass pass;
            // pass.values is the divisor when values are converted to records below, so a pass
            // with 0 values is not used.
            const bool withExtremes = beginExtremesPass(pass) && pass.values > 0;
            const bool overlapped = withExtremes && needed > TQVFieldDataExtended::kReadChunkBytes;
            // The mutex guards available, done and abort, which the reading thread sets and the
            // scanner waits on. pass belongs to the scanner until it has been joined.
            std::mutex mutex;
            std::condition_variable arrived;
            std::int64_t available = 0;
            bool done = false, abort = false;
            std::thread scanner;
            // Fetched after the possible initField above, because the scanner reads through this
            // pointer for the whole load.
            const std::uint8_t* data = store().rawData();
            auto scan = [&] {
                std::int64_t scanned = 0;
                for (;;) {
                    std::int64_t upTo = 0;
                    {
                        std::unique_lock<std::mutex> lock(mutex);
                        // The predicate covers a notification sent before the wait began and a
                        // wake-up without cause. Records take precedence over done: the scanner
                        // leaves on done only when nothing is left to scan, but leaves on abort at
                        // once.
                        arrived.wait(lock, [&] { return abort || done || available > scanned; });
                        if (abort || available == scanned)
                            return;
                        upTo = available;
                    }
                    // Runs without the lock, so the reader can announce further chunks meanwhile.
                    // It touches only records below upTo, which have already arrived.
                    pass.scan(data, scanned, upTo);
                    scanned = upTo;
                }
            };
            if (overlapped) {
                try {
                    scanner = std::thread(scan);
                } catch (const std::system_error&) {
                    // No thread: FindMinMaxForRangeArray scans afterwards.
                }
            }
            // Complete: the scanner takes what is left, else it stops at once.
            auto finishScanner = [&](bool aComplete) {
                // Makes a second call do nothing. After a failed read both the abort hook and the
                // catch block may call this, and a thread can be joined only once.
                if (!scanner.joinable())
                    return;
                {
                    std::lock_guard<std::mutex> lock(mutex);
                    (aComplete ? done : abort) = true;
                }
                arrived.notify_one();
                // After the join the scanner no longer writes to pass, so this thread can use the
                // result.
                scanner.join();
            };
            store().setReadProgress([&](std::int64_t n) {
                setLoadedValues(n);
                if (scanner.joinable()) {
                    {
                        std::lock_guard<std::mutex> lock(mutex);
                        // n counts values and the scanner needs whole records, so the division
                        // rounds down. With 28 values per record, n = 100 releases 3 records, and
                        // the other 16 values wait for the next report.
                        available = n / pass.values;
                    }
                    arrived.notify_one();
                }
            });
            store().setReadAbort([&] { finishScanner(false); });
            try {
                store().loadValuesFromFile(extended);
            } catch (...) {
                // The thread has to be joined before the exception leaves this block: destroying a
                // joinable std::thread ends the program, and the scanner uses local variables by
                // reference.
                finishScanner(false);
                store().setReadProgress({});
                store().setReadAbort({});
                throw;
            }
            // The hooks refer to local variables of this block and would dangle if the store kept
            // them after it.
            store().setReadProgress({});
            store().setReadAbort({});
            if (scanner.joinable()) {
                // Join first, then take over the extremes; the other order would read pass while
                // the scanner may still be filling it.
                finishScanner(true);
                finishExtremesPass(pass);
            } else if (withExtremes && !overlapped) {
                // Number of records in the part of the file that is used: 224000 values at 28 per
                // record give 8000. Later steps in a longer file are not counted.
                pass.scan(data, 0, static_cast<std::int64_t>(needed / kExtended80Size) / pass.values);
                finishExtremesPass(pass);
            }
        } else
            TQVBinaryFieldReader().loadValuesFromFile(*this, extended);
    } catch (const FieldValueFileError& e) {
        report(aErrorMessageProc, kMsgCantReadFile, e.what());
        return false;
    }
    // Tested after loading, so a file of the right size that holds nothing but NaN or infinity is
    // refused although its values are already in the store.
    if (!hasFiniteValue(*this)) {
        report(aErrorMessageProc, kMsgNoFiniteValue, extended);
        return false;
    }
    return true;
}

// Writes the field's values under the name LoadValues will look for, .rdat plus the plane
// extension. The saving text appears even when no binary output was asked for.
void TQVFieldWithFileAcces::WriteValues(const std::string& fileName, bool aSaveBinary)
{
    setSavingText();
    if (!aSaveBinary)
        return; // the text writer of this edition writes nothing
    const std::string name = changeFileExt(fileName, ".rdat") + fFieldExt;
    if (store().isOneDimension())
        store().writeValuesToFile(name);
    else
        TQVBinaryFieldWriter().writeValuesToFile(*this, name);
}

void TQVFieldWithFileAcces::reportProcessedValues(std::int64_t n)
{
    // Calculated in double because the product of the counts can exceed the int range. A grid of
    // 20 x 20 x 20 with one step has 224000 values, so n = 56000 shows 25 percent.
    const double total = static_cast<double>(fXcount) * fYcount * fZcount * kStoredFieldComponents *
                         (static_cast<double>(fAniSteps) + 1.0);
    if (total <= 0)
        return;
    setSplashPercent(static_cast<int>(std::nearbyint(static_cast<double>(n) * 100.0 / total)));
}

void TQVFieldWithFileAcces::setLoadingText()
{
    setSplashText("Loading calculated values ");
}
void TQVFieldWithFileAcces::setSavingText()
{
    setSplashText("Saving calculated values ");
}
void TQVFieldWithFileAcces::setCompressingText()
{
    setSplashText("compressing values ...");
}
void TQVFieldWithFileAcces::setDeCompressingText()
{
    setSplashText("decompressing values ...");
}
void TQVFieldWithFileAcces::setMathematicaLoadingText()
{
    setSplashText("Loading with Mathematica calculated values ...");
}

// ---------------------------------------------------------------- value-by-value reader and writer

namespace {

// Limits how often progress is reported; a report for every record would slow the loops down.
constexpr std::int64_t kProgressStep = 10000;

// Runs fn(x, y, z, s) over the points and steps in file order, reporting
// progress every 10000 values through report(total).
template <class Fn, class Report>
void forFileOrder(const IQVField& field, int components, Fn fn, Report reportTotal)
{
    // Step runs fastest and x slowest, which is the record order of the value file; the skipping
    // in the reader depends on it. The counter must exceed the limit: with 28 components the first
    // report comes after 358 records, at 10024 values. A remainder at the end is not reported.
    std::int64_t counter = 0, total = 0;
    const int X = field.getXCount(), Y = field.getYCount(), Z = field.getZCount();
    const int S = field.getCalculatedAniLength();
    for (int x = 1; x <= X; ++x)
        for (int y = 1; y <= Y; ++y)
            for (int z = 1; z <= Z; ++z)
                for (int s = 0; s <= S; ++s) {
                    fn(x, y, z, s);
                    counter += components;
                    if (counter > kProgressStep) {
                        total += counter;
                        reportTotal(total);
                        counter = 0;
                    }
                }
}

} // namespace

int TQVBinaryFieldReader::getComponentCount() const
{
    return kStoredFieldComponents;
}
// Translates position m in a file record, counted from 1, to the component it is stored under.
// Here both are the same, and the writer uses the same mapping.
int TQVBinaryFieldReader::getComponentIndex(int m) const
{
    return m;
}

// Decodes record by record and stores through setValueWithNewIndex, so it does not need a flat
// store. The size is checked before the first value is changed; the errors are thrown as
// FieldValueFileError, which LoadValues reports.
void TQVBinaryFieldReader::loadValuesFromFile(TQVField& field, const std::filesystem::path& fileName)
{
    const int n = getComponentCount();
    const std::uintmax_t size = checkFieldValueFile(fileName, n, field.getXCount(), field.getYCount(),
                                                    field.getZCount(), field.getCalculatedAniLength());
    std::ifstream in(fileName, std::ios::binary);
    if (!in)
        throw FieldValueFileError("The field value file '" + fileName.string() + "' cannot be opened");
    field.setLoadingText();
    std::vector<std::uint8_t> record(static_cast<std::size_t>(n) * kExtended80Size);
    // A point's steps beyond the field's are skipped.
    const int lastStep = field.getCalculatedAniLength();
    const std::int64_t fileSteps =
        fieldValueFileSteps(size, n, field.getXCount(), field.getYCount(), field.getZCount());
    // Bytes of surplus steps behind each point. A file with 5 steps read into a field whose last
    // step is 2 skips 5 - 2 - 1 = 2 records per point.
    const std::int64_t skip =
        std::max<std::int64_t>(0, fileSteps - lastStep - 1) * static_cast<std::int64_t>(record.size());
    forFileOrder(
        field, n,
        [&](int x, int y, int z, int s) {
            // The surplus of a point lies before the first step of the next one, so the jump is
            // made at s == 0 for every point but the first. Without it, later points would receive
            // the extra steps of earlier ones.
            if (s == 0 && skip > 0 && (x > 1 || y > 1 || z > 1))
                in.seekg(skip, std::ios::cur);
            in.read(reinterpret_cast<char*>(record.data()), static_cast<std::streamsize>(record.size()));
            // Catches a file that became shorter after the size check, or a failed seek, before a
            // partly filled record is stored.
            if (static_cast<std::size_t>(in.gcount()) != record.size())
                throw FieldValueFileError("The field value file '" + fileName.string() +
                                          "' ended before all values were read");
            // m counts from 1 and the record from 0, so component 1 is decoded from offset 0.
            for (int m = 1; m <= n; ++m)
                field.setValueWithNewIndex(x, y, z, s, getComponentIndex(m),
                                           decodeExtended80(record.data() + (m - 1) * kExtended80Size));
        },
        [&](std::int64_t total) { field.setLoadedValues(total); });
}

int TQVBinaryFieldWriter::getComponentCount() const
{
    return kStoredFieldComponents;
}
int TQVBinaryFieldWriter::getComponentIndex(int m) const
{
    return m;
}

// Counterpart of the reader for stores that are not flat. It writes exactly the steps the field
// has, so reading the file back into the same grid skips nothing.
void TQVBinaryFieldWriter::writeValuesToFile(TQVField& field, const std::filesystem::path& fileName)
{
    const int n = getComponentCount();
    try {
        TAtomicFileWriter out(fileName.string());
        field.setSavingText();
        std::vector<std::uint8_t> record(static_cast<std::size_t>(n) * kExtended80Size);
        forFileOrder(
            field, n,
            [&](int x, int y, int z, int s) {
                // The stored values, as the block writer writes them.
                for (int m = 1; m <= n; ++m)
                    encodeExtended80(field.getStoredValueFromRangeArray(x, y, z, s, getComponentIndex(m)),
                                     record.data() + (m - 1) * kExtended80Size);
                out.write(record.data(), record.size());
            },
            [&](std::int64_t total) { field.setSavedValues(total); });
        // Reached only after the last record was written; an exception in the loop leaves the
        // function without a commit.
        out.commit();
    } catch (const AtomicFileError& e) {
        // Converted so that reader and writer fail with the same exception type.
        throw FieldValueFileError(std::string("The field value file cannot be written: ") + e.what());
    }
}

} // namespace lamivex
