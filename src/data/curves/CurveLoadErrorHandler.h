#pragma once
// The error handler of a curve load and the folder of application data.

#include <memory>
#include <string>

namespace lamivex {

class ICurveLoadErrorHandler {
public:
    virtual ~ICurveLoadErrorHandler() = default;
    virtual void resetBeforeLoad() = 0;
    virtual void addError(const std::string& aMsg) = 0;
    virtual void addErrorWithNumber(int aNumber, const std::string& aMsg) = 0;
    // Whether an error was reported since the last resetBeforeLoad.
    virtual bool errorWasOccurred() = 0;
};
using ICurveLoadErrorHandlerPtr = std::shared_ptr<ICurveLoadErrorHandler>;

// Drops every error: for callers that report failures their own way.
class TNullCurveLoadErrorHandler : public ICurveLoadErrorHandler {
public:
    void resetBeforeLoad() override {}
    void addError(const std::string&) override {}
    void addErrorWithNumber(int, const std::string&) override {}
    bool errorWasOccurred() override { return false; }
};

// Shows every error at once as a numbered input error.
class TCurveErrorHandlerSingle : public ICurveLoadErrorHandler {
public:
    explicit TCurveErrorHandlerSingle(int aNumber) : fErrNumber(aNumber) {}
    void resetBeforeLoad() override;
    void addError(const std::string& aMsg) override { addErrorWithNumber(fErrNumber, aMsg); }
    void addErrorWithNumber(int aNumber, const std::string& aMsg) override;
    bool errorWasOccurred() override { return fErrorOccurred; }

private:
    int fErrNumber;
    bool fErrorOccurred = false;
};

class ISystemDirAccess {
public:
    virtual ~ISystemDirAccess() = default;
    // The folder of the program's data, ending in "/"; the empty text when
    // no usable folder is known. The folder is neither checked nor created.
    virtual std::string getPureApplicationDataDir() = 0;
};
using ISystemDirAccessPtr = std::shared_ptr<ISystemDirAccess>;

// $XDG_DATA_HOME/Orvik/, else $HOME/.local/share/Orvik/ (absolute paths only).
class TSystemDirAccess : public ISystemDirAccess {
public:
    std::string getPureApplicationDataDir() override;
};

bool isCurveFeatureImplemented();

} // namespace lamivex
