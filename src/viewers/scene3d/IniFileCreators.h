#pragma once
// Ini files and database pages on request: code that needs one sends a
// request on the program's message bus, and a creator subscribed at start
// answers by putting the new object into the message. Every request
// creates a new object owned by the requester.

#include "core/base/MessageBus.h"
#include "persistence/ini/OrvikIniFile.h"

#include <memory>
#include <string>
#include <vector>

namespace lamivex {

// Reported when no creator answers a request; the added text is the file name.
inline constexpr int kMsgNoIniCreator = 710;

struct TOrvikStandardIniCreateMsg {
    std::string fFilename;
    IOrvikIniFilePtr fStdIni;
};

struct TOrvikExampleIniCreateMsg {
    std::string fFilename;
    IOrvikIniFilePtr fExampleIni;
};

namespace doralin {

// The material database page as the 3D viewer's code sees it.
class IDBPage {
public:
    virtual ~IDBPage() = default;
    virtual std::string getEModValueAsString(int idx) = 0;
    virtual bool findNext() = 0;
    virtual void locate(const std::string& value) = 0;
    virtual void findFirst() = 0;
    virtual void addMaterial(const std::string& matName, double emod, double ny) = 0;
    virtual std::vector<std::string> getMaterialList() = 0;
    virtual double getActualEmodValue() = 0;
    virtual double getActualPoissonValue() = 0;
    virtual double getActualYieldStrengthValue() = 0;
    virtual double getActualTensileStressValue() = 0;
    virtual std::string getActualMaterialName() = 0;
    virtual void setDBGridDataSource() = 0;
    virtual void* getPanel() = 0;
    virtual void loadDataBase() = 0;
    virtual std::string getDataBaseName() = 0;
    virtual void saveDataBase() = 0;
    virtual bool useFullDB() = 0;
    virtual bool noDBLoaded() = 0;
};
using IDBPagePtr = std::shared_ptr<IDBPage>;

// No database: one material, "user defined", with all values 0.
class TNullDataBasePage : public IDBPage {
public:
    std::string getEModValueAsString(int) override { return "0"; }
    bool findNext() override { return false; }
    void locate(const std::string&) override {}
    void findFirst() override {}
    void addMaterial(const std::string&, double, double) override {}
    std::vector<std::string> getMaterialList() override { return {"user defined"}; }
    double getActualEmodValue() override { return 0; }
    double getActualPoissonValue() override { return 0; }
    double getActualYieldStrengthValue() override { return 0; }
    double getActualTensileStressValue() override { return 0; }
    std::string getActualMaterialName() override { return "user defined"; }
    void setDBGridDataSource() override {}
    void* getPanel() override { return nullptr; }
    void loadDataBase() override {}
    std::string getDataBaseName() override { return std::string(); }
    void saveDataBase() override {}
    bool useFullDB() override { return false; }
    bool noDBLoaded() override { return true; }
};

} // namespace doralin

struct TDataBasePageCreateMsg {
    doralin::IDBPagePtr fDataBase;
};

// Send a request and answer the created ini file (opened on the file, read
// when it exists). Without a creator on the bus: report kMsgNoIniCreator
// with the file name and answer null.
IOrvikIniFilePtr createStandardIniFile(const std::string& aFileName);
IOrvikIniFilePtr createExampleIniFile(const std::string& aFileName);
// The same for a database page; null without a creator (nothing reported:
// no part of the viewer asks for one).
doralin::IDBPagePtr createDataBasePage();

// The three creators, subscribed on the program's bus while the object lives.
class TDoralinCreators {
public:
    TDoralinCreators();

private:
    ScopedSubscription fStandard;
    ScopedSubscription fExample;
    ScopedSubscription fDataBase;
};

} // namespace lamivex
