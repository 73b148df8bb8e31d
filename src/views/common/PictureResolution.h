#pragma once
// Resolution patches of picture files, so that a picture prints at the size
// the user chose: the pixels-per-metre fields of a BMP information header
// and the density fields of a JFIF header. The byte routines patch an
// encoded picture in memory; the file routines rewrite a written file
// through a temporary file.

#include <string>

namespace lamivex {

// round(dpi / 2.54 * 100); 96 dpi for 0 (3780), 300 dpi gives 11811.
int pixelsPerMetreForDpi(int aDpi);

// Pixels per metre at byte offsets 38 and 42 (32-bit little endian); false
// for fewer than 46 bytes (no information header), which stay as they are.
bool patchBmpResolution(std::string& bytes, int aDpi);
// Finds "JFIF\0" in the first 50 bytes and writes the unit byte 1 (dpi) and
// both densities (low 16 bits, big endian) behind its version bytes; false
// when the identifier is not there (nothing changes).
bool patchJpegResolution(std::string& bytes, int aXDpi, int aYDpi);

// The same on an existing file. Raise AtomicFileError or
// std::runtime_error when the file cannot be read or replaced; a file the
// patch does not fit is left alone (false).
bool setBmpFileResolution(const std::string& aFileName, int aDpi);
bool setJpegFileResolution(const std::string& aFileName, int aXDpi, int aYDpi);

} // namespace lamivex
