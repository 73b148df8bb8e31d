/*
 * Loads a project or a height map into one field with a displacement copy and passes a project's
 * result to a view. loadProject clears the earlier state, collects messages from the bus while
 * load runs and turns exceptions into a numbered message. load reads the ini sections first, then
 * a whole field or, through loadPlanes, separate planes merged into one. Extension, calotte and
 * topography follow in that order, the last two changing the displacement copy alone.
 * addSecondField needs a field that is already there. openProjectInView reads the material itself,
 * because the loader keeps none.
 */
#include "viewers/scene3d/New3DLogic.h"

#include "app/services/MessageTable.h"
#include "core/base/FileNameHelpers.h"
#include "core/base/MessageBus.h"
#include "core/base/Messages.h"
#include "core/params/MaterialParam.h"
#include "core/params/PublicValues.h"
#include "core/params/ShapeParam.h"
#include "data/fields/QVFieldWithFileAcces.h"
#include "data/fields/QVMixedFields.h"
#include "data/fields/Topography.h"
#include "pages/calculation/CalcPageInputs.h"
#include "viewers/scene3d/AfmHeightFile.h"
#include "viewers/scene3d/DoralinFields.h"
#include "viewers/scene3d/IniFileCreators.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace lamivex {

namespace {

// The error_code overload does not throw on a file system error; such a name counts as absent, and
// so does a directory or a FIFO.
bool exists(const std::string& aName)
{
    std::error_code ec;
    return std::filesystem::is_regular_file(aName, ec);
}

// The plane part of a plane project: its own grid and value file.
// "You can't add two fields with different calculation boundaries."
constexpr int kMsgDifferentFieldBoundaries = 702;

// ext is both the plane's field extension and the ending put after ".rdat"; region is the
// project's grid with one direction cut down to a single point.
struct PlaneSpec {
    const char* ext;
    TRegionInputs region;
};

} // namespace

bool TLoadReport::hasMessage(int aNumber) const
{
    return std::any_of(messages.begin(), messages.end(),
                       [aNumber](const TLoadMessage& m) { return m.number == aNumber; });
}

std::string warningText(int aInfoNumber, const std::string& aAddText)
{
    return getMessageText(aInfoNumber) + "\n\r" + aAddText;
}

TTestNew3DLogic::TTestNew3DLogic()
{
    createPublicAniList();
    initPublicValues(kPublicValueLayers);
    fAniList = std::make_shared<TAnimationList>();
}

TTestNew3DLogic::~TTestNew3DLogic() = default;

void TTestNew3DLogic::report(int aNumber, const std::string& aText)
{
    fReport.messages.push_back({aNumber, aText});
}

bool TTestNew3DLogic::loadAFMData(const std::string& aName, IWarningPresenter& aWarningPresenter)
{
    // Cleared before the first check, so that a failed load cannot leave the previous project's
    // field or messages standing.
    fReport = TLoadReport{};
    fField.reset();
    fDefField.reset();
    fCube = f3Sides = f6Sides = false;
    fInputs = TRegionInputs{};
    // A new list instead of an emptied one: a view that still shares the earlier list keeps its
    // contents.
    fAniList = std::make_shared<TAnimationList>();
    // Checked before the open, which would wait on a FIFO.
    if (!exists(aName)) {
        report(kMsgExternalFileNotFound, aName);
        aWarningPresenter.showWarning(kMsgExternalFileNotFound, aName);
        return false;
    }
    std::ifstream in(aName, std::ios::binary);
    if (!in) {
        report(kMsgExternalFileNotFound, aName);
        aWarningPresenter.showWarning(kMsgExternalFileNotFound, aName);
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    auto field = std::make_unique<TQVField>();
    // The heights go into a local field, so a file that is too short returns with fField still
    // null. This failure is only reported, not shown through the presenter.
    if (!readAfmHeights(*field, text.str())) {
        report(kMsgAfmTooFewLines, aName);
        return false;
    }
    // The inputs and the copy must be taken before the move below, which leaves the local pointer
    // null.
    fInputs = field->getRangeValues();
    fDefField = field->copy();
    fField = std::move(field);
    fCube = true;
    fReport.ok = true;
    return true;
}

bool TTestNew3DLogic::loadProject(const std::string& aName, bool aUseCalo, bool aExtendField,
                                  IWarningPresenter& aWarningPresenter)
{
    fReport = TLoadReport{};
    fField.reset();
    fDefField.reset();
    fCube = f3Sides = f6Sides = false;
    fInputs = TRegionInputs{};
    fAniList = std::make_shared<TAnimationList>();
    if (!exists(aName)) {
        report(kMsgExternalFileNotFound, aName);
        aWarningPresenter.showWarning(kMsgExternalFileNotFound, aName);
        return false;
    }
    // Numbered messages sent while this project loads belong to its report.
    ScopedSubscription errors(messageBus().subscribe<TErrorNumberMsg>(
        [this](TErrorNumberMsg& m) { report(m.fNumber, m.fAddText); }));
    bool ok = false;
    // load may throw halfway, for instance from the ini or field code. The exception ends here as
    // a message with the file name, and the cleanup below treats it like a plain false.
    try {
        ok = load(aName, aUseCalo, aExtendField);
    } catch (const std::exception& e) {
        report(kMsgCantReadFile, aName + ": " + e.what());
        ok = false;
    }
    // load can fail after it has stored a field, as when no value is finite, so the field and the
    // flags are dropped here for every failure. The general message is added only when nothing
    // more specific was reported.
    if (!ok) {
        fField.reset();
        fDefField.reset();
        fCube = f3Sides = f6Sides = false;
        if (fReport.messages.empty())
            report(kMsgCantReadFile, aName);
    }
    fReport.ok = ok;
    return ok;
}

bool TTestNew3DLogic::load(const std::string& aName, bool aUseCalo, bool aExtendField)
{
    // Emptied first: a cube project does not refill the sample, and setFieldAndShape would
    // otherwise write an earlier project's plane.
    fSampleXY = {};
    IOrvikIniFilePtr ini = createExampleIniFile(aName);
    if (!ini)
        return false;

    // The indenter; a project without one skips its shape.
    clearIndenterList();
    // The pointer comes from the shared indenter list, which has just been cleared, so one kept
    // from an earlier load must not be used any more.
    fIndenter = nullptr;
    const TextList sections = ini->getSectionNames();
    if (std::find(sections.begin(), sections.end(), "IndenterParams") != sections.end()) {
        loadIndenterListFromIni(*ini, false, 0);
        fIndenter = getIndenterList();
    }
    if (fIndenter) {
        if (fIndenter->shapeClass)
            fIndenter->shapeClass->setAngle(0);
        if (fIndenter->realShape)
            fIndenter->realShape->setAngle(0);
    }

    // Reads go to the section selected last, so each group of values selects its own section
    // first.
    ini->setActiveSection("indenter");
    fContactRadius = ini->readDoubleValue("a", 0);
    fH0 = 0;
    // The description Quarnis refuses is refused here with the same numbers.
    const TCalcSectionInputs calculation = readCalculationSectionInputs(*ini);
    if (!checkCalculationSection(calculation, [this](int n, const std::string& text) { report(n, text); }))
        return false;
    ini->setActiveSection("calculation");
    const int zn = ini->readIntegerValue("zn", 1);
    // 0 is a cube and 4 the six faces; every other type that passed the check is loaded as a plane
    // project.
    const int fieldType = calculation.fieldType;
    ini->setActiveSection("animation");
    const int steps = ini->readIntegerValue("animationsteps", 0);

    // With no used layers, index 1 is the substrate, by the same n + 1 numbering that
    // openProjectInView reads.
    TMaterialParam indenterMaterial(kIndenterMaterialLayers);
    indenterMaterial.setUsedLayers(0);
    indenterMaterial.setNyValue(1, 0.07);
    indenterMaterial.setPureEmodValueInGigaPascal(1, 1.141);
    // Caught here rather than in loadProject, so that a bad animation section is reported as a
    // parameter out of range and not as an unreadable file.
    try {
        fAniList->LoadAnimationparam(*ini, "animation", true, false, indenterMaterial, {}, getPublicField(),
                                     false);
    } catch (const std::exception& e) {
        report(kMsgRangeParameter, std::string("animation: ") + e.what());
        return false;
    }
    // The last read from the ini object. The field loaders below get the file name instead, and
    // zn, the steps and the field type are already in locals.
    ini->freeFile();

    fCube = fieldType == 0;
    f6Sides = fieldType == 4;
    const auto errorProc = [this](int n, const std::string& text) { report(n, text); };
    if (fCube || f6Sides) {
        std::unique_ptr<TQVField> field = TQVFieldFactory::createField(f6Sides ? 4 : 0, false);
        // The order matters: the first call sets up the grid from the description, and the values
        // are loaded only when that succeeded.
        if (!field->initFieldWithValueFile(aName, kFieldDescriptionSection, kFieldAnimationSection,
                                           errorProc) ||
            !field->loadFieldFromFile(aName, true, errorProc))
            return false;
        field->FindMinMaxForRangeArray();
        fInputs = field->getRangeValues();
        fField = std::move(field);
    } else {
        if (zn < 1) {
            report(kMsgZnBelowOne, aName);
            return false;
        }
        if (!loadPlanes(aName, zn, steps))
            return false;
    }
    // A field without a single finite value is refused; one with some bad values passes and only
    // adds a message.
    if (!hasFiniteValue(*fField)) {
        report(kMsgNoFiniteValue, aName);
        return false;
    }
    // Told, and the finite values still show.
    if (const std::string text = nonFiniteValuesText(*fField); !text.empty())
        report(kMsgNonFiniteValues, text);

    // The viewer replaces the shape read from the project by a sphere. Type and R value come
    // first, because the last call derives its result from them.
    if (fIndenter && fIndenter->shapeClass) {
        fIndenter->shapeClass->setShapeType(TShapeType::st_sphere);
        fIndenter->shapeClass->setRValue(10);
        fIndenter->shapeClass->createDiFromRforSphere();
    }

    // loadPlanes does not compute the ranges, so a plane project gets them here; for a cube or six
    // faces this repeats the call above.
    fField->FindMinMaxForRangeArray();
    if (aExtendField) {
        // The wrapper takes over the inner field, so its x range and count are read before the
        // move. fInputs is not touched and keeps the region without the extension.
        auto wrap = [](IQVFieldPtr inner) {
            const double x1 = inner->getXStart(), x2 = inner->getXEnd();
            const int xn = inner->getXCount();
            auto e = std::make_unique<TQVFieldExtended>(std::move(inner));
            e->setXSettings(x1, x2, xn);
            e->setXExtensionFac(9);
            return e;
        };
        // Copied before fField is moved from. Each copy gets its own wrapper, so later changes to
        // the displacement field do not reach the shown one.
        IQVFieldPtr copy = fField->copy();
        IQVFieldPtr own = std::move(fField);
        fDefField = wrap(std::move(copy));
        fField = wrap(std::move(own));
    } else {
        fDefField = fField->copy();
    }

    if (aUseCalo) {
        const int fzn = fDefField->getZCount();
        TShapeParam calotte(0);
        calotte.setShapeType(TShapeType::st_sphere);
        calotte.setRValue(200);
        calotte.createDiFromRforSphere();
        for (int x = 1; x <= fDefField->getXCount(); ++x)
            for (int y = 1; y <= fDefField->getYCount(); ++y) {
                // Coordinates are asked for with indices from 0, while setValue counts from 1. A
                // shape value of 1.2 gives d = 1.8; one of 3.5 gives -0.5, which the next line
                // raises to 0.
                double d =
                    3 - calotte.getShapeAtXY(fDefField->getXValue(x - 1), fDefField->getYValue(y - 1), true);
                d = std::max(d, 0.0);
                // The depth fades linearly from the top index to the last one and is the same in
                // every step. With 5 layers and d = 2, z = 1 gets 2, z = 3 gets 1 and z = 5 gets
                // 0.
                for (int z = 1; z <= fzn; ++z)
                    for (int s = 0; s <= fDefField->getCalculatedAniLength(); ++s)
                        // One layer in z: the whole calotte depth at the top.
                        fDefField->setValue(x, y, z, s, 16, fzn > 1 ? (fzn - z) * d / (fzn - 1) : d);
            }
    }

    // One entry for each animation step, null where the step has no topography of its own. The
    // pointers are borrowed from fAniList, which outlives this call.
    std::vector<ITopography*> topographies;
    for (int i = 0; i < fAniList->getAniListSize(); ++i) {
        const TAniListItem* item = fAniList->getAniItem(i);
        topographies.push_back(item && item->useDifferentTopography ? item->topo.get() : nullptr);
    }
    // The first step decides whether topographies are applied at all. They write component 16 as
    // the calotte does, and coming later they replace its values where both write.
    if (!topographies.empty() && topographies.front())
        applyTopography(*fDefField, topographies);
    return true;
}

// Loads the planes as separate flat fields and then copies them into one field, each onto the face
// where its fixed index is 1. The steps run from 0 to aSteps inclusive.
bool TTestNew3DLogic::loadPlanes(const std::string& aName, int aZn, int aSteps)
{
    const auto errorProc = [this](int n, const std::string& text) { report(n, text); };
    TFieldDescription d;
    if (!readFieldDescription(aName, kFieldDescriptionSection, kFieldAnimationSection, "", d, errorProc))
        return false;
    // The z count comes from the caller, not from the description. With 20 x 10 x 5 points the
    // planes become xz 20 x 1 x 5, xy 20 x 10 x 1 and yz 1 x 10 x 5.
    TRegionInputs r = d.region;
    r.zn = aZn;
    TRegionInputs xz = r, yz = r, xy = r;
    xz.yn = 1;
    xz.y2 = xz.y1;
    yz.xn = 1;
    yz.x2 = yz.x1;
    xy.zn = 1;
    xy.z1 = 0;
    xy.z2 = 0;
    const std::string rdat = changeFileExt(aName, ".rdat");
    // The third side is recognised by its value file alone. The other two planes are part of every
    // plane project, even when their files are absent.
    f3Sides = exists(rdat + "yz");
    // The order is fixed: further down loaded[0] is read as xz, loaded[1] as xy and loaded[2] as
    // yz.
    std::vector<PlaneSpec> planes{{"xz", xz}, {"xy", xy}};
    if (f3Sides)
        planes.push_back({"yz", yz});
    // Every count is checked before anything is sized.
    for (const PlaneSpec& p : planes)
        if (!fieldValueCount(kStoredFieldComponents, p.region.xn, p.region.yn, p.region.zn, aSteps)) {
            report(kMsgNotEnoughMemory, aName);
            return false;
        }
    std::vector<std::unique_ptr<TQVFieldWithFileAcces>> loaded;
    for (const PlaneSpec& p : planes) {
        auto plane = std::make_unique<TQVFieldWithFileAcces>();
        plane->setFieldExtension(p.ext);
        // An existing file is checked against the description before the plane is sized, and any
        // mismatch ends the load. Only an absent file is tolerated.
        const bool hasFile = exists(rdat + p.ext);
        if (hasFile &&
            !checkValueFileForDescription(aName, p.ext, p.region, aSteps, kStoredFieldComponents, errorProc))
            return false;
        TFieldDescription pd{p.region, aSteps, false};
        if (!plane->applyFieldDescription(pd, errorProc))
            return false;
        if (hasFile) {
            if (!plane->loadFieldFromFile(aName, true, errorProc))
                return false;
        } else {
            // A missing plane stays at zero; the report names it.
            report(kMsgDataFileNotFound, rdat + p.ext);
        }
        loaded.push_back(std::move(plane));
    }

    fInputs = r;
    fInputs.zn = loaded[0]->getZCount();
    std::unique_ptr<TQVField> field = TQVFieldFactory::createField(f3Sides ? 2 : 1, false);
    field->init(fInputs);
    // Any result other than 0 means the merged field could not be set up, and it is reported as
    // lack of memory.
    if (field->initField(aSteps) != 0) {
        report(kMsgNotEnoughMemory, aName);
        return false;
    }
    const TQVField& pxz = *loaded[0];
    const TQVField& pxy = *loaded[1];
    // Planes share edges, and the later write wins: xz replaces xy along y = 1, z = 1, and yz,
    // when present, replaces both along x = 1.
    for (int s = 0; s <= aSteps; ++s)
        for (int c = 1; c <= kStoredFieldComponents; ++c) {
            for (int x = 1; x <= fInputs.xn; ++x)
                for (int y = 1; y <= fInputs.yn; ++y)
                    field->setValue(x, y, 1, s, c, pxy.getStoredValueFromRangeArray(x, y, 1, s, c));
            for (int x = 1; x <= fInputs.xn; ++x)
                for (int z = 1; z <= fInputs.zn; ++z)
                    field->setValue(x, 1, z, s, c, pxz.getStoredValueFromRangeArray(x, 1, z, s, c));
            if (f3Sides) {
                const TQVField& pyz = *loaded[2];
                for (int y = 1; y <= fInputs.yn; ++y)
                    for (int z = 1; z <= fInputs.zn; ++z)
                        field->setValue(1, y, z, s, c, pyz.getStoredValueFromRangeArray(1, y, z, s, c));
            }
        }
    fField = std::move(field);
    // The XY plane's step 0, which setFieldAndShape writes into a field.
    fSampleXY = {fInputs.xn, fInputs.yn, {}};
    // The factors are widened before multiplying, so that a large grid does not overflow int.
    fSampleXY.values.reserve(std::size_t(fInputs.xn) * std::size_t(fInputs.yn) * kStoredFieldComponents);
    for (int x = 1; x <= fInputs.xn; ++x)
        for (int y = 1; y <= fInputs.yn; ++y)
            for (int c = 1; c <= kStoredFieldComponents; ++c)
                fSampleXY.values.push_back(pxy.getStoredValueFromRangeArray(x, y, 1, 0, c));
    return true;
}

bool TTestNew3DLogic::addSecondField(const std::string& aName)
{
    fReport = {};
    const auto errorProc = [this](int n, const std::string& text) { report(n, text); };
    if (!fField) {
        report(kMsgDifferentFieldBoundaries, aName);
        return false;
    }
    TFieldDescription d;
    if (!readFieldDescription(aName, kFieldDescriptionSection, kFieldAnimationSection, "", d, errorProc))
        return false;
    // Source steps 0 to 3 land on 7 to 10, so the shown field must reach step 10; a length of 9 is
    // refused.
    constexpr int kSecondSteps = 3, kFirstTarget = 7, kComponent = 10;
    TRegionInputs xz = d.region;
    // The z count is taken from the shown field, so there is nothing to compare it with here; the
    // value file is checked against it further down.
    xz.zn = fField->getZCount();
    xz.yn = 1;
    xz.y2 = xz.y1;
    // Its XZ plane goes point for point into steps 7 ... 10 of the shown field.
    if (xz.xn != fField->getXCount() || fField->getCalculatedAniLength() < kFirstTarget + kSecondSteps ||
        fField->getValueCount() < kComponent) {
        report(kMsgDifferentFieldBoundaries, aName);
        return false;
    }
    const std::string rdat = changeFileExt(aName, ".rdat") + "xz";
    if (!exists(rdat)) {
        report(kMsgDataFileNotFound, rdat);
        return false;
    }
    if (!fieldValueCount(kStoredFieldComponents, xz.xn, xz.yn, xz.zn, kSecondSteps)) {
        report(kMsgNotEnoughMemory, aName);
        return false;
    }
    if (!checkValueFileForDescription(aName, "xz", xz, kSecondSteps, kStoredFieldComponents, errorProc))
        return false;
    TQVFieldWithFileAcces plane;
    plane.setFieldExtension("xz");
    if (!plane.applyFieldDescription(TFieldDescription{xz, kSecondSteps, false}, errorProc) ||
        !plane.loadFieldFromFile(aName, true, errorProc))
        return false;
    // Only component 10 at y index 1 changes, and fDefField stays as it is. The ranges are
    // computed again afterwards because they were found with the old values.
    for (int s = 0; s <= kSecondSteps; ++s)
        for (int x = 1; x <= fField->getXCount(); ++x)
            for (int z = 1; z <= fField->getZCount(); ++z)
                fField->setValue(x, 1, z, kFirstTarget + s, kComponent,
                                 plane.getStoredValueFromRangeArray(x, 1, z, s, kComponent));
    fField->FindMinMaxForRangeArray();
    return true;
}

void TTestNew3DLogic::setFieldAndShape(IQVFieldPtr aField, const TShapeParam&)
{
    // A null field is accepted: both members become null and nothing is written.
    fField = std::move(aField);
    fDefField = fField ? fField->copy() : nullptr;
    if (!fField)
        return;
    // Only where both have the point: a cube project has no XY plane.
    const int xn = std::min(fSampleXY.xn, fField->getXCount());
    const int yn = std::min(fSampleXY.yn, fField->getYCount());
    const int cn = std::min(kStoredFieldComponents, fField->getValueCount());
    // The offset uses the sample's own yn, not the clipped one, because that is how loadPlanes
    // laid the values out. With a sample yn of 10, the point x = 2, y = 3 starts after 12 blocks
    // of kStoredFieldComponents values.
    for (int x = 1; x <= xn; ++x)
        for (int y = 1; y <= yn; ++y)
            for (int c = 1; c <= cn; ++c)
                fField->setValue(
                    x, y, 1, 0, c,
                    fSampleXY.values[(std::size_t(x - 1) * std::size_t(fSampleXY.yn) + std::size_t(y - 1)) *
                                         kStoredFieldComponents +
                                     std::size_t(c - 1)]);
    fField->FindMinMaxForRangeArray();
}

void TTestNew3DLogic::emptyfields()
{
    if (fField)
        fField->emptyField();
    if (fDefField)
        fDefField->emptyField();
}

void applyTopography(IQVField& aDefField, const std::vector<ITopography*>& aTopographyOfStep)
{
    // Limited by both the field and the list. An empty list gives -1, so the loop does not run.
    const int steps =
        std::min<int>(aDefField.getCalculatedAniLength(), static_cast<int>(aTopographyOfStep.size()) - 1);
    for (int i = 0; i <= steps; ++i) {
        // The list is read backwards: with three entries and a field of at least two steps, step 0
        // takes entry 2 and step 2 takes entry 0.
        ITopography* topo = aTopographyOfStep[static_cast<std::size_t>(steps - i)];
        if (!topo)
            continue;
        for (int x = 1; x <= aDefField.getXCount(); ++x)
            for (int y = 1; y <= aDefField.getYCount(); ++y) {
                const double h =
                    topo->getValueAtXY(aDefField.getXValue(x - 1), aDefField.getYValue(y - 1), false);
                aDefField.setValue(x, y, 1, i, 16, -h);
                // Below the top only the points of y index 1 are filled, so the other rows are
                // finished here.
                if (y != 1)
                    continue;
                for (int z = 2; z <= aDefField.getZCount(); ++z) {
                    const double depth = aDefField.getZValue(z - 1);
                    // With h = 3, a depth of 0.25 gives -(0.5 * 3 / 0.75) = -2; from depth 0.75 on
                    // the value is 0.
                    aDefField.setValue(x, 1, z, i, 16, depth < 0.75 ? -((0.75 - depth) * h / 0.75) : 0.0);
                }
            }
    }
}

TLoadReport openProjectInView(const std::string& aName, TTestNew3DLogic& aLogic, INew3DView& aView,
                              IWarningPresenter& aWarningPresenter)
{
    aView.resetMaterial();
    TMaterialParam material(kViewMaterialLayers);
    // Kept apart from the loader's report, which loadProject clears when it starts.
    std::vector<TLoadMessage> materialMessages;
    if (exists(aName)) {
        // Lives only inside this block. It has to end before loadProject subscribes its own
        // handler, or messages from the field load would be collected twice.
        ScopedSubscription errors(messageBus().subscribe<TErrorNumberMsg>([&](TErrorNumberMsg& m) {
            materialMessages.push_back({m.fNumber, m.fAddText});
        }));
        try {
            if (IOrvikIniFilePtr ini = createStandardIniFile(aName)) {
                // Projects mark their used layers ("layer<i>_s"), as the
                // material page reads them; a "layers" count is taken when
                // written.
                ini->setActiveSection("material");
                const bool countFlags = !ini->valueExists("layers");
                material.loadFromIni(*ini, "material", "", countFlags, [&](int n, const std::string& text) {
                    materialMessages.push_back({n, text});
                });
            }
        } catch (const std::exception& e) {
            // A material that cannot be read does not stop the project: the field is still loaded,
            // and the view gets whatever values the material object holds.
            materialMessages.push_back({kMsgCantReadFile, aName + ": " + e.what()});
        }
    }
    // The returned flag is not needed, since the report copied next carries the same result.
    aLogic.loadProject(aName, false, false, aWarningPresenter);
    TLoadReport result = aLogic.lastLoadReport();
    result.messages.insert(result.messages.begin(), materialMessages.begin(), materialMessages.end());
    if (!result.ok)
        return result;
    // Layers are numbered 1 to n from the top and the substrate follows as n + 1, so two used
    // layers put it at index 3.
    const int n = material.getUsedLayers();
    aView.setSubstrateValues(material.getPureEmodValueInGigaPascal(n + 1, 0), material.getNyValue(n + 1),
                             material.getYieldStrengthValueInGigaPascal(n + 1));
    for (int i = 1; i <= n; ++i)
        aView.addLayerValues(material.getPureEmodValueInGigaPascal(i, 0), material.getNyValue(i),
                             material.getHeightValueForView(i),
                             material.getYieldStrengthValueInGigaPascal(i));
    // The view gets plain pointers to fields that aLogic owns. The next load, or the end of
    // aLogic, destroys them, so the view must be given new ones or stop using them by then.
    aView.setFields(aLogic.getField(), aLogic.getDeformationField(), nullptr, nullptr, aLogic.is3Sided(),
                    aLogic.isCube(), aLogic.is6Sided());
    if (aLogic.getAnimationData() && aLogic.getAnimationData()->getAniListSize() > 1)
        aView.setAniData(aLogic.getAnimationData());
    return result;
}

} // namespace lamivex
