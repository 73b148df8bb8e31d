// The field plot page's user zoom ("zoom options": a sub-range of grid
// indexes per axis) and the depth-zoom rectangle picked with the mouse on
// an overlay over the plot.

#include "persistence/CalculationSetting.h"
#include "views/common/qt/ComboBoxItems.h"
#include "views/fieldplot/UserZoom.h"
#include "views/fieldplot/qt/CrossSectionPanel.h"
#include "views/fieldplot/qt/FoldingPanel.h"
#include "views/fieldplot/qt/GraphComplete.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace lamivex {

namespace {

// The transparent overlay over the plot: it takes the mouse while the
// depth zoom is on and follows the plot's size.
class ZoomOverlay : public QWidget {
public:
    // The plot is the parent and so deletes the overlay. The size is set once here because the
    // event filter reports only later resizes.
    ZoomOverlay(QWidget& aPlot, std::function<void(QMouseEvent*)> aMouse,
                std::function<void(QPainter&)> aPaint)
        : QWidget(&aPlot), fMouse(std::move(aMouse)), fPaint(std::move(aPaint))
    {
        setAttribute(Qt::WA_TranslucentBackground);
        setGeometry(aPlot.rect());
        aPlot.installEventFilter(this);
        hide();
    }

protected:
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override
    {
        if (aWatched == parent() && aEvent->type() == QEvent::Resize)
            setGeometry(parentWidget()->rect());
        // The overlay only watches; false lets the plot handle its own resize as well.
        return false;
    }
    void mousePressEvent(QMouseEvent* e) override { fMouse(e); }
    // Mouse tracking is off by default, so moves arrive only while a button is held down.
    void mouseMoveEvent(QMouseEvent* e) override { fMouse(e); }
    void mouseReleaseEvent(QMouseEvent* e) override { fMouse(e); }
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        fPaint(p);
    }

private:
    std::function<void(QMouseEvent*)> fMouse;
    std::function<void(QPainter&)> fPaint;
};

// The order is shared with the lists given to TUserZoomLogic and the indexes in zoomIn: start
// before end, x before y before z. Changing it in one place would mislabel the boxes.
const char* const kZoomCaptions[6] = {"x start:", "x end:", "y start:", "y end:", "z start:", "z end:"};

} // namespace

void GraphComplete::buildZoomBox(QWidget& aContent, QLayout& aColumn)
{
    fZoomBox = new FoldingPanel("zoom options", &aContent);
    fZoomBox->setObjectName("zoomGroupBox");
    auto* column = new QVBoxLayout(fZoomBox);
    column->setContentsMargins(6, 16, 6, 4);
    column->setSpacing(2);
    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(2);
    std::array<IStringItemList*, 6> lists{};
    for (int i = 0; i < 6; ++i) {
        const auto k = static_cast<std::size_t>(i);
        fZoomBoxes[k] = new QComboBox(fZoomBox);
        // The width follows the minimum length of 8 characters and not the longest entry, so long
        // entries do not widen the column.
        fZoomBoxes[k]->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        fZoomBoxes[k]->setMinimumContentsLength(8);
        fZoomItems[k] = std::make_unique<TComboBoxItems>(fZoomBoxes[k]);
        // A plain pointer; fZoomItems owns the adapter and has to keep it as long as fUserZoom
        // works with the lists.
        lists[k] = fZoomItems[k].get();
        grid->addWidget(new QLabel(kZoomCaptions[i], fZoomBox), i, 0);
        grid->addWidget(fZoomBoxes[k], i, 1);
    }
    column->addLayout(grid);
    auto* buttons = new QHBoxLayout;
    fTakeZoom = new QPushButton("zoom in", fZoomBox);
    fEndZoom = new QPushButton("zoom out", fZoomBox);
    buttons->addWidget(fTakeZoom);
    buttons->addWidget(fEndZoom);
    column->addLayout(buttons);
    connect(fTakeZoom, &QPushButton::clicked, this, [this] { takeZoomButtonClick(); });
    connect(fEndZoom, &QPushButton::clicked, this, [this] { endUserZoomButtonClick(); });
    aColumn.addWidget(fZoomBox);
    // Created last, when the six lists exist. Until then fUserZoom is null, which initUserZoom and
    // userZoomMode allow for.
    fUserZoom = std::make_unique<TUserZoomLogic>(lists);
    fDepthZoom = std::make_unique<TDepthZoomRect>();
}

void GraphComplete::buildZoomOverlay()
{
    fZoomCaption = new QLabel(fLeftSide);
    fZoomCaption->hide();
    // The cast is unchecked, so fLeftSide must already have a QVBoxLayout when this runs; the
    // caption goes to its top.
    static_cast<QVBoxLayout*>(fLeftSide->layout())->insertWidget(0, fZoomCaption);
    fZoomOverlay = new ZoomOverlay(
        *fPlot, [this](QMouseEvent* e) { zoomOverlayMouse(e); },
        [this](QPainter& p) { paintZoomOverlay(p); });
}

void GraphComplete::initUserZoom()
{
    // A new field ends the zoom and refills the choices from it.
    if (fUserZoom)
        fUserZoom->initUserZoom(fLogic.getStressField());
}

bool GraphComplete::userZoomMode() const
{
    return fUserZoom && fUserZoom->isZoomed();
}

void GraphComplete::takeZoomButtonClick()
{
    const TFieldPlotState s = fLogic.plotState();
    // Read before the zoom is taken, so that the siblings receive the indexes as they were
    // selected at the click.
    const TZoomIndexes z = fUserZoom->selectedIndexes();
    // A zoom that is not taken leaves the page's field and the sibling plots as they were.
    if (!fUserZoom->takeZoom(s.plane))
        return;
    // While zoomed the sub-range field is the page's field.
    fLogic.setStressField(fUserZoom->currentField());
    fillConfig();
    // Sibling plots of a multi-plot animation zoom alike.
    fLogic.userZoomTaken(z.xStart, z.xEnd, z.yStart, z.yEnd, z.zStart, z.zEnd);
}

void GraphComplete::endUserZoomButtonClick()
{
    // A second click, or one without a zoom, changes nothing and sends no notice to the siblings.
    if (!fUserZoom->isZoomed())
        return;
    // Has to come before currentField, which is then asked for the field the page returns to.
    fUserZoom->zoomOut();
    fLogic.setStressField(fUserZoom->currentField());
    fillConfig();
    fLogic.userZoomEnded();
}

void GraphComplete::zoomIn(int aXStart, int aXEnd, int aYStart, int aYEnd, int aZStart, int aZEnd)
{
    fUserZoom->selectIndexes({aXStart, aXEnd, aYStart, aYEnd, aZStart, aZEnd});
    // Goes through the button so that code and user take the same path in takeZoomButtonClick. Qt
    // ignores click() on a disabled button, in which case only the selection changes.
    fTakeZoom->click();
}

void GraphComplete::zoomOut()
{
    fEndZoom->click();
}

void GraphComplete::enableZoomMode(bool aEnabled)
{
    fDepthZoom->enableZoomMode(aEnabled);
    // Forgets the last drag, so that switching the mode on again does not show an old rectangle.
    fZoomDragging = false;
    fZoomOverlay->setVisible(aEnabled);
    fZoomCaption->setVisible(aEnabled);
    fZoomCaption->clear();
    if (aEnabled)
        fZoomOverlay->raise();
    fZoomOverlay->update();
}

bool GraphComplete::wasZoomed()
{
    return fDepthZoom && fDepthZoom->wasZoomed();
}

double GraphComplete::zoomStart() const
{
    // Valid only after buildZoomBox has created fDepthZoom; wasZoomed can also be asked earlier.
    return fDepthZoom->getZoomStart();
}

double GraphComplete::zoomEnd() const
{
    return fDepthZoom->getZoomEnd();
}

std::unique_ptr<TCalculationSetting> GraphComplete::getZoomedRegion()
{
    IQVField* field = fLogic.getStressField();
    // The region is worked out on the page's current field, which is the sub-range field during a
    // user zoom. Without a field the result is null.
    return field ? fDepthZoom->getZoomedRegion(*field) : nullptr;
}

void GraphComplete::zoomOverlayMouse(QMouseEvent* e)
{
    const TFieldPlotState s = fLogic.plotState();
    if (!s.field || !fSections)
        return;
    const QRect image = fSections->imageRect();
    // Rows count from the top of the image, not of the overlay: a pointer at y 130 over an image
    // starting at 30 is row 100. The mapping below is rebuilt for each event, since the field and
    // the image size may have changed since the last one.
    const int row = e->position().toPoint().y() - image.top();
    TDepthMapping map;
    map.zStart = s.field->getZStart();
    map.zEnd = s.field->getZEnd();
    map.zCount = s.field->getZCount();
    map.imageHeight = image.height();
    map.indenterPartFactor = s.indenterPartFactor;
    // The deformed limits count only while the deformed picture is the one shown; otherwise the
    // mapping keeps its defaults.
    if (fDeformedShown && fSections->deformedView()) {
        const TDeformedSectionView& d = *fSections->deformedView();
        map.indenterDrawn = d.indenterDrawn;
        map.minDefY = d.minDefY;
        map.maxDefY = d.maxDefY;
    }
    if (row < 0)
        return;
    switch (e->type()) {
    case QEvent::MouseButtonPress:
        if (e->button() != Qt::LeftButton)
            return;
        fZoomCaption->setText(QString::fromStdString(fDepthZoom->mouseDown(map, row)));
        fZoomDragging = true;
        fZoomDragRow = row;
        break;
    case QEvent::MouseMove:
        // A move event reports no button of its own, so the held buttons are tested here, unlike
        // for press and release.
        if (!(e->buttons() & Qt::LeftButton))
            return;
        fZoomDragRow = row;
        break;
    case QEvent::MouseButtonRelease:
        if (e->button() != Qt::LeftButton)
            return;
        fZoomCaption->setText(QString::fromStdString(fDepthZoom->mouseUp(map, row)));
        // fZoomDragging stays set after the release, so the chosen rectangle remains visible until
        // enableZoomMode clears it.
        fZoomDragRow = row;
        break;
    // Qt hands a double click to mousePressEvent by default, but with its own event type, so it
    // ends here and starts no new drag.
    default:
        return;
    }
    fZoomOverlay->update();
}

void GraphComplete::paintZoomOverlay(QPainter& p) const
{
    if (!fZoomDragging || !fSections)
        return;
    const QRect image = fSections->imageRect();
    const TDepthZoomRect::TRect r = fDepthZoom->rectangleTo(image.width(), fZoomDragRow);
    p.setPen(Qt::red);
    p.setBrush(Qt::NoBrush);
    p.translate(image.topLeft());
    // An upward drag can give a top below the bottom, say 80 and 30; ordering them yields a proper
    // rectangle from 30 to 80.
    p.drawRect(QRect(QPoint(r.left, std::min(r.top, r.bottom)), QPoint(r.right, std::max(r.top, r.bottom))));
}

} // namespace lamivex
