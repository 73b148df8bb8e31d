#pragma once
// Column-oriented ASCII measurement files: lines of numbers, often after a
// header, several curves (blocks) and parts in one file. A file becomes one
// table of 26 columns per block, with the start rows of its parts.
//
// Lines: a data line starts (after trimming) with a digit, sign, point,
// comma or blank and not with E/e, and holds a digit, or starts with a
// "nan"/"inf" token. Header lines are dropped (only at the top with
// onlyDeleteAtBeginning; later ones then count as rows). A blank line starts
// a new part; a non-data line followed by a blank line starts a new block.
// Columns: a tab or semicolon in the first data line separates. A comma
// there may separate columns or decimals: all data lines decide together
// (the reading under which every line holds numbers, else the one with the
// same column count on every line); a file that reads both ways with
// different columns is refused (113). Blanks always separate as well. With
// an explicit separator an empty field is a missing value (NaN), the last
// one included; "nan", "inf" and "-inf" are read as such. A token that is no
// number fails the import (113 with the file and line); columns beyond 26
// are dropped.

#include "core/base/LamivexTypes.h"
#include "data/curves/CurveServices.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace lamivex {

using TextList = std::vector<std::string>;

// A text file that cannot be opened or read.
class TextFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The lines of a text file (LF, CRLF or CR breaks; a UTF-8 byte-order mark
// dropped). Raises TextFileError.
TextList readTextFileLines(const std::string& fileName);

class IRawDataAccess {
public:
    virtual ~IRawDataAccess() = default;
    virtual TextList readData2StringList(const std::string& aFileName, ICalcPercentAndTime* aInfo,
                                         bool& aErrorOccured) = 0;
    // One name per block of the last read.
    virtual TextList getLoadedCurveNames() = 0;
};
using IRawDataAccessPtr = std::shared_ptr<IRawDataAccess>;

// The plain text reader; raises TextFileError for a file it cannot read.
class TRawDataAccessASCII : public IRawDataAccess {
public:
    TextList readData2StringList(const std::string& aFileName, ICalcPercentAndTime* aInfo,
                                 bool& aErrorOccured) override;
    TextList getLoadedCurveNames() override { return {}; }
};

class ICurveRawDataAccessList {
public:
    virtual ~ICurveRawDataAccessList() = default;
    // Raises std::invalid_argument for an extension registered before.
    virtual void addAccess(const std::string& aExt, IRawDataAccessPtr aAccess) = 0;
    virtual IRawDataAccessPtr getAccessByExtension(const std::string& aExt) const = 0;
};
using ICurveRawDataAccessListPtr = std::shared_ptr<ICurveRawDataAccessList>;

// Readers by extension (with its dot, compared exactly); the standard reader
// for every other extension.
class TCurveRawDataAccessList : public ICurveRawDataAccessList {
public:
    explicit TCurveRawDataAccessList(IRawDataAccessPtr aStdAccess) : fStd(std::move(aStdAccess)) {}
    void addAccess(const std::string& aExt, IRawDataAccessPtr aAccess) override;
    IRawDataAccessPtr getAccessByExtension(const std::string& aExt) const override;

private:
    std::map<std::string, IRawDataAccessPtr> fList;
    IRawDataAccessPtr fStd;
};

// Raised by parseASCIIBlock for a token that is no number.
class AsciiTokenError : public std::runtime_error {
public:
    AsciiTokenError(int aLine, const std::string& aToken);
    int line() const { return fLine; }

private:
    int fLine;
};

// Reads the blocks of a file, through the reader of its extension when a
// list is given. On failure aError is set and a numbered message naming the
// file is shown: 113 for a file that cannot be read, holds a token that is
// no number or has an ambiguous comma, 133 for a file without data lines.
TASCIIColumnArray readASCIIColumnsFromFile(const std::string& fileName, bool& aError,
                                           const ICurveRawDataAccessList* aAccessList,
                                           bool onlyDeleteAtBeginning, ICalcPercentAndTime* aInfo);
// The same for lines in memory; the list keeps the lines that stay.
TASCIIColumnArray splitLinesIntoASCIIBlocks(TextList& lines, bool& aError, bool onlyDeleteAtBeginning);
// The table of one block's lines, split at the separator and at blanks.
// Raises AsciiTokenError (line numbers from 1 within the block).
TASCIIColumns parseASCIIBlock(const TextList& lines, char separator);
// The separator that a first data line shows: '\t', ';', ',' or ' ' (blanks).
char detectAsciiSeparator(std::string_view firstDataLine);

bool isNumberCharacter(char c);
bool isNanOrInfText(std::string_view text);
bool isAsciiDataLine(std::string_view line);
// A token as a number ("." or "," as decimal separator, "nan", "inf",
// "-inf" in any case); false when it is no number.
bool asciiTokenToNumber(std::string_view token, double& value);

} // namespace lamivex
