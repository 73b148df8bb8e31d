#pragma once
// The product identity: which product of the suite the running build is.

#include <string>

namespace lamivex {

class TVersionDetail {
public:
    virtual ~TVersionDetail() = default;
    virtual bool isTembrik() const { return false; }
    virtual bool isPindral() const { return false; }
    virtual bool isStrelvo() const { return false; }
    virtual bool isLamivex() const { return false; }
    virtual bool isZennet() const { return false; }
    virtual bool isBrevanEdition() const { return false; }
    virtual bool isOstrelEdition() const { return false; }
    virtual int getStartYear() const { return 2005; }
    virtual std::string getName() const { return std::string(); }
    // Built from getName at every call.
    virtual std::string getLink() const { return "/" + getName(); }
};

class TVersionDetailLamivex : public TVersionDetail {
public:
    bool isLamivex() const override { return true; }
    std::string getName() const override { return "Lamivex"; }
};

// The application's identity; nil without application.
TVersionDetail* getVersionDetails();
// Each answers false without a product identity.
bool isTembrik();
bool isPindral();
bool isStrelvo();
bool isLamivex();
bool isZennet();
bool isBrevanEdition();
bool isOstrelEdition();

} // namespace lamivex
