#include "data/fields/FieldValueStore.h"

#include "core/base/AtomicFileWriter.h"
#include "data/fields/Extended80.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <new>
#include <string>
#include <system_error>

namespace lamivex {

namespace {

constexpr std::int64_t kBytesPerValue = static_cast<std::int64_t>(kExtended80Size);
constexpr std::size_t kChunkBytes = TQVFieldDataExtended::kReadChunkBytes;

std::uint64_t nextGeneration()
{
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}

// Product of non-negative factors, nothing when it exceeds the limit.
std::optional<std::int64_t> boundedProduct(std::initializer_list<std::int64_t> factors, std::int64_t limit)
{
    for (std::int64_t f : factors)
        if (f < 0)
            return std::nullopt;
    for (std::int64_t f : factors)
        if (f == 0)
            return 0;
    std::int64_t product = 1;
    for (std::int64_t f : factors) {
        if (product > limit / f)
            return std::nullopt;
        product *= f;
    }
    return product;
}

std::string describe(const std::filesystem::path& p)
{
    return "'" + p.string() + "'";
}

std::string systemReason()
{
    const int err = errno;
    return err ? std::string(": ") + std::strerror(err) : std::string();
}

} // namespace

std::optional<std::int64_t> fieldValueCount(std::int32_t aValueCount, std::int32_t aXCount,
                                            std::int32_t aYCount, std::int32_t aZCount,
                                            std::int32_t aAnisteps) noexcept
{
    if (aAnisteps < 0)
        return std::nullopt;
    return boundedProduct({aValueCount, aXCount, aYCount, aZCount, std::int64_t{aAnisteps} + 1},
                          kMaxFieldValues);
}

std::uintmax_t checkFieldValueFile(const std::filesystem::path& filename, std::int32_t aValueCount,
                                   std::int32_t aXCount, std::int32_t aYCount, std::int32_t aZCount,
                                   std::int32_t aAnisteps)
{
    const auto count = fieldValueCount(aValueCount, aXCount, aYCount, aZCount, aAnisteps);
    if (!count)
        throw FieldValueFileError("The field description of " + describe(filename) + " has invalid counts (" +
                                  std::to_string(aValueCount) + " values, " + std::to_string(aXCount) +
                                  " x " + std::to_string(aYCount) + " x " + std::to_string(aZCount) +
                                  " points, " + std::to_string(aAnisteps) +
                                  " steps): negative or more than " + std::to_string(kMaxFieldValues) +
                                  " values");
    std::error_code ec;
    const auto status = std::filesystem::status(filename, ec);
    if (ec || !std::filesystem::is_regular_file(status))
        throw FieldValueFileError("The field value file " + describe(filename) +
                                  " does not exist or is no file");
    const std::uintmax_t size = std::filesystem::file_size(filename, ec);
    if (ec)
        throw FieldValueFileError("The size of the field value file " + describe(filename) +
                                  " cannot be read: " + ec.message());
    const auto expected = static_cast<std::uintmax_t>(*count * kBytesPerValue);
    if (size < expected)
        throw FieldValueFileError("The field value file " + describe(filename) + " has " +
                                  std::to_string(size) + " bytes, but its field description needs " +
                                  std::to_string(expected) + " bytes (" + std::to_string(*count) +
                                  " values of 10 bytes)");
    // Extra bytes that are not whole steps mean another grid or a damaged file.
    const auto stepBytes = static_cast<std::uintmax_t>(aValueCount) * static_cast<std::uintmax_t>(aXCount) *
                           static_cast<std::uintmax_t>(aYCount) * static_cast<std::uintmax_t>(aZCount) *
                           kExtended80Size;
    if (stepBytes > 0 && size % stepBytes != 0)
        throw FieldValueFileError("The field value file " + describe(filename) + " has " +
                                  std::to_string(size) + " bytes, which is no whole number of steps of " +
                                  std::to_string(stepBytes) + " bytes (" + std::to_string(aValueCount) +
                                  " values at " + std::to_string(aXCount) + " x " + std::to_string(aYCount) +
                                  " x " + std::to_string(aZCount) + " points); its description needs " +
                                  std::to_string(expected) + " bytes");
    return size;
}

std::int64_t fieldValueFileSteps(std::uintmax_t aFileSize, std::int32_t aValueCount, std::int32_t aXCount,
                                 std::int32_t aYCount, std::int32_t aZCount) noexcept
{
    const auto stepBytes = static_cast<std::uintmax_t>(std::max(aValueCount, 0)) *
                           static_cast<std::uintmax_t>(std::max(aXCount, 0)) *
                           static_cast<std::uintmax_t>(std::max(aYCount, 0)) *
                           static_cast<std::uintmax_t>(std::max(aZCount, 0)) * kExtended80Size;
    return stepBytes == 0 ? 0 : static_cast<std::int64_t>(aFileSize / stepBytes);
}

// ---------------------------------------------------------------------------

bool TQVFieldDataMultiArray::initField(std::int32_t aValueCount, std::int32_t aXCount, std::int32_t aYCount,
                                       std::int32_t aZCount, std::int32_t aAnisteps)
{
    // The old values go before the new ones are allocated: never both at once.
    std::vector<double>().swap(fRangeArray);
    fXCount = fYCount = fZCount = fAniSteps = fValueCount = 0;
    if (aValueCount < 0 || aXCount < 0 || aYCount < 0 || aZCount < 0 || aAnisteps < 0)
        return false;
    // Element 0 of the x, y, z and component dimensions is never used.
    const auto size =
        boundedProduct({std::int64_t{aXCount} + 1, std::int64_t{aYCount} + 1, std::int64_t{aZCount} + 1,
                        std::int64_t{aAnisteps} + 1, std::int64_t{aValueCount} + 1},
                       kMaxFieldValues);
    if (!size)
        return false;
    try {
        fRangeArray.assign(static_cast<std::size_t>(*size), 0.0);
    } catch (const std::bad_alloc&) {
        return false;
    }
    fXCount = aXCount;
    fYCount = aYCount;
    fZCount = aZCount;
    fAniSteps = aAnisteps;
    fValueCount = aValueCount;
    return true;
}

std::size_t TQVFieldDataMultiArray::index(std::int32_t xIdx, std::int32_t yIdx, std::int32_t zIdx,
                                          std::int32_t aniIdx, std::int32_t valueIdx) const
{
    if (xIdx < 1 || xIdx > fXCount || yIdx < 1 || yIdx > fYCount || zIdx < 1 || zIdx > fZCount ||
        aniIdx < 0 || aniIdx > fAniSteps || valueIdx < 1 || valueIdx > fValueCount)
        throw std::out_of_range("field value index out of range");
    const std::size_t ny = static_cast<std::size_t>(fYCount) + 1;
    const std::size_t nz = static_cast<std::size_t>(fZCount) + 1;
    const std::size_t ns = static_cast<std::size_t>(fAniSteps) + 1;
    const std::size_t nv = static_cast<std::size_t>(fValueCount) + 1;
    return (((static_cast<std::size_t>(xIdx) * ny + yIdx) * nz + zIdx) * ns + aniIdx) * nv + valueIdx;
}

void TQVFieldDataMultiArray::setValue(std::int32_t xIdx, std::int32_t yIdx, std::int32_t zIdx,
                                      std::int32_t aniIdx, std::int32_t valueIdx, double value)
{
    fRangeArray[index(xIdx, yIdx, zIdx, aniIdx, valueIdx)] = value;
}

double TQVFieldDataMultiArray::getValue(std::int32_t xIdx, std::int32_t yIdx, std::int32_t zIdx,
                                        std::int32_t aniIdx, std::int32_t valueIdx) const
{
    if (aniIdx < 0 || aniIdx > fAniSteps)
        return 0.0;
    return fRangeArray[index(xIdx, yIdx, zIdx, aniIdx, valueIdx)];
}

// ---------------------------------------------------------------------------

TQVFieldData::TQVFieldData()
{
    TQVFieldData::createStorage();
}

std::unique_ptr<TQVFieldData> TQVFieldData::createInstance() const
{
    return std::make_unique<TQVFieldData>();
}

void TQVFieldData::createStorage()
{
    fData = std::make_shared<TQVFieldDataMultiArray>();
}

int TQVFieldData::initField(std::int32_t aValueCount, std::int32_t aXCount, std::int32_t aYCount,
                            std::int32_t aZCount, std::int32_t aAnisteps)
{
    const bool ok = fData->initField(aValueCount, aXCount, aYCount, aZCount, aAnisteps);
    if (!ok) {
        fvalueCount = fxCount = fyCount = fzCount = fanisteps = 0;
        return 1;
    }
    fvalueCount = aValueCount;
    fxCount = aXCount;
    fyCount = aYCount;
    fzCount = aZCount;
    fanisteps = aAnisteps;
    return 0;
}

void TQVFieldData::setValue(std::int32_t xIdx, std::int32_t yIdx, std::int32_t zIdx, std::int32_t aniIdx,
                            std::int32_t valueIdx, double value)
{
    fData->setValue(xIdx, yIdx, zIdx, aniIdx, valueIdx, value);
}

double TQVFieldData::getValue(std::int32_t xIdx, std::int32_t yIdx, std::int32_t zIdx, std::int32_t aniIdx,
                              std::int32_t valueIdx) const
{
    return fData->getValue(xIdx, yIdx, zIdx, aniIdx, valueIdx);
}

void TQVFieldData::writeValuesToFile(const std::filesystem::path&) const {}

void TQVFieldData::loadValuesFromFile(const std::filesystem::path&) {}

bool TQVFieldData::isOneDimension() const
{
    return false;
}

std::unique_ptr<TQVFieldData> TQVFieldData::copy() const
{
    auto result = createInstance();
    if (result->initField(fvalueCount, fxCount, fyCount, fzCount, fanisteps) != 0)
        throw std::bad_alloc();
    for (std::int32_t x = 1; x <= fxCount; ++x)
        for (std::int32_t y = 1; y <= fyCount; ++y)
            for (std::int32_t z = 1; z <= fzCount; ++z)
                for (std::int32_t s = 0; s <= fanisteps; ++s)
                    for (std::int32_t c = 1; c <= fvalueCount; ++c)
                        result->setValue(x, y, z, s, c, getValue(x, y, z, s, c));
    return result;
}

// ---------------------------------------------------------------------------

void TQVFieldDataExtended::FreeBytes::operator()(std::uint8_t* p) const noexcept
{
    std::free(p);
}

std::unique_ptr<TQVFieldData> TQVFieldDataExtended::createInstance() const
{
    return std::make_unique<TQVFieldDataExtended>();
}

int TQVFieldDataExtended::initField(std::int32_t aValueCount, std::int32_t aXCount, std::int32_t aYCount,
                                    std::int32_t aZCount, std::int32_t aAnisteps)
{
    // The old values go before the new ones are allocated: never both at once,
    // and a failure leaves no store behind.
    fRangeArray.reset();
    fSize = 0;
    fGeneration = nextGeneration();
    fvalueCount = fxCount = fyCount = fzCount = fanisteps = 0;
    const auto count = fieldValueCount(aValueCount, aXCount, aYCount, aZCount, aAnisteps);
    if (!count)
        return 1;
    const auto bytes = static_cast<std::size_t>(*count * kBytesPerValue);
    fRangeArray.reset(static_cast<std::uint8_t*>(std::calloc(bytes > 0 ? bytes : 1, 1)));
    if (!fRangeArray)
        return 1;
    fSize = bytes;
    fvalueCount = aValueCount;
    fxCount = aXCount;
    fyCount = aYCount;
    fzCount = aZCount;
    fanisteps = aAnisteps;
    return 0;
}

std::int64_t TQVFieldDataExtended::flatIndex(std::int32_t xIdx, std::int32_t yIdx, std::int32_t zIdx,
                                             std::int32_t aniIdx, std::int32_t valueIdx) const
{
    if (xIdx < 1 || xIdx > fxCount || yIdx < 1 || yIdx > fyCount || zIdx < 1 || zIdx > fzCount ||
        aniIdx < 0 || aniIdx > fanisteps || valueIdx < 1 || valueIdx > fvalueCount)
        throw std::out_of_range("field value index out of range");
    const std::int64_t v = fvalueCount;
    const std::int64_t s = std::int64_t{fanisteps} + 1;
    return (valueIdx - 1) +
           v * (aniIdx +
                s * ((zIdx - 1) + std::int64_t{fzCount} * ((yIdx - 1) + std::int64_t{fyCount} * (xIdx - 1))));
}

void TQVFieldDataExtended::setValue(std::int32_t xIdx, std::int32_t yIdx, std::int32_t zIdx,
                                    std::int32_t aniIdx, std::int32_t valueIdx, double value)
{
    const std::int64_t at = flatIndex(xIdx, yIdx, zIdx, aniIdx, valueIdx);
    ++fWrites;
    encodeExtended80(value, fRangeArray.get() + at * kBytesPerValue);
}

double TQVFieldDataExtended::getValue(std::int32_t xIdx, std::int32_t yIdx, std::int32_t zIdx,
                                      std::int32_t aniIdx, std::int32_t valueIdx) const
{
    return decodeExtended80(fRangeArray.get() +
                            flatIndex(xIdx, yIdx, zIdx, aniIdx, valueIdx) * kBytesPerValue);
}

void TQVFieldDataExtended::writeValuesToFile(const std::filesystem::path& filename) const
{
    try {
        TAtomicFileWriter out(filename.string());
        out.write(fRangeArray.get(), fSize);
        out.commit();
    } catch (const AtomicFileError& e) {
        throw FieldValueFileError("The field value file " + describe(filename) +
                                  " cannot be written: " + e.what());
    }
}

bool TQVFieldDataExtended::copyValuesFrom(const TQVFieldDataExtended& aOther)
{
    if (&aOther == this || aOther.fSize != fSize || aOther.fvalueCount != fvalueCount ||
        aOther.fxCount != fxCount || aOther.fyCount != fyCount || aOther.fzCount != fzCount ||
        aOther.fanisteps != fanisteps || !fRangeArray || !aOther.fRangeArray)
        return false;
    std::memcpy(fRangeArray.get(), aOther.fRangeArray.get(), fSize);
    ++fWrites;
    return true;
}

void TQVFieldDataExtended::loadValuesFromFile(const std::filesystem::path& filename)
{
    const std::uintmax_t size =
        checkFieldValueFile(filename, fvalueCount, fxCount, fyCount, fzCount, fanisteps);
    errno = 0;
    std::ifstream in(filename, std::ios::binary);
    if (!in)
        throw FieldValueFileError("The field value file " + describe(filename) + " cannot be opened" +
                                  systemReason());
    fGeneration = nextGeneration();
    // With more steps in the file than in the store, each point's first
    // steps are read and the rest of its steps skipped.
    const std::int64_t fileSteps = fieldValueFileSteps(size, fvalueCount, fxCount, fyCount, fzCount);
    const std::int64_t storeSteps = std::int64_t{fanisteps} + 1;
    const std::size_t pointBytes =
        static_cast<std::size_t>(fvalueCount) * static_cast<std::size_t>(storeSteps) * kExtended80Size;
    const std::int64_t skipBytes =
        fileSteps > storeSteps ? (fileSteps - storeSteps) * std::int64_t{fvalueCount} * kBytesPerValue : 0;
    char* data = reinterpret_cast<char*>(fRangeArray.get());
    std::size_t left = fSize;
    std::size_t inPoint = 0; // bytes of the current point already read
    std::size_t sinceProgress = 0;
    while (left > 0) {
        std::size_t n = left < kChunkBytes ? left : kChunkBytes;
        if (skipBytes > 0)
            n = std::min(n, pointBytes - inPoint);
        in.read(data, static_cast<std::streamsize>(n));
        if (skipBytes > 0) {
            inPoint += n;
            if (inPoint == pointBytes) {
                inPoint = 0;
                if (left > n)
                    in.seekg(skipBytes, std::ios::cur);
            }
        }
        if (!in || static_cast<std::size_t>(in.gcount()) != n) {
            // The file changed or failed after the size check: no half-read values.
            if (fReadAbort)
                fReadAbort();
            std::fill(fRangeArray.get(), fRangeArray.get() + fSize, std::uint8_t{0});
            throw FieldValueFileError("The field value file " + describe(filename) +
                                      " ended before all values were read");
        }
        data += n;
        left -= n;
        sinceProgress += n;
        if (fReadProgress && (sinceProgress >= kChunkBytes || left == 0)) {
            sinceProgress = 0;
            fReadProgress(static_cast<std::int64_t>((fSize - left) / kExtended80Size));
        }
    }
}

bool TQVFieldDataExtended::decodedPlanes(std::int32_t xIdx, std::int32_t aniIdx,
                                         const std::int32_t* valueIdxs, std::size_t count,
                                         TDecodedPlanes& aPlanes) const
{
    aPlanes.keep.clear();
    aPlanes.planes.clear();
    if (!fRangeArray || xIdx < 1 || xIdx > fxCount || aniIdx < 0 || aniIdx > fanisteps || fyCount < 1 ||
        fzCount < 1)
        return false;
    for (std::size_t i = 0; i < count; ++i)
        if (valueIdxs[i] < 1 || valueIdxs[i] > fvalueCount)
            return false;
    const std::size_t plane = static_cast<std::size_t>(fyCount) * static_cast<std::size_t>(fzCount);
    const std::size_t columnValues = plane * static_cast<std::size_t>(fxCount);
    const std::size_t allowed =
        std::min(kMaxDecodedColumns, fSize / 4 / std::max<std::size_t>(1, columnValues * sizeof(double)));
    if (count > allowed)
        return false;

    std::lock_guard<std::mutex> lock(fDecodedMutex);
    if (fDecodedMark != changeMark()) {
        fDecoded.clear();
        fDecodedMark = changeMark();
    }
    const std::uint64_t use = ++fDecodedUses;
    std::vector<DecodedColumn*> columns(count, nullptr);
    for (std::size_t i = 0; i < count; ++i) {
        for (DecodedColumn& c : fDecoded)
            if (c.value == valueIdxs[i] && c.step == aniIdx)
                columns[i] = &c;
        if (columns[i]) {
            columns[i]->lastUse = use;
            continue;
        }
        if (fDecoded.size() >= allowed) {
            // The least recently used column not asked for now gives way.
            auto oldest = std::min_element(
                fDecoded.begin(), fDecoded.end(),
                [](const DecodedColumn& a, const DecodedColumn& b) { return a.lastUse < b.lastUse; });
            fDecoded.erase(oldest);
        }
        DecodedColumn c;
        c.value = valueIdxs[i];
        c.step = aniIdx;
        // Not zeroed: every plane is written before it is read. Without the
        // memory the caller decodes from the store itself.
        c.values = std::shared_ptr<double[]>(new (std::nothrow) double[columnValues]);
        if (!c.values)
            return false;
        c.filled.assign(static_cast<std::size_t>(fxCount), false);
        c.lastUse = use;
        fDecoded.push_back(std::move(c));
        // The vector may have moved: find every column again.
        for (std::size_t j = 0; j <= i; ++j)
            for (DecodedColumn& d : fDecoded)
                if (d.value == valueIdxs[j] && d.step == aniIdx)
                    columns[j] = &d;
    }

    // The planes not yet decoded, in one pass over the plane's records.
    const std::size_t first = plane * static_cast<std::size_t>(xIdx - 1);
    std::vector<std::size_t> offsets;
    std::vector<double*> outs;
    for (std::size_t i = 0; i < count; ++i) {
        DecodedColumn& c = *columns[i];
        if (c.filled[static_cast<std::size_t>(xIdx - 1)])
            continue;
        c.filled[static_cast<std::size_t>(xIdx - 1)] = true;
        offsets.push_back((static_cast<std::size_t>(aniIdx) * static_cast<std::size_t>(fvalueCount) +
                           static_cast<std::size_t>(c.value - 1)) *
                          kExtended80Size);
        outs.push_back(c.values.get() + first);
    }
    if (!offsets.empty()) {
        const std::size_t recordBytes = static_cast<std::size_t>(fvalueCount) *
                                        (static_cast<std::size_t>(fanisteps) + 1) * kExtended80Size;
        decodeExtended80Records(fRangeArray.get() + first * recordBytes, recordBytes, offsets.data(),
                                offsets.size(), outs.data(), plane);
    }
    for (std::size_t i = 0; i < count; ++i) {
        aPlanes.keep.push_back(columns[i]->values);
        aPlanes.planes.push_back(columns[i]->values.get() + first);
    }
    return true;
}

std::size_t TQVFieldDataExtended::decodedBytes() const
{
    std::lock_guard<std::mutex> lock(fDecodedMutex);
    if (fDecodedMark != changeMark())
        return 0;
    return fDecoded.size() * static_cast<std::size_t>(fxCount) * static_cast<std::size_t>(fyCount) *
           static_cast<std::size_t>(fzCount) * sizeof(double);
}

bool TQVFieldDataExtended::isOneDimension() const
{
    return true;
}

} // namespace lamivex
