#pragma once
// The value store of a result field: one number per grid point (x, y, z),
// animation step and stored component. Grid indexes and components count
// from 1, steps from 0 (0 ... S, S being the highest step index).
//
// TQVFieldDataExtended, the store every field uses, keeps the values as a
// flat array of 10-byte extended values (component fastest, then step, z,
// y and x slowest) that is read from and written to a field value file as
// one block. TQVFieldData is the base with a pluggable storage behind
// IOrvikFieldDataStorage.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace lamivex {

// A field value file that cannot be read or written, or does not fit the
// store's counts. The text names the file and what is wrong.
class FieldValueFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A store holds fewer than 2^31 values.
constexpr std::int64_t kMaxFieldValues = 0x7FFFFFFF;

// V * X * Y * Z * (S + 1) for the counts; nothing when a count is negative
// or the product exceeds kMaxFieldValues.
std::optional<std::int64_t> fieldValueCount(std::int32_t aValueCount, std::int32_t aXCount,
                                            std::int32_t aYCount, std::int32_t aZCount,
                                            std::int32_t aAnisteps) noexcept;

// Raises FieldValueFileError unless the counts are valid and the file exists
// and holds the 10 bytes per value they imply, or more by whole steps (a step
// is V * X * Y * Z values). Answers the file's size. Reads no value and
// allocates nothing: call it before sizing a store for the file.
std::uintmax_t checkFieldValueFile(const std::filesystem::path& filename, std::int32_t aValueCount,
                                   std::int32_t aXCount, std::int32_t aYCount, std::int32_t aZCount,
                                   std::int32_t aAnisteps);

// The number of steps a file of aFileSize bytes holds for the counts (at
// least 1 for a checked file). A file with more steps than its description
// is read step 0 ... S of each point: the steps of a point lie together.
std::int64_t fieldValueFileSteps(std::uintmax_t aFileSize, std::int32_t aValueCount, std::int32_t aXCount,
                                 std::int32_t aYCount, std::int32_t aZCount) noexcept;

class IOrvikFieldDataStorage {
public:
    virtual ~IOrvikFieldDataStorage() = default;
    // True on success.
    virtual bool initField(std::int32_t aValueCount, std::int32_t aXCount, std::int32_t aYCount,
                           std::int32_t aZCount, std::int32_t aAnisteps) = 0;
    virtual void setValue(std::int32_t xIdx, std::int32_t yIdx, std::int32_t zIdx, std::int32_t aniIdx,
                          std::int32_t valueIdx, double value) = 0;
    virtual double getValue(std::int32_t xIdx, std::int32_t yIdx, std::int32_t zIdx, std::int32_t aniIdx,
                            std::int32_t valueIdx) const = 0;
};

// Five-dimensional storage of doubles. getValue answers 0 for a step outside
// 0 ... S; any other index out of range raises std::out_of_range.
class TQVFieldDataMultiArray : public IOrvikFieldDataStorage {
public:
    bool initField(std::int32_t aValueCount, std::int32_t aXCount, std::int32_t aYCount, std::int32_t aZCount,
                   std::int32_t aAnisteps) override;
    void setValue(std::int32_t xIdx, std::int32_t yIdx, std::int32_t zIdx, std::int32_t aniIdx,
                  std::int32_t valueIdx, double value) override;
    double getValue(std::int32_t xIdx, std::int32_t yIdx, std::int32_t zIdx, std::int32_t aniIdx,
                    std::int32_t valueIdx) const override;

private:
    std::size_t index(std::int32_t xIdx, std::int32_t yIdx, std::int32_t zIdx, std::int32_t aniIdx,
                      std::int32_t valueIdx) const;

    std::vector<double> fRangeArray;
    std::int32_t fXCount = 0;
    std::int32_t fYCount = 0;
    std::int32_t fZCount = 0;
    std::int32_t fAniSteps = 0;
    std::int32_t fValueCount = 0;
};

class TQVFieldData {
public:
    TQVFieldData();
    virtual ~TQVFieldData() = default;
    TQVFieldData(const TQVFieldData&) = delete;
    TQVFieldData& operator=(const TQVFieldData&) = delete;

    virtual std::unique_ptr<TQVFieldData> createInstance() const;
    virtual void createStorage();
    // Sizes the store for the counts and sets every value to 0. Answers 0 on
    // success, 1 when the counts are negative, too large or cannot be
    // allocated (the store is then left empty with all counts 0).
    virtual int initField(std::int32_t aValueCount, std::int32_t aXCount, std::int32_t aYCount,
                          std::int32_t aZCount, std::int32_t aAnisteps);
    virtual void setValue(std::int32_t xIdx, std::int32_t yIdx, std::int32_t zIdx, std::int32_t aniIdx,
                          std::int32_t valueIdx, double value);
    virtual double getValue(std::int32_t xIdx, std::int32_t yIdx, std::int32_t zIdx, std::int32_t aniIdx,
                            std::int32_t valueIdx) const;
    // Block transfer of all values; the base store does nothing.
    virtual void writeValuesToFile(const std::filesystem::path& filename) const;
    virtual void loadValuesFromFile(const std::filesystem::path& filename);
    // True when the store supports the block transfer.
    virtual bool isOneDimension() const;

    // A new store of the same class with the same counts and values.
    std::unique_ptr<TQVFieldData> copy() const;

    std::int32_t getValueCount() const { return fvalueCount; }
    std::int32_t getXCount() const { return fxCount; }
    std::int32_t getYCount() const { return fyCount; }
    std::int32_t getZCount() const { return fzCount; }
    std::int32_t getAnisteps() const { return fanisteps; }

    // Told the number of values read so far while a block transfer reads.
    void setReadProgress(std::function<void(std::int64_t)> aProgress)
    {
        fReadProgress = std::move(aProgress);
    }

    // Told before a block transfer that failed half-way discards the values.
    void setReadAbort(std::function<void()> aAbort) { fReadAbort = std::move(aAbort); }

protected:
    std::function<void(std::int64_t)> fReadProgress;
    std::function<void()> fReadAbort;
    std::shared_ptr<IOrvikFieldDataStorage> fData;
    std::int32_t fvalueCount = 0;
    std::int32_t fxCount = 0;
    std::int32_t fyCount = 0;
    std::int32_t fzCount = 0;
    std::int32_t fanisteps = 0;
};

// The flat store of 10-byte extended values. getValue and setValue raise
// std::out_of_range for an index outside the counts.
class TQVFieldDataExtended : public TQVFieldData {
public:
    // A file is read this many bytes at a time; progress is told per chunk.
    static constexpr std::size_t kReadChunkBytes = std::size_t{1} << 20;
    std::unique_ptr<TQVFieldData> createInstance() const override;
    int initField(std::int32_t aValueCount, std::int32_t aXCount, std::int32_t aYCount, std::int32_t aZCount,
                  std::int32_t aAnisteps) override;
    void setValue(std::int32_t xIdx, std::int32_t yIdx, std::int32_t zIdx, std::int32_t aniIdx,
                  std::int32_t valueIdx, double value) override;
    double getValue(std::int32_t xIdx, std::int32_t yIdx, std::int32_t zIdx, std::int32_t aniIdx,
                    std::int32_t valueIdx) const override;
    // Writes all 10 * N bytes to a temporary file beside the target and
    // renames it over the target. Raises FieldValueFileError on failure.
    void writeValuesToFile(const std::filesystem::path& filename) const override;
    // Reads the first 10 * N bytes of the file into the store sized by the
    // last initField. A missing file, or one shorter than 10 * N bytes, raises
    // FieldValueFileError before anything is read, leaving the values as they
    // are; a read that fails later leaves them all 0.
    void loadValuesFromFile(const std::filesystem::path& filename) override;
    bool isOneDimension() const override;
    // The bytes of a store of the same counts, copied in one go; false (and
    // nothing changed) for other counts.
    bool copyValuesFrom(const TQVFieldDataExtended& aOther);

    // 0-based position of a value in the flat array (its byte offset is ten
    // times this); raises std::out_of_range for an index outside the counts.
    std::int64_t flatIndex(std::int32_t xIdx, std::int32_t yIdx, std::int32_t zIdx, std::int32_t aniIdx,
                           std::int32_t valueIdx) const;
    // Number of values N and the 10 * N bytes of the flat array.
    std::int64_t elementCount() const { return static_cast<std::int64_t>(fSize / 10); }
    const std::uint8_t* rawData() const { return fRangeArray.get(); }
    // Changes whenever a value may have changed (sizing, reading, setting):
    // two equal answers of one store mean the same values. No two stores,
    // nor two sizings of one store, share a number.
    std::pair<std::uint64_t, std::uint64_t> changeMark() const { return {fGeneration, fWrites}; }

    // Plane xIdx of stored components valueIdxs[0 ... count - 1] at step
    // aniIdx as doubles: planes[i] points at the Y * Z values of valueIdxs[i]
    // (y outer, z fastest), valid while keep holds them. Each component's
    // step is kept decoded as a column of X * Y * Z doubles, filled plane by
    // plane as planes are asked for and dropped when a value changes; at most
    // kMaxDecodedColumns columns and a quarter of the store's bytes are kept,
    // the least recently used giving way. False (nothing kept) for an index
    // outside the counts or more components than may be kept at once.
    static constexpr std::size_t kMaxDecodedColumns = 8;
    struct TDecodedPlanes {
        std::vector<std::shared_ptr<const double[]>> keep;
        std::vector<const double*> planes;
    };
    bool decodedPlanes(std::int32_t xIdx, std::int32_t aniIdx, const std::int32_t* valueIdxs,
                       std::size_t count, TDecodedPlanes& aPlanes) const;
    // Bytes of the decoded columns kept now.
    std::size_t decodedBytes() const;

private:
    struct FreeBytes {
        void operator()(std::uint8_t* p) const noexcept;
    };
    // calloc'ed: a large store's pages come zeroed from the system and are
    // touched first by the read that fills them.
    std::unique_ptr<std::uint8_t[], FreeBytes> fRangeArray;
    std::size_t fSize = 0;
    std::uint64_t fGeneration = 0;
    std::uint64_t fWrites = 0;

    struct DecodedColumn {
        std::int32_t value = 0, step = 0;
        std::shared_ptr<double[]> values; // X * Y * Z
        std::vector<bool> filled;         // per plane x
        std::uint64_t lastUse = 0;
    };
    mutable std::mutex fDecodedMutex;
    mutable std::vector<DecodedColumn> fDecoded;
    mutable std::pair<std::uint64_t, std::uint64_t> fDecodedMark{};
    mutable std::uint64_t fDecodedUses = 0;
};

} // namespace lamivex
