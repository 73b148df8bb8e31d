/*
 * Keeps one ini object in fInner and passes arguments and results through unchanged, so the data,
 * the active section and the file name live in that object and nothing is cached here. A test
 * derives from the class, overrides the calls it wants to alter and reaches the wrapped object
 * through inner(). Calls made directly on the wrapped object do not pass through such overrides.
 */
#pragma once
// An ini file that hands every call to another one, for tests that change
// a few calls. Members with a default in the interface keep it, so they go
// through the forwarded calls (a section written whole is written key by
// key).

#include "persistence/ini/OrvikIniFile.h"

#include <memory>
#include <string>
#include <utility>

namespace lamivex::test {

class ForwardingIni : public IOrvikIniFile {
public:
    // aInner must not be null: the forwarders dereference it without a check.
    explicit ForwardingIni(IOrvikIniFilePtr aInner) : fInner(std::move(aInner)) {}

    std::string readStringValue(const std::string& k, const std::string& d) const override
    {
        return fInner->readStringValue(k, d);
    }
    int readIntegerValue(const std::string& k, int d) const override
    {
        return fInner->readIntegerValue(k, d);
    }
    double readDoubleValue(const std::string& k, double d) const override
    {
        return fInner->readDoubleValue(k, d);
    }
    bool readBooleanValue(const std::string& k, bool d) const override
    {
        return fInner->readBooleanValue(k, d);
    }
    TextList getSectionValues() const override { return fInner->getSectionValues(); }
    bool sectionExists() const override { return fInner->sectionExists(); }
    std::string getFileName() const override { return fInner->getFileName(); }
    bool valueExists(const std::string& k) const override { return fInner->valueExists(k); }
    TextList getData() const override { return fInner->getData(); }
    TextList getSectionNames() const override { return fInner->getSectionNames(); }
    TextList getSectionKeys() const override { return fInner->getSectionKeys(); }
    // The key calls carry no section name, so this choice must reach the inner ini before they do.
    // Whoever else uses the same inner object sees the section change too.
    void setActiveSection(const std::string& s) override { fInner->setActiveSection(s); }
    std::string getActiveSection() const override { return fInner->getActiveSection(); }
    void setData(const TextList& d) override { fInner->setData(d); }
    void deleteKey(const std::string& k) override { fInner->deleteKey(k); }
    void freeFile() override { fInner->freeFile(); }
    void write2Disk() override { fInner->write2Disk(); }
    void deleteSection() override { fInner->deleteSection(); }
    void createBackup(const std::string& e) override { fInner->createBackup(e); }
    void writeIntegerValue(const std::string& k, int v) override { fInner->writeIntegerValue(k, v); }
    void writeDoubleValue(const std::string& k, double v) override { fInner->writeDoubleValue(k, v); }
    void writeStringValue(const std::string& k, const std::string& v) override
    {
        fInner->writeStringValue(k, v);
    }
    void writeBooleanValue(const std::string& k, bool v) override { fInner->writeBooleanValue(k, v); }
    void createFile(const std::string& f) override { fInner->createFile(f); }
    void setDataInterceptor(std::shared_ptr<IProjectDataInterceptor> i) override
    {
        // The parameter is already this call's own copy, so it is moved on rather than copied
        // again.
        fInner->setDataInterceptor(std::move(i));
    }
    void renameFile(const std::string& f) override { fInner->renameFile(f); }

protected:
    // Const, yet it gives a mutable reference, so an override of a const read can still call
    // non-const members of the wrapped ini.
    IOrvikIniFile& inner() const { return *fInner; }

private:
    IOrvikIniFilePtr fInner;
};

} // namespace lamivex::test
