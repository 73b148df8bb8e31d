#pragma once
// The material page as loader of a project's material: the calculated
// fields read from disk and the material page form share this one
// interface.

namespace lamivex {

class IOrvikIniFile;
class TMaterialParam;

// Reads a project's section "material" and hands it over into the given
// material instead of the program-wide one.
class IMaterialPageLoader {
public:
    virtual ~IMaterialPageLoader() = default;
    virtual void loadAndSetInputs(IOrvikIniFile& aIniLoad, TMaterialParam& aMatParam) = 0;
};

} // namespace lamivex
