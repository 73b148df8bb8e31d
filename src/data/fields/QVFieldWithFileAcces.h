#pragma once
// The result field that reads its description from a project's ini file and
// its values from the field value file beside it, and writes its values.
//
// Field value files are named after the description file with the extension
// ".rdat" followed by the field's plane extension ("", "xz", "xy", ...).
// They hold no header: 10-byte extended values, 28 per grid point and step,
// component fastest, then step, z, y and x slowest.

#include "core/base/FileNameHelpers.h"
#include "data/fields/QVField.h"

#include <filesystem>
#include <string>

namespace lamivex {

// Sections of a project that hold the field description.
inline const std::string kFieldDescriptionSection = "calculation";
inline const std::string kFieldAnimationSection = "animation";

// Message numbers of the field loaders.
enum TFieldFileMessage : int {
    kMsgCantReadFile = 113,        // "Can't read file."
    kMsgDataFileNotFound = 131,    // "Data file not found: "
    kMsgXnBelowOne = 606,          // "xn needs to be >= 1."
    kMsgYnBelowOne = 607,          // "yn needs to be >= 1."
    kMsgZnBelowOne = 608,          // "zn needs to be >= 1."
    kMsgRangeParameter = 609,      // "Error while reading range-parameter."
    kMsgNotEnoughMemory = 700,     // "Not enough memory - please decrease xn, yn or zn."
    kMsgNoDataFile = 701,          // "No data file found (.dat, .zdat or .rdat)"
    kMsgFormatNotSupported = 704,  // text and compressed value files (".dat", ".zdat")
    kMsgValueFileMismatch = 705,   // value file size differs from the description
    kMsgDefaultGridMismatch = 706, // default grid (no readable xn, yn, zn) and a value file of another size
    kMsgNoFiniteValue = 707,       // value file of only NaN and infinite values
    kMsgNonFiniteValues = 714,     // some NaN or infinite values, told as information
};

// The field description as read from a project: the grid after the plane
// extension rule and the highest animation step index.
struct TFieldDescription {
    TRegionInputs region;
    int aniSteps = 0;
    // At least one of xn, yn, zn was missing or unreadable.
    bool gridFromDefaults = false;
};

// Reads "x1" ... "zn" from aFieldSection and "animationsteps" from
// aAniSection of the ini file, applies the plane extension rule ("xz" forces
// yn = 1, "xy" zn = 1, "yz" xn = 1) and checks the counts (at least 1, steps
// at least 0). False, with the message reported, for a file that cannot be
// read, counts that cannot be used, or a bound that is written but is no
// finite number or a step count that is no whole number (609, naming the key).
bool readFieldDescription(const std::string& fileName, const std::string& aFieldSection,
                          const std::string& aAniSection, const std::string& aPlaneExtension,
                          TFieldDescription& aDescription, const TErrorMessageProc& aErrorMessageProc);

// Checks, before any store is sized, the value file that a field (or plane
// part) with plane extension aPlaneExtension, the grid aRegion, aSteps steps
// and aValueCount stored values would load for the description file
// fileName. False, reported, when there is no value file (701), only a text
// or compressed one (704), a binary one shorter than the grid needs or longer
// by bytes that are no whole steps (705) or,
// for a grid taken from defaults, one of any other size (706); false without
// a message for the default project's value file.
bool checkValueFileForDescription(const std::string& fileName, const std::string& aPlaneExtension,
                                  const TRegionInputs& aRegion, int aSteps, int aValueCount,
                                  const TErrorMessageProc& aErrorMessageProc, bool aGridFromDefaults = false);

// True when at least one stored value of the field is finite.
bool hasFiniteValue(const IQVField& aField);

// The components of a field that hold values that are not finite, each with
// its count ("sxx: 3, vonmises: 12"), for the information told once after a
// load; "" when every stored value is finite.
std::string nonFiniteValuesText(const IQVField& aField);

class TQVFieldWithFileAcces : public TQVField {
public:
    TQVFieldWithFileAcces();

    // How many stored values of each component are not finite (NaN or
    // infinity as doubles): element c - 1 for component c. One pass over
    // the stored bytes.
    std::vector<std::int64_t> countNonFiniteValues() const;

    bool initFieldFromFile(const std::string& fileName, const std::string& fieldSection,
                           const std::string& aniSection,
                           const TErrorMessageProc& aErrorMessageProc = {}) override;
    bool initFieldWithValueFile(const std::string& fileName, const std::string& fieldSection,
                                const std::string& aniSection,
                                const TErrorMessageProc& aErrorMessageProc) override;
    bool loadFieldFromFile(const std::string& fileName, bool aHideSplash,
                           const TErrorMessageProc& aErrorMessageProc) override;
    bool LoadValues(const std::string& fileName, const TErrorMessageProc& aErrorMessageProc) override;
    // Raises FieldValueFileError when the file cannot be written.
    void WriteValues(const std::string& fileName, bool aSaveBinary) override;

    // Gives the field the grid and steps of a description and an all-zero
    // store; false (reported) when the store would be too large.
    bool applyFieldDescription(const TFieldDescription& aDescription,
                               const TErrorMessageProc& aErrorMessageProc);

    void setLoadingText() override;
    void setSavingText() override;
    void setCompressingText() override;
    void setDeCompressingText() override;
    void setMathematicaLoadingText() override;

protected:
    void reportProcessedValues(std::int64_t n) override;
    std::unique_ptr<TQVField> createEmptyField() const override;
};

// Value-by-value transfer of a field's values in the file order.
class TQVFieldReader {
public:
    virtual ~TQVFieldReader() = default;
    virtual void loadValuesFromFile(TQVField& field, const std::filesystem::path& fileName) = 0;
};

class TQVBinaryFieldReader : public TQVFieldReader {
public:
    // The file must hold exactly the values the field's grid needs; raises
    // FieldValueFileError otherwise (before anything is stored).
    void loadValuesFromFile(TQVField& field, const std::filesystem::path& fileName) override;
    virtual int getComponentCount() const;
    virtual int getComponentIndex(int m) const;
};

class TQVFieldWriter {
public:
    virtual ~TQVFieldWriter() = default;
    virtual void writeValuesToFile(TQVField& field, const std::filesystem::path& fileName) = 0;
};

class TQVBinaryFieldWriter : public TQVFieldWriter {
public:
    // Writes the stored values to a temporary file beside the target and
    // renames it over the target; raises FieldValueFileError on failure.
    void writeValuesToFile(TQVField& field, const std::filesystem::path& fileName) override;
    virtual int getComponentCount() const;
    virtual int getComponentIndex(int m) const;
};

} // namespace lamivex
