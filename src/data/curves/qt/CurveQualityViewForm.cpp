/*
 * Builds the page that compares a measured curve with its fits: a plot on the left, and the
 * controls, legend and error texts on the right. User actions go to the logic object, which in
 * turn drives this page through the methods below for drawing lines, showing texts and reading the
 * boxes. Plot and legend share one graph model, so a change made there reaches both. The
 * constructor has to create the widgets and graph lines before the logic, which receives the page
 * itself.
 */
#include "data/curves/qt/CurveQualityViewForm.h"

#include "data/curves/qt/CurveGraphLegend.h"
#include "data/curves/qt/CurveGraphView.h"
#include "persistence/ValueFormatting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

namespace lamivex {

namespace {

// Both arrays must keep the same length and order: the constructor counts over the first and takes
// the legend names from the second.
constexpr TCurveQualityLine kLines[] = {TCurveQualityLine::curve, TCurveQualityLine::loadingFit,
                                        TCurveQualityLine::unloadingFit, TCurveQualityLine::unloadingOPFit};
constexpr const char* kLineNames[] = {"curve", "loading part fit", "unloading part fit",
                                      "unloading part fit (O&P region)"};

QSpinBox* percentSpin(QWidget* parent, int value, int number)
{
    auto* s = new QSpinBox(parent);
    s->setRange(0, 100);
    s->setValue(value);
    s->setObjectName(QString("SpinEdit%1").arg(number));
    return s;
}

} // namespace

// The colours repeat after ten entries. The second modulo keeps negative indices in range: 12
// gives entry 2, and -1 gives (-1 + 10) % 10 = 9, where the plain remainder would lie before the
// array.
TQVColor TCurveQualityView::lineColor(int aIndex)
{
    static constexpr TQVColor kColors[] = {0x000000, 0x0000FF, 0xFF0000, 0x00A000, 0x0080FF,
                                           0xC000C0, 0x808000, 0x004080, 0x808080, 0x00C0C0};
    const int n = static_cast<int>(std::size(kColors));
    return kColors[((aIndex % n) + n) % n];
}

TCurveQualityView::TCurveQualityView(QWidget* aParent, std::function<void()> aErrorUpdateProc,
                                     TCurveFitErrorCalculator aCalculator)
    : QWidget(aParent), fGraphModel(std::make_shared<TLineGraphModel>())
{
    resize(1088, 741);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    fPanel1 = new QFrame(this);
    fPanel1->setObjectName("Panel1");
    outer->addWidget(fPanel1);
    auto* row = new QHBoxLayout(fPanel1);
    row->setContentsMargins(0, 0, 4, 0);

    auto* panel2 = new QFrame(fPanel1);
    panel2->setObjectName("Panel2");
    auto* p2 = new QVBoxLayout(panel2);
    p2->setContentsMargins(0, 0, 0, 0);
    fPlot = createCurveGraphView(fGraphModel, panel2);
    // The plot leaves its own legend out, because the page shows one in a separate group over the
    // same model.
    fPlot->setDrawLegend(false);
    p2->addWidget(fPlot->widget());
    row->addWidget(panel2, 1);

    auto* panel3 = new QFrame(fPanel1);
    panel3->setObjectName("Panel3");
    panel3->setMinimumWidth(176);
    auto* p3 = new QVBoxLayout(panel3);
    p3->setContentsMargins(0, 0, 0, 0);
    row->addWidget(panel3, 0);

    auto* curves = new QGroupBox("curves", panel3);
    auto* cl = new QVBoxLayout(curves);
    fComboBox1 = new QComboBox(curves);
    fCheckBox4 = new QCheckBox("draw curve", curves);
    fCheckBox4->setChecked(true);
    fCheckBox5 = new QCheckBox("draw points", curves);
    fCheckBox5->setChecked(true);
    cl->addWidget(fComboBox1);
    cl->addWidget(fCheckBox4);
    cl->addWidget(fCheckBox5);
    p3->addWidget(curves);

    auto* errors = new QGroupBox("errors", panel3);
    auto* eg = new QGridLayout(errors);
    // The doubled ampersand shows as a single one; alone it would turn the P into a keyboard
    // shortcut.
    fCheckBox1 = new QCheckBox("O&&P region", errors);
    fCheckBox2 = new QCheckBox("unloading part", errors);
    fCheckBox3 = new QCheckBox("loading part", errors);
    // Stored in the order of their numbers, which is also the order getRangeValues() returns. The
    // pairs below are not in that order, so take care when changing either.
    fSpins = {percentSpin(errors, 40, 1), percentSpin(errors, 98, 2),  percentSpin(errors, 100, 3),
              percentSpin(errors, 11, 4), percentSpin(errors, 100, 5), percentSpin(errors, 0, 6)};
    // Names the lower and upper spin box of each range by number. At the start this gives 40 to 98
    // % for the O&P region, 11 to 100 % for the unloading part and 0 to 100 % for the loading
    // part.
    const struct {
        QCheckBox* box;
        int from, to;
    } ranges[] = {{fCheckBox1, 1, 2}, {fCheckBox2, 4, 3}, {fCheckBox3, 6, 5}};
    // Each range takes two grid rows, the box and its limits, so the button ends up in row 6.
    int r = 0;
    for (const auto& range : ranges) {
        range.box->setChecked(true);
        eg->addWidget(range.box, r, 0, 1, 4);
        eg->addWidget(spinEdit(range.from), r + 1, 0);
        eg->addWidget(new QLabel("to", errors), r + 1, 1);
        eg->addWidget(spinEdit(range.to), r + 1, 2);
        eg->addWidget(new QLabel("%", errors), r + 1, 3);
        r += 2;
    }
    fButton1 = new QPushButton("calculate errors", errors);
    eg->addWidget(fButton1, r, 0, 1, 4);
    p3->addWidget(errors);

    auto* legend = new QGroupBox("legend", panel3);
    auto* ll = new QVBoxLayout(legend);
    ll->addWidget(new TLineGraphLegend(fGraphModel, legend));
    p3->addWidget(legend);

    auto* data = new QGroupBox("calculated error data", panel3);
    auto* dl = new QVBoxLayout(data);
    dl->setContentsMargins(2, 2, 2, 2);
    auto* scroll = new QScrollArea(data);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* inner = new QWidget(scroll);
    auto* il = new QVBoxLayout(inner);
    il->setContentsMargins(0, 0, 0, 0);
    const struct {
        TCurveFitPart part;
        const char* caption;
    } parts[] = {{TCurveFitPart::unloadingOP, "O&&P region"},
                 {TCurveFitPart::unloading, "unloading part"},
                 {TCurveFitPart::loading, "loading part"}};
    for (const auto& part : parts) {
        auto* g = new QGroupBox(part.caption, inner);
        auto* gl = new QVBoxLayout(g);
        gl->setSpacing(1);
        // The labels are stored under the part's own index, so the order on the screen can change
        // without affecting setPartTexts(). The loop variable is a reference, which puts the new
        // label into the array.
        for (auto& label : fPartLabels[static_cast<std::size_t>(part.part)]) {
            label = new QLabel(g);
            gl->addWidget(label);
        }
        fPartGroups[static_cast<std::size_t>(part.part)] = g;
        il->addWidget(g);
    }
    il->addStretch(1);
    scroll->setWidget(inner);
    dl->addWidget(scroll);
    p3->addWidget(data, 1);

    for (std::size_t i = 0; i < std::size(kLines); ++i) {
        fLines[i] = fGraphModel->addLine(kLineNames[i]);
        TQVPointAttribute points;
        // A new line has no visible points until setLinePointWidth() gets a width above 0.
        points.setVisibility(false);
        fGraphModel->setPointAttribute(fLines[i], points);
    }
    fGraphModel->setAxisCaption(TGraphAxis::left, "load (N)");
    // The two escaped bytes are the micro sign in UTF-8. The m after them is no hexadecimal digit,
    // so it ends the escape.
    fGraphModel->setAxisCaption(TGraphAxis::bottom, "depth (\xC2\xB5m)");
    fGraphModel->showLegendOnUpperLeftCorner();

    fLogic =
        std::make_unique<TCurveQualityViewLogic>(*this, std::move(aErrorUpdateProc), std::move(aCalculator));
    // The activated signal comes only from the user, so setSelectedCurveIndex() does not call the
    // logic back. The same holds for clicked on the check boxes below when code sets them.
    connect(fComboBox1, &QComboBox::activated, this, [this](int index) { fLogic->selectCurve(index); });
    for (QCheckBox* box : {fCheckBox1, fCheckBox2, fCheckBox3, fCheckBox4})
        connect(box, &QCheckBox::clicked, this, [this] { fLogic->updateLineVisibility(); });
    connect(fCheckBox5, &QCheckBox::clicked, this, [this] { fLogic->drawPointsChanged(); });
    connect(fButton1, &QPushButton::clicked, this, [this] {
        // Disabled while the calculation runs, so that a click handled in the meantime cannot
        // start a second one.
        fButton1->setEnabled(false);
        fLogic->calculateErrors();
        fButton1->setEnabled(true);
    });
    // The groups stay hidden until there are texts to show.
    setPartTextsVisible(false);
}

TCurveQualityView::~TCurveQualityView() = default;

// Runs the handler of the "draw points" box once by hand, because its initial state has caused no
// click.
void TCurveQualityView::createPage(bool aCalculationAllowed)
{
    fLogic->createPage(aCalculationAllowed);
    fLogic->drawPointsChanged();
}

void TCurveQualityView::addCurveName(const std::string& aName)
{
    fComboBox1->addItem(QString::fromStdString(aName));
}

void TCurveQualityView::clearCurveNames()
{
    fComboBox1->clear();
}

int TCurveQualityView::getCurveNameCount() const
{
    return fComboBox1->count();
}

// Gives -1 while no curve is selected, for instance when the list is empty.
int TCurveQualityView::getSelectedCurveIndex() const
{
    return fComboBox1->currentIndex();
}

void TCurveQualityView::setSelectedCurveIndex(int aIdx)
{
    fComboBox1->setCurrentIndex(aIdx);
}

// Replaces all points of the line. Arrays of different length are cut to the shorter one: 5 depths
// with 4 loads give 4 points. Clearing and filling sit inside one lock, and each lock needs its
// unlock.
void TCurveQualityView::drawLine(TCurveQualityLine aLine, const ExtNArray& aDepths, const ExtNArray& aLoads)
{
    const int line = graphLine(aLine);
    fGraphModel->lock();
    fGraphModel->clearLine(line);
    const std::size_t n = std::min(aDepths.size(), aLoads.size());
    for (std::size_t i = 0; i < n; ++i)
        fGraphModel->addPoint(line, aDepths[i], aLoads[i]);
    fGraphModel->unlock();
}

void TCurveQualityView::clearLine(TCurveQualityLine aLine)
{
    fGraphModel->clearLine(graphLine(aLine));
}

void TCurveQualityView::setLineActive(TCurveQualityLine aLine, bool aActive)
{
    fGraphModel->setLineActive(graphLine(aLine), aActive);
}

void TCurveQualityView::setLineStyle(TCurveQualityLine aLine, int aLineColorIndex, int aPointWidth)
{
    // The colour must be set first, because setLinePointWidth() reads it back from the model for
    // the points.
    fGraphModel->setLineColor(graphLine(aLine), lineColor(aLineColorIndex));
    setLinePointWidth(aLine, aPointWidth);
}

// Works on a copy of the point attributes, so those not set here, such as the kind, are kept. A
// width of 0 hides the points, and they take the current line colour for fill and border.
void TCurveQualityView::setLinePointWidth(TCurveQualityLine aLine, int aPointWidth)
{
    const int line = graphLine(aLine);
    TQVPointAttribute points = fGraphModel->line(line).point;
    points.setSize(aPointWidth, aPointWidth);
    points.setColor(fGraphModel->line(line).color);
    points.setBorderColor(fGraphModel->line(line).color);
    points.setVisibility(aPointWidth > 0);
    fGraphModel->setPointAttribute(line, points);
}

// No axis range is set here; the page only asks the model for a redraw.
void TCurveQualityView::rescaleActiveLines()
{
    fGraphModel->redraw();
}

// The box numbers run against the order of the lines, so this is the one place that maps them. The
// default branch serves the fit of the O&P region.
QCheckBox* TCurveQualityView::lineCheckBox(TCurveQualityLine aLine) const
{
    switch (aLine) {
    case TCurveQualityLine::curve:
        return fCheckBox4;
    case TCurveQualityLine::loadingFit:
        return fCheckBox3;
    case TCurveQualityLine::unloadingFit:
        return fCheckBox2;
    default:
        return fCheckBox1;
    }
}

bool TCurveQualityView::isLineChecked(TCurveQualityLine aLine) const
{
    return lineCheckBox(aLine)->isChecked();
}

bool TCurveQualityView::isDrawPointsChecked() const
{
    return fCheckBox5->isChecked();
}

void TCurveQualityView::setPartTextsVisible(bool aVisible)
{
    for (QGroupBox* g : fPartGroups)
        g->setVisible(aVisible);
}

// The line index is checked by at(), which throws std::out_of_range for an index past the last
// label.
QLabel* TCurveQualityView::partLabel(TCurveFitPart aPart, int aLine) const
{
    return fPartLabels[static_cast<std::size_t>(aPart)].at(static_cast<std::size_t>(aLine));
}

// The order of the array decides which label gets which text. The first two entries are ranges put
// together here from numbers in newtons and micrometres, each formatted with its unit helper; the
// other five arrive as finished text.
void TCurveQualityView::setPartTexts(TCurveFitPart aPart, const TCurveQualityPartTexts& aTexts)
{
    const std::string texts[7] = {formatForceValue(aTexts.firstLoadInNewton) + " to " +
                                      formatForceValue(aTexts.lastLoadInNewton),
                                  formatLengthValue(aTexts.firstDepthInMicroMeter) + " to " +
                                      formatLengthValue(aTexts.lastDepthInMicroMeter),
                                  aTexts.minimum,
                                  aTexts.maximum,
                                  aTexts.average,
                                  aTexts.deviation,
                                  aTexts.relative};
    for (int i = 0; i < 7; ++i)
        partLabel(aPart, i)->setText(QString::fromStdString(texts[i]));
}

// Returns the values by spin box number, not as three pairs. With the initial settings that is 40,
// 98, 100, 11, 100, 0, so the second and third range have their upper limit before the lower one.
std::array<int, 6> TCurveQualityView::getRangeValues() const
{
    std::array<int, 6> out{};
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = fSpins[i]->value();
    return out;
}

// Covers the button and the limits only; the check boxes stay usable, since they also switch the
// lines.
void TCurveQualityView::setCalculationEnabled(bool aEnabled)
{
    fButton1->setEnabled(aEnabled);
    for (QSpinBox* s : fSpins)
        s->setEnabled(aEnabled);
}

} // namespace lamivex
