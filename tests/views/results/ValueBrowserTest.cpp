#include "views/results/ValueBrowser.h"

#include "core/base/LamivexTypes.h"
#include "data/fields/QVField.h"
#include "persistence/ini/OrvikIniDiskFile.h"

#include <gtest/gtest.h>

#include <memory>

using namespace lamivex;

namespace {

std::unique_ptr<TQVField> gridOf(int nx, int ny, int nz)
{
    auto f = std::make_unique<TQVField>();
    f->init(makeRegionInputs(0, 1, 0, 1, 0, 1, nx, ny, nz));
    f->initField(0);
    return f;
}

} // namespace

TEST(ValueBrowser, PlaneFollowsWhatTheFieldOffers)
{
    struct Case {
        int nx, ny, nz;
        TFieldPlane current, expected;
    };
    for (const Case& c :
         {Case{3, 3, 3, TFieldPlane::yz, TFieldPlane::xy}, Case{5, 1, 4, TFieldPlane::xy, TFieldPlane::xz},
          Case{1, 1, 5, TFieldPlane::xy, TFieldPlane::yz}, Case{1, 1, 1, TFieldPlane::xz, TFieldPlane::xz},
          // A line along x is read in the xy plane, one along y in the yz plane.
          Case{6, 1, 1, TFieldPlane::yz, TFieldPlane::xy}, Case{1, 4, 1, TFieldPlane::xy, TFieldPlane::yz}}) {
        const auto f = gridOf(c.nx, c.ny, c.nz);
        EXPECT_EQ(chooseValueBrowserPlane(*f, c.current), c.expected) << c.nx << c.ny << c.nz;
    }
}

TEST(ValueBrowser, SectionRoundTripsAndClampsIndexes)
{
    const auto f = gridOf(5, 1, 4);
    TOrvikIniDiskFile ini;
    TValueBrowserChoice c;
    c.plane = TFieldPlane::xz;
    c.valueIndex = 3;
    c.depthIndex = 0;
    saveValueBrowserSection(ini, c);
    TValueBrowserChoice back = loadValueBrowserSection(ini, *f, 30);
    EXPECT_EQ(back.plane, TFieldPlane::xz);
    EXPECT_EQ(back.valueIndex, 3);

    ini.setActiveSection("value browser");
    ini.writeIntegerValue("value_index", 999);
    ini.writeIntegerValue("depth_index", -4);
    back = loadValueBrowserSection(ini, *f, 30);
    EXPECT_EQ(back.valueIndex, 29);
    EXPECT_EQ(back.depthIndex, 0);

    ini.writeBooleanValue("xz", false);
    back = loadValueBrowserSection(ini, *f, 30);
    EXPECT_FALSE(back.anyPlane);
}
