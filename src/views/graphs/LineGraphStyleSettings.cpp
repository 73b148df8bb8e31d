/*
 * Loads, stores and distributes two styles, one for graph lines and one for highlighted points.
 * The editors are reached through optional callbacks: their values are pulled into the two style
 * fields before saving, applying or previewing, and loaded styles are pushed back through
 * showInEditors. Saving and applying send both styles on the message bus, while previewing touches
 * just the two preview drawers. Loading ends in a preview, so loaded styles reach the bus when
 * setStyle runs later.
 */
#include "views/graphs/LineGraphStyleSettings.h"

#include "core/base/MessageBus.h"
#include "views/graphs/LineDrawer.h"

namespace lamivex {

namespace {

// An out-of-range value is replaced by the default, not clamped: with aMax 50 and default 1, a
// stored 60 gives 1.
int readIndex(IOrvikIniFile& f, const std::string& aKey, int aDefault, int aMax)
{
    const int v = f.readIntegerValue(aKey, aDefault);
    return v < 0 || v > aMax ? aDefault : v;
}

} // namespace

TLineGraphStyle defaultGraphStyle()
{
    TLineGraphStyle s;
    s.lineWidth = 1;
    s.lineColorIndex = 0;
    s.pointWidth = 5;
    s.pointColorIndex = 1;
    s.pointKind = 4;
    s.pointStyle = 6;
    return s;
}

TLineGraphStyle readGraphStyle(IOrvikIniFile& f, const std::string& aSection)
{
    const TLineGraphStyle d = defaultGraphStyle();
    f.setActiveSection(aSection);
    TLineGraphStyle s;
    s.lineWidth = readIndex(f, "linewidth", d.lineWidth, 50);
    // The bound is the last index of the colour table, so a stored index can never point past its
    // end.
    s.lineColorIndex =
        readIndex(f, "linecolor", d.lineColorIndex, static_cast<int>(standardLineColors.size()) - 1);
    s.pointWidth = readIndex(f, "pointwidth", d.pointWidth, 50);
    s.pointColorIndex =
        readIndex(f, "pointcolor", d.pointColorIndex, static_cast<int>(standardLineColors.size()) - 1);
    s.pointKind = readIndex(f, "pointkind", d.pointKind, static_cast<int>(standardPointKinds.size()) - 1);
    s.pointStyle = readIndex(f, "pointstyle", d.pointStyle, static_cast<int>(standardPointStyles.size()) - 1);
    return s;
}

void writeGraphStyle(IOrvikIniFile& f, const std::string& aSection, const TLineGraphStyle& s)
{
    f.setActiveSection(aSection);
    f.deleteSection();
    // Selected again so that the writes do not depend on what the deletion leaves active.
    f.setActiveSection(aSection);
    f.writeIntegerValue("linewidth", s.lineWidth);
    f.writeIntegerValue("linecolor", s.lineColorIndex);
    f.writeIntegerValue("pointwidth", s.pointWidth);
    f.writeIntegerValue("pointcolor", s.pointColorIndex);
    f.writeIntegerValue("pointkind", s.pointKind);
    f.writeIntegerValue("pointstyle", s.pointStyle);
}

void TLineGraphStyleSettingsLogic::readStylesFromPages()
{
    // An unset callback leaves its style as it was, so defaults or loaded values survive without a
    // form.
    if (readLineEditor)
        fLineStyle = readLineEditor();
    if (readPointEditor)
        fPointStyle = readPointEditor();
}

void TLineGraphStyleSettingsLogic::save2ini(IOrvikIniFile& f)
{
    readStylesFromPages();
    writeGraphStyle(f, "linegraphstyle", fLineStyle);
    writeGraphStyle(f, "pointgraphstyle", fPointStyle);
    setStyle();
}

void TLineGraphStyleSettingsLogic::loadfromini(IOrvikIniFile& f)
{
    fLineStyle = readGraphStyle(f, "linegraphstyle");
    fPointStyle = readGraphStyle(f, "pointgraphstyle");
    // The editors must show the loaded styles before the preview, because previewStyles reads them
    // back into the fields; in the other order the old editor contents would replace the loaded
    // values.
    if (showInEditors)
        showInEditors(fLineStyle, fPointStyle);
    previewStyles();
}

void TLineGraphStyleSettingsLogic::assignPageControl(INativeTabSheet* aTab)
{
    if (onAssign)
        onAssign(aTab);
}

void TLineGraphStyleSettingsLogic::setStyle()
{
    TGraphLineStyleMsg line{fLineStyle};
    messageBus().send(line);
    TGraphPointStyleMsg point{fPointStyle};
    messageBus().send(point);
}

void TLineGraphStyleSettingsLogic::applyStyles()
{
    readStylesFromPages();
    setStyle();
}

void TLineGraphStyleSettingsLogic::previewStyles()
{
    readStylesFromPages();
    if (fLineDrawer)
        fLineDrawer->setStyle(fLineStyle);
    if (fPointDrawer)
        fPointDrawer->setStyle(fPointStyle);
}

void TLineGraphStyleSettingsLogic::setPreviewDrawers(ILineGraphDrawer* aLine, ILineGraphDrawer* aPoint,
                                                     std::uint32_t aSeed)
{
    fLineDrawer = aLine;
    fPointDrawer = aPoint;
    // The sample needs both drawers. A single one is still remembered, and previewStyles goes on
    // styling it.
    if (!fLineDrawer || !fPointDrawer)
        return;
    fLineDrawer->subscribeLineStyle();
    fPointDrawer->subscribePointStyle();
    std::mt19937 random(aSeed);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    fLineDrawer->lockGraphLine();
    fPointDrawer->lockGraphLine();
    for (int i = 1; i <= 11; ++i) {
        const double y = uniform(random);
        fLineDrawer->addXY(i, y);
        // The same y is used for both drawers, so the highlighted point lies on the line at x = 5.
        if (i == 5)
            fPointDrawer->addXY(i, y);
    }
    fLineDrawer->redrawLine();
    fPointDrawer->redrawLine();
    fLineDrawer->setStyle(fLineStyle);
    fPointDrawer->setStyle(fPointStyle);
}

} // namespace lamivex
