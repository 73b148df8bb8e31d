#pragma once
// The project's general section: its file name and project type. An empty
// file name marks a new, never saved project.

#include "persistence/ini/OrvikIniFile.h"
#include "persistence/ini/QVProjectData.h"

#include <cstdint>
#include <memory>
#include <string>

namespace lamivex {

class TGeneralData : public TQVProjectData {
public:
    TGeneralData() : TQVProjectData("general") { resetData(); }

    void resetData() override
    {
        fProjectFileName.clear();
        fPrjType = 0;
    }
    std::unique_ptr<TGeneralData> copy() const
    {
        auto result = std::make_unique<TGeneralData>();
        result->fProjectFileName = fProjectFileName;
        result->fPrjType = fPrjType;
        return result;
    }
    bool isEqual(const TGeneralData& o) const
    {
        return fProjectFileName == o.fProjectFileName && fPrjType == o.fPrjType;
    }

    // "projecttype" into the active section (the file name is not stored).
    void save2Ini(IOrvikIniFile& ini) const { ini.writeIntegerValue("projecttype", fPrjType); }
    // "projecttype" as stored (default 0); mapping it to the program's
    // project type is the loader's business.
    void loadFromIni(const IOrvikIniFile& ini) { fPrjType = ini.readIntegerValue("projecttype", 0); }

    const std::string& getProjectFileName() const { return fProjectFileName; }
    void setProjectFileName(const std::string& v) { fProjectFileName = v; }
    std::int32_t getProjectType() const { return fPrjType; }
    void setProjectType(std::int32_t v) { fPrjType = v; }

private:
    std::string fProjectFileName;
    std::int32_t fPrjType = 0;
};

} // namespace lamivex
