#pragma once
// The stresses a surface load gives along the x axis through the contact's
// centre, in closed form: the normal stress zz and the shear stress xz of a
// pressure distribution (a, c0..c6) under a normal force, a lateral force
// and a tilting moment. A graph logic samples one of them at 99 points over
// 1.1 a on either side, scales both axes to engineering units and draws the
// line into a graph; the load page's contact-stress line is mirrored here
// too.

#include "core/base/LamivexTypes.h"

#include <string>
#include <vector>

namespace lamivex {

class TForceSetting;
class TQVLineGraph;
class TStressDistribution;

enum TSurfaceStressMessage : int {
    kMsgSurfaceStressAllCZero = 311,
    kMsgSurfaceStressRadius = 316,
};

// The drawing a graph logic needs.
class IGraphCompFormular {
public:
    virtual ~IGraphCompFormular() = default;
    // The new line is active.
    virtual int addLine() = 0;
    virtual void lockLine(int aIndex) = 0;
    virtual void unlockLine(int aIndex) = 0;
    virtual void clearLine(int aIndex) = 0;
    virtual void addXYValues(int aIndex, double x, double y) = 0;
    virtual void setBottomAxisCaption(const std::string& aText) = 0;
    virtual void setLeftAxisCaption(const std::string& aText) = 0;
    virtual void setPointVisibility(int aIndex, bool aShow) = 0;
};

// The drawing over one of the program's line graphs.
class TLineGraphFormular : public IGraphCompFormular {
public:
    explicit TLineGraphFormular(TQVLineGraph& aGraph) : fGraph(aGraph) {}
    int addLine() override;
    void lockLine(int aIndex) override;
    void unlockLine(int aIndex) override;
    void clearLine(int aIndex) override;
    void addXYValues(int aIndex, double x, double y) override;
    void setBottomAxisCaption(const std::string& aText) override;
    void setLeftAxisCaption(const std::string& aText) override;
    void setPointVisibility(int aIndex, bool aShow) override;

private:
    TQVLineGraph& fGraph;
};

// The stresses in N/µm² at x (µm) on the x axis. Outside the contact both
// are 0; a ≤ 0 or a distribution whose normalisation is 0 gives NaN.
double surfaceNormalStressZZ(double x, const TStressDistribution& aLoad, const TForceSetting& aForces);
double surfaceShearStressXZ(double x, const TStressDistribution& aLoad, const TForceSetting& aForces);

class TSurfaceStressGraphLogic {
public:
    static constexpr int kSamples = 99;
    virtual ~TSurfaceStressGraphLogic() = default;

    // Keeps the graph and creates the logic's line in it.
    void setFormular(IGraphCompFormular& aFormular);
    // Samples, scales and draws. A contact radius ≤ 0 (316) or all
    // coefficients 0 (311) is reported and nothing is drawn; false then.
    bool calcStress(const TStressDistribution& aLoad, const TForceSetting& aForces);

    virtual double calcStressValue(double x, const TStressDistribution& aLoad,
                                   const TForceSetting& aForces) const = 0;
    virtual std::string getStressName() const = 0;

    // The last samples in display units (x, stress) and the captions.
    const GraphPointArray& values() const { return fValues; }
    const std::string& xCaption() const { return fXCaption; }
    const std::string& yCaption() const { return fYCaption; }

private:
    IGraphCompFormular* fFormular = nullptr;
    int fLineIdx = -1;
    GraphPointArray fValues;
    std::string fXCaption;
    std::string fYCaption;
};

class TSurfaceGraphLogicNormalZZ : public TSurfaceStressGraphLogic {
public:
    double calcStressValue(double x, const TStressDistribution& aLoad,
                           const TForceSetting& aForces) const override
    {
        return surfaceNormalStressZZ(x, aLoad, aForces);
    }
    std::string getStressName() const override { return "surface normal stress zz"; }
};

class TSurfaceGraphLogicShearXZ : public TSurfaceStressGraphLogic {
public:
    double calcStressValue(double x, const TStressDistribution& aLoad,
                           const TForceSetting& aForces) const override
    {
        return surfaceShearStressXZ(x, aLoad, aForces);
    }
    std::string getStressName() const override { return "surface shear stress xz"; }
};

// The load page's contact-stress line from samples at step·i (i = 0..n-1):
// from the last sample down to the centre, then mirrored out to -step·(n-1);
// the centre comes twice.
GraphPointArray mirroredStressPoints(double aStep, const std::vector<double>& aValues);

} // namespace lamivex
