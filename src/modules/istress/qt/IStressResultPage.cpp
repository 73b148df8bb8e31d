/*
 * Shows two result fields side by side and writes them as pictures. The selectors are filled from
 * the "orig" field alone, and plotState() turns their values into the drawing state that both the
 * screen and the export use. A change of fields refills values and planes, then planeChanged()
 * resets the position and draws once. Signal blockers hold back the handlers during refilling, so
 * a half-filled selector never triggers a drawing.
 */
#include "modules/istress/qt/IStressResultPage.h"

#include "core/params/PublicValues.h"
#include "modules/istress/IStressModule.h"
#include "views/common/qt/PictureFiles.h"
#include "views/fieldplot/qt/DeformedBodyPainter.h"
#include "views/fieldplot/qt/FieldPlotPainter.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace lamivex {

namespace {

// Side 0 is "orig" and other values give "new". The result is null while the module holds no such
// field, so callers test it before use.
const IQVField* sideField(const TIStressModule& aModule, int aSide)
{
    const TIStressFieldPair& p = aModule.fields();
    return aSide == 0 ? p.orig.get() : p.fresh.get();
}

int planeCount(const IQVField& f, TPlaneKind aPlane)
{
    switch (aPlane) {
    case TPlaneKind::xy:
        return f.getXYPlaneCount();
    case TPlaneKind::xz:
        return f.getXZPlaneCount();
    case TPlaneKind::yz:
        return f.getYZPlaneCount();
    }
    return 0;
}

} // namespace

IStressResultPage::IStressResultPage(TIStressModule& aModule, QWidget* aParent)
    : QWidget(aParent), fModule(aModule)
{
    setObjectName("IStressResult");
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel("value:"));
    fValue = new QComboBox;
    fValue->setMinimumWidth(220);
    top->addWidget(fValue);
    top->addSpacing(12);
    top->addWidget(new QLabel("plane:"));
    fPlane = new QComboBox;
    top->addWidget(fPlane);
    top->addWidget(new QLabel("position:"));
    fPosition = new QSpinBox;
    fPosition->setMinimum(1);
    top->addWidget(fPosition);
    top->addStretch(1);

    auto* plots = new QHBoxLayout;
    for (int side = 0; side < 2; ++side) {
        auto* box = new QGroupBox(side == 0 ? "orig" : "new");
        auto* l = new QVBoxLayout(box);
        auto* p = new QLabel;
        p->setMinimumSize(320, 260);
        p->setAlignment(Qt::AlignCenter);
        // With the size hint ignored, a new pixmap cannot change the layout. Otherwise drawing on
        // a resize could enlarge the label and cause the next resize.
        p->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        l->addWidget(p);
        p->installEventFilter(this);
        fPlots[static_cast<std::size_t>(side)] = p;
        plots->addWidget(box, 1);
    }

    auto* panel = new QGroupBox("intrinsic stresses");
    auto* pl = new QVBoxLayout(panel);
    auto* buttons = new QHBoxLayout;
    fBoundaries = new QPushButton("boundaries");
    fRegion = new QPushButton("region");
    fStart = new QPushButton("start optimisation");
    // The optimisation is not part of this edition.
    for (QPushButton* b : {fBoundaries, fRegion, fStart}) {
        b->setEnabled(false);
        buttons->addWidget(b);
    }
    buttons->addStretch(1);
    pl->addLayout(buttons);
    auto* grid = new QGridLayout;
    // Three labels to a row: index 7 lands in row 2, column 1. The count must not exceed the 15
    // places of fLabels.
    for (int i = 0; i < kIStressResultCount; ++i) {
        auto* l = new QLabel;
        l->setMinimumWidth(190);
        l->hide();
        grid->addWidget(l, i / 3, i % 3);
        fLabels[static_cast<std::size_t>(i)] = l;
    }
    pl->addLayout(grid);

    auto* main = new QVBoxLayout(this);
    main->addLayout(top);
    main->addLayout(plots, 1);
    main->addWidget(panel);

    connect(fValue, &QComboBox::currentIndexChanged, this, [this] { redrawGraphs(); });
    connect(fPlane, &QComboBox::currentIndexChanged, this, [this] { planeChanged(); });
    connect(fPosition, &QSpinBox::valueChanged, this, [this] { redrawGraphs(); });
    // The first filling comes after the connections and ends in one drawing, which shows "no
    // field" where the module has none yet.
    fieldsChanged();
    labelsChanged();
}

void IStressResultPage::labelsChanged()
{
    for (int i = 0; i < kIStressResultCount; ++i) {
        const TIStressResultLabel& r = fModule.results().label(i);
        QLabel* l = fLabels[static_cast<std::size_t>(i)];
        l->setText(QString::fromStdString(r.text));
        l->setVisible(r.visible);
    }
}

// Offers the planes that choosePlane() enables for "orig" and selects its choice. Without a field
// the selector stays empty with index -1, which planeChanged() and plotState() check for.
void IStressResultPage::fillPlanes()
{
    const IQVField* f = sideField(fModule, 0);
    // Restoring the indexes runs no handler; the plots are drawn once after.
    const QSignalBlocker block(fPlane);
    fPlane->clear();
    if (!f)
        return;
    const TPlaneChoice choice = choosePlane(*f);
    auto add = [&](bool aEnabled, const char* aName, TPlaneKind aKind) {
        if (aEnabled)
            fPlane->addItem(aName, static_cast<int>(aKind));
    };
    add(choice.xzEnabled, "xz", TPlaneKind::xz);
    add(choice.xyEnabled, "xy", TPlaneKind::xy);
    add(choice.yzEnabled, "yz", TPlaneKind::yz);
    // The items carry the plane kind as data, since their positions shift when a plane is not
    // offered. If the chosen plane is missing, the first one is taken.
    const int idx = fPlane->findData(static_cast<int>(choice.selected));
    fPlane->setCurrentIndex(idx < 0 ? 0 : idx);
}

void IStressResultPage::fieldsChanged()
{
    const IQVField* f = sideField(fModule, 0);
    {
        const QSignalBlocker block(fValue);
        // The choice is kept by position, not by name, and has to be read before clear() loses it.
        // With nothing kept, 12 names select index 9, 6 names select index 5, and no names give
        // -1.
        const int keep = fValue->currentIndex();
        fValue->clear();
        if (f)
            for (const std::string& n : f->getComponentNames())
                fValue->addItem(QString::fromStdString(n));
        // The von Mises stress unless another value was chosen.
        fValue->setCurrentIndex(keep >= 0 && keep < fValue->count() ? keep
                                                                    : std::min(9, fValue->count() - 1));
    }
    fillPlanes();
    planeChanged();
}

void IStressResultPage::planeChanged()
{
    const IQVField* f = sideField(fModule, 0);
    {
        // Without the blocker, the new maximum and the new value could each start a drawing before
        // the one at the end.
        const QSignalBlocker block(fPosition);
        const int n = f && fPlane->currentIndex() >= 0
                          ? planeCount(*f, static_cast<TPlaneKind>(fPlane->currentData().toInt()))
                          : 1;
        // Positions count from 1, so the maximum is at least 1 even without planes. Seven planes
        // start at 7 / 2 + 1 = 4, eight at 5.
        fPosition->setMaximum(std::max(1, n));
        // The frame selector starts at the plane through the contact centre.
        fPosition->setValue(std::max(1, n / 2 + 1));
    }
    redrawGraphs();
}

TFieldPlotState IStressResultPage::plotState(int aSide) const
{
    TFieldPlotState s;
    s.field = sideField(fModule, aSide);
    if (fPlane->currentIndex() >= 0)
        s.plane = static_cast<TPlaneKind>(fPlane->currentData().toInt());
    // The selector counts planes from 1 and the state from 0, while components go the other way:
    // the first entry, index 0, is component 1. No selected value gives component 0.
    s.planePosition = fPosition->value() - 1;
    s.component = fValue->currentIndex() + 1;
    s.globalScaling = true;
    s.projectIniFileName = fModule.projectFile();
    // Both plots take the colour scale of the field with the larger maximum.
    s.externalColorField = sideField(fModule, fModule.colourScaleSource());
    s.useExternalColorField = true;
    return s;
}

QImage IStressResultPage::picture(int aSide) const
{
    const QLabel* p = plot(aSide);
    // The minimum size gives a usable picture even when the label has not been laid out or is
    // squeezed smaller.
    return renderFieldPlot(plotState(aSide), p->size().expandedTo(QSize(320, 260)));
}

bool IStressResultPage::exportResults(const std::string& aOutputDir, const std::string& aBeforeName,
                                      const std::string& aAfterName) const
{
    // Both fields are needed before either file is written, so a missing one leaves no half pair.
    // This case returns false without a message.
    if (!sideField(fModule, 0) || !sideField(fModule, 1))
        return false;
    const bool before = saveBitmapToImageFile(nullptr, aOutputDir + aBeforeName, picture(0), 96, nullptr);
    // The second picture is written before the first result is looked at, so a failure of "orig"
    // does not hold back "new".
    return saveBitmapToImageFile(nullptr, aOutputDir + aAfterName, deformedPicture(1), 96, nullptr) && before;
}

namespace {

// The deformed body of a field shown on its own: no animation, no scratch
// surface, displacements as the field holds them.
class TStillBodyCaller : public IDeformBuilderCaller {
public:
    bool isAniMode() override { return false; }
    bool showAdditionalFields() override { return false; }
    bool isTembrikScratch() override { return false; }
    double getSurfaceValue(double, double, int) override { return 0; }
    double getanimationScaleXFactor() override { return 1; }
    double getanimationScaleYFactor() override { return 1; }
    double getanimationScaleZFactor() override { return 1; }
    const TMaterialParam* getMaterialParams() override { return getPublicMaterialParam(); }
};

} // namespace

// Draws in two passes: the body is rendered as an image first, then placed in the field plot,
// which adds the frame around it. The maximum is marked as a point without a cross.
QImage IStressResultPage::deformedPicture(int aSide) const
{
    const QSize size = plot(aSide)->size().expandedTo(QSize(320, 260));
    TFieldPlotState s = plotState(aSide);
    s.showMax.active = true;
    s.showMax.cross = false;
    s.showMax.point = true;
    // Black, as the field plot marks it, so that it shows on the red maximum.
    s.showMax.color = 0x000000;
    TStillBodyCaller caller;
    TDeformedBody body(caller);
    TDeformedPlotRequest rq;
    rq.body.field = s.field;
    rq.body.plane = s.plane;
    rq.body.planePosition = s.planePosition;
    rq.body.component = s.component;
    rq.body.step = s.step;
    rq.state = s;
    // The body gets the size of the plot area inside the frame, not of the whole picture, because
    // it is laid into that area afterwards.
    const TDeformedPlotResult r = renderDeformedPlot(body, rq, fieldPlotGeometry(size).plot.size());
    if (!r.drawable)
        return renderFieldPlot(s, size);
    // The axes have to be taken over before the final drawing so that the scales belong to the
    // deformed body. The fallback above keeps the axes of the flat plot.
    takeDeformedAxes(s, r);
    return renderFieldPlot(s, size, &r.image);
}

void IStressResultPage::redrawGraphs()
{
    for (int side = 0; side < 2; ++side) {
        QLabel* p = plot(side);
        if (!sideField(fModule, side)) {
            p->setText("no field");
            continue;
        }
        // A label holds either text or a pixmap, so setting one replaces the other and no "no
        // field" note stays behind.
        p->setPixmap(QPixmap::fromImage(picture(side)));
    }
}

bool IStressResultPage::eventFilter(QObject* aWatched, QEvent* aEvent)
{
    // A resize of one plot redraws both. The event is passed on afterwards, so the label still
    // handles it itself.
    if (aEvent->type() == QEvent::Resize && (aWatched == fPlots[0] || aWatched == fPlots[1]))
        redrawGraphs();
    return QWidget::eventFilter(aWatched, aEvent);
}

} // namespace lamivex
