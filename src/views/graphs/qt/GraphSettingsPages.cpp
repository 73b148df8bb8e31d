/*
 * Builds the settings pages for contour plots, user-defined colours and line graph styles. Each
 * create function returns a logic object whose onAssign callback later makes the matching form on
 * the tab it is given. A form shares ownership of its logic, passes user input to it and installs
 * callbacks through which the logic refreshes or reads the controls. The logic can outlive the
 * form, so the form destructors take these callbacks out again. The style page also previews its
 * two styles through two drawers on one graph.
 */
#include "views/graphs/qt/GraphSettingsPages.h"

#include "app/services/StartUpServices.h"
#include "app/widgets/GuiHelpers.h"
#include "app/widgets/qt/QtBridge.h"
#include "views/common/DataContainer.h"
#include "views/graphs/LineDrawer.h"
#include "views/graphs/qt/LineGraphQt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>
#include <random>

namespace lamivex {

namespace {

const QColor kSkyBlue(0xA6, 0xCA, 0xF0);

// Scheme names and the captions of their radio buttons, in button order.
struct TSchemeButton {
    const char* scheme;
    const char* caption;
    const char* name;
};
// The position in this table is also the position in a form's fRadios array, so
// schemeButtonIndex() can be used directly to pick the button to check.
constexpr TSchemeButton kSchemeButtons[4] = {{"gray", "gray", "C0RadioButton"},
                                             {"color1", "color 1", "C1RadioButton"},
                                             {"color2", "color 2", "C2RadioButton"},
                                             {"rainbow", "rainbow color", "C3RadioButton"}};

int schemeButtonIndex(const std::string& aScheme)
{
    for (int i = 0; i < 4; ++i)
        if (aScheme == kSchemeButtons[i].scheme)
            return i;
    // An unknown scheme name falls back to "color1", so callers get a valid index and some button
    // is checked.
    return 1;
}

// Fills the caller's array with the new buttons so that showControls() can check them later. The
// buttons share one parent, which makes Qt treat them as exclusive.
QWidget* schemePanel(QRadioButton* (&aButtons)[4], const std::function<void(const std::string&)>& aChosen)
{
    auto* panel = new QWidget;
    panel->setObjectName("Panel1");
    auto* lay = new QVBoxLayout(panel);
    for (int i = 0; i < 4; ++i) {
        aButtons[i] = new QRadioButton(kSchemeButtons[i].caption);
        aButtons[i]->setObjectName(kSchemeButtons[i].name);
        lay->addWidget(aButtons[i]);
        // clicked is not emitted by setChecked(), so showControls() can check a button without
        // sending the scheme back to the logic. The handler is copied into the lambda because
        // aChosen is a reference that ends with the call.
        QObject::connect(aButtons[i], &QRadioButton::clicked, panel,
                         [aChosen, i] { aChosen(kSchemeButtons[i].scheme); });
    }
    return panel;
}

void paintSkyBlue(QWidget& aWidget)
{
    // A child widget does not paint its own palette background unless this is set.
    aWidget.setAutoFillBackground(true);
    QPalette pal = aWidget.palette();
    pal.setColor(QPalette::Window, kSkyBlue);
    aWidget.setPalette(pal);
}

// The order must follow standardLineColorAt(): entry i is shown beside the swatch of colour i, and
// the chosen index is what the style stores.
const char* const kColorNames[13] = {"black",    "blue",  "aqua",   "lime",  "yellow", "red",   "fuchsia",
                                     "sky blue", "green", "maroon", "olive", "navy",   "orange"};
// The index in this list is the pointKind value of a style, so reordering the names would change
// the meaning of stored indexes.
const char* const kPointKindNames[7] = {"none",   "cross",     "diamont", "down triangle",
                                        "circle", "rectangle", "triangle"};

} // namespace

// Moves the page into the tab's layout, making a layout without margins if there is none. Without
// a tab, or without a widget behind it, the page is left as it was.
void placeOnTab(QWidget& aPage, INativeTabSheet* aTab)
{
    QWidget* tab = aTab ? widgetOf(aTab->getComponent()) : nullptr;
    if (!tab)
        return;
    if (!tab->layout()) {
        auto* lay = new QVBoxLayout(tab);
        lay->setContentsMargins(0, 0, 0, 0);
    }
    aPage.setParent(tab);
    tab->layout()->addWidget(&aPage);
    // A widget added to a parent that is already visible stays hidden until it is shown.
    aPage.show();
}

// ---- contour plot set-up ----

TContourScaleImage::TContourScaleImage(TContourPlotSetupLogic& aLogic, QWidget* aParent)
    : QWidget(aParent), fLogic(aLogic)
{
    setObjectName("colorImage");
    setFixedSize(TContourPlotSetupLogic::kImageWidth, TContourPlotSetupLogic::kImageHeight);
    // Without tracking, move events arrive only while a mouse button is held, so mouseMove() is
    // called during a drag and not while hovering.
    setMouseTracking(false);
}

// Draws in layers, and the order matters: percent labels and colour rows first, then the
// background over everything from kMarkerLeft to the right, then the markers on that cleared
// strip.
QImage TContourScaleImage::picture() const
{
    const int w = width();
    const int h = height();
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(kSkyBlue);
    QPainter p(&img);
    p.setPen(Qt::black);
    p.drawText(1, 15 + 10, "100%");
    p.drawText(1, static_cast<int>(std::nearbyint(h / 2.0)) - 4 + 10, "50%");
    p.drawText(1, h - 25 + 10, "0%");
    // Leaves 15 pixels above the scale. With a height of 330, a runs from 0 to 300 and the rows
    // land on 15 to 315.
    for (int a = 0; a <= h - 30; ++a) {
        p.setPen(toQColor(fLogic.scaleRowColor(a, h)));
        p.drawLine(TContourPlotSetupLogic::kScaleLeft, a + 15, TContourPlotSetupLogic::kScaleRight, a + 15);
    }
    p.fillRect(QRect(QPoint(TContourPlotSetupLogic::kMarkerLeft, 0), QPoint(w, h)), kSkyBlue);
    const TContourPlotInfo& info = fLogic.getInfo();
    // Starts at 1 because markers stand between neighbouring contours: 5 contours give 4 markers,
    // for borders 1 to 4.
    for (int k = 1; k < fLogic.getCount(); ++k) {
        const int pct = info.getBorderValue(k);
        const int top = TContourPlotSetupLogic::markerTopRow(pct);
        p.setPen(toQColor(fLogic.markerColor(k)));
        // Left ends of five rows, which form a small tip pointing left at the scale; the middle
        // row reaches furthest, to 80.
        const int starts[5] = {82, 81, 80, 81, 82};
        for (int r = 0; r < 5; ++r)
            p.drawLine(starts[r], top + r, TContourPlotSetupLogic::kMarkerRight, top + r);
        p.setPen(Qt::black);
        // Three pixels per percent, counted from the bottom: 100 % puts the text baseline at 19,
        // 50 % at 169 and 0 % at 319.
        p.drawText(TContourPlotSetupLogic::kTextLeft, 300 - 3 * pct + 10 + 9, QString::number(pct) + " %");
    }
    return img;
}

void TContourScaleImage::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, picture());
}

void TContourScaleImage::mousePressEvent(QMouseEvent* e)
{
    fLogic.mouseDown(e->position().toPoint().x(), e->position().toPoint().y());
}

void TContourScaleImage::mouseMoveEvent(QMouseEvent* e)
{
    fLogic.mouseMove(e->position().toPoint().y(), height());
}

void TContourScaleImage::mouseReleaseEvent(QMouseEvent* e)
{
    fLogic.mouseUp(e->position().toPoint().y(), height());
}

TContourPlotSetupForm::TContourPlotSetupForm(std::shared_ptr<TContourPlotSetupLogic> aLogic, QWidget* aParent)
    : QWidget(aParent), fLogic(std::move(aLogic)), fNumber(new QSpinBox), fNumberList(new QComboBox),
      fLive(new QCheckBox("redraw graph")), fImage(new TContourScaleImage(*fLogic))
{
    // The image was built from *fLogic and not from aLogic, which is empty after the move; fLogic
    // therefore has to be initialised before fImage.
    setObjectName("contourplotsetupForm");
    paintSkyBlue(*this);
    fNumber->setObjectName("numberSpinEdit");
    fNumber->setRange(5, 30);
    fNumberList->setObjectName("numberComboBox");
    for (int n = 5; n <= 30; ++n)
        fNumberList->addItem(QString::number(n));
    fLive->setObjectName("LiveCheckBox");

    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel("number of contours:"));
    auto* counts = new QHBoxLayout;
    counts->addWidget(fNumber);
    counts->addWidget(fNumberList);
    left->addLayout(counts);
    left->addWidget(schemePanel(fRadios, [this](const std::string& s) { fLogic->setScheme(s); }));
    left->addWidget(fLive);
    left->addStretch(1);
    auto* lay = new QHBoxLayout(this);
    lay->addLayout(left);
    lay->addWidget(fImage, 0, Qt::AlignTop);
    lay->addStretch(1);

    // The logic is told only when the number differs from its own. showControls() then brings the
    // list and the image into line with the count the logic really holds.
    connect(fNumber, &QSpinBox::valueChanged, this, [this](int v) {
        if (v != fLogic->getCount())
            fLogic->setCount(v);
        showControls();
    });
    // Goes through the spin box, so both controls share one path to the logic. Entry 0 stands for
    // 5 contours and entry 25 for 30.
    connect(fNumberList, &QComboBox::activated, this, [this](int i) { fNumber->setValue(i + 5); });
    connect(fLive, &QCheckBox::toggled, this, [this](bool on) { fLogic->setLive(on); });
    fLogic->onRedraw = [this] { showControls(); };
    fLogic->onShowControls = [this] { showControls(); };
    showControls();
}

TContourPlotSetupForm::~TContourPlotSetupForm()
{
    // These callbacks captured this, and the shared logic may still be used after the form is
    // gone.
    fLogic->onRedraw = nullptr;
    fLogic->onShowControls = nullptr;
}

void TContourPlotSetupForm::showControls()
{
    // With signals blocked, setting the values here cannot trigger the valueChanged handler, which
    // would call showControls() again.
    const QSignalBlocker b1(fNumber);
    const QSignalBlocker b2(fNumberList);
    fNumber->setValue(fLogic->getCount());
    // The list begins at 5, so a count of 12 selects entry 7.
    fNumberList->setCurrentIndex(fLogic->getCount() - 5);
    fRadios[schemeButtonIndex(fLogic->getColorString())]->setChecked(true);
    fImage->update();
}

// ---- user-defined colours ----

TUserColorImages::TUserColorImages(TUserDefinedColorLogic& aLogic, QWidget* aParent)
    : QWidget(aParent), fLogic(aLogic)
{
    setObjectName("curveImage");
    setMinimumSize(300, 200);
}

void TUserColorImages::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), kSkyBlue);
    // The colour scale: 65 wide, labels at the left.
    // The scale as high as the curve; "0" and "1" go beneath the curve.
    const int h = height() - 23 - 14;
    // The 37 pixels taken off the height are the 16 above the scale plus room for the "0" and "1"
    // beneath the curve. A widget 200 high gives h = 163, with rows 16 to 178.
    const QRect scale(8, 16, 65, h);
    p.setPen(Qt::black);
    p.drawText(scale.left() + 1, scale.top() + 11, "100%");
    p.drawText(scale.left() + 1, scale.top() + static_cast<int>(std::nearbyint(h / 2.0)) - 4 + 10, "50%");
    p.drawText(scale.left() + 1, scale.top() + h, "0%");
    for (int i = 0; i < h; ++i) {
        // The top row stands for 1.0 and the value falls by 1/h per row, so the lowest row shows
        // 1/h and not quite 0.
        p.setPen(toQColor(fLogic.colorOf(static_cast<double>(h - i) / h)));
        p.drawLine(scale.left() + 35, scale.top() + i, scale.left() + 65, scale.top() + i);
    }
    // The curve, filled below with the scheme's colours.
    const QRect curve(80, 16, width() - 80 - 8, h);
    QImage img(curve.size(), QImage::Format_RGB32);
    img.fill(Qt::white);
    // When no rows come back, the curve area stays white and the scale and labels are still drawn.
    if (auto rows = fLogic.curveRows(curve.width(), curve.height())) {
        QPainter c(&img);
        const int W = curve.width();
        const int H = curve.height();
        // Bounded by the number of rows as well as the width. Column W lies just outside the image
        // and is clipped, but the segment leading to it is still drawn.
        for (int i = 0; i <= W && i < static_cast<int>(rows->size()); ++i) {
            const int r = (*rows)[static_cast<std::size_t>(i)];
            // Row 0 is the top of the curve and means 1.0. With H = 200, a curve point at row 50
            // has the value 0.75 and its whole column takes that colour.
            c.setPen(toQColor(fLogic.colorOf(1.0 - static_cast<double>(r) / H)));
            c.drawLine(i, r, i, H);
            if (i > 0) {
                c.setPen(Qt::black);
                c.drawLine(i - 1, (*rows)[static_cast<std::size_t>(i - 1)], i, r);
            }
        }
    }
    p.drawImage(curve.topLeft(), img);
    p.setPen(Qt::black);
    p.drawText(curve.left(), curve.bottom() + 14, "0");
    p.drawText(curve.right() - 6, curve.bottom() + 14, "1");
}

TUserDefinedColorForm::TUserDefinedColorForm(std::shared_ptr<TUserDefinedColorLogic> aLogic, QWidget* aParent)
    : QWidget(aParent), fLogic(std::move(aLogic)), fFormula(new QComboBox), fShow(new QPushButton("show")),
      fImages(new TUserColorImages(*fLogic))
{
    setObjectName("UserDefinedColorForm");
    paintSkyBlue(*this);
    fFormula->setObjectName("formulaComboBox");
    // Must come before the returnPressed connection below, since lineEdit() is null for a combo
    // box that is not editable.
    fFormula->setEditable(true);
    // Qt does not add typed text to the list; the entries come from the logic's formulas in
    // showControls().
    fFormula->setInsertPolicy(QComboBox::NoInsert);
    fShow->setObjectName("ShowButton");
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel("formula:"));
    row->addWidget(fFormula, 1);
    row->addWidget(fShow);
    row->addWidget(schemePanel(fRadios, [this](const std::string& s) { fLogic->setScheme(s); }));
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(fImages, 1);
    lay->addLayout(row);

    connect(fShow, &QPushButton::clicked, this, &TUserDefinedColorForm::showClicked);
    connect(fFormula->lineEdit(), &QLineEdit::returnPressed, this, &TUserDefinedColorForm::showClicked);
    connect(fFormula, &QComboBox::activated, this, [this](int i) {
        // The choice goes to the logic first, because showClicked() compares the text with the
        // formula at the logic's selected index.
        fLogic->selectFormula(i);
        showClicked();
    });
    fLogic->onRedraw = [this] { fImages->update(); };
    fLogic->onShowControls = [this] { showControls(); };
    showControls();
}

TUserDefinedColorForm::~TUserDefinedColorForm()
{
    fLogic->onRedraw = nullptr;
    fLogic->onShowControls = nullptr;
}

void TUserDefinedColorForm::showControls()
{
    // Refilling changes the selection and the edit text. The flag makes showClicked() return at
    // once meanwhile, and the blocker silences the combo box's own signals.
    fFilling = true;
    const QSignalBlocker block(fFormula);
    fFormula->clear();
    for (const auto& f : fLogic->formulas())
        fFormula->addItem(toQString(f));
    fFormula->setCurrentIndex(fLogic->selectedIndex());
    fRadios[schemeButtonIndex(fLogic->getColorString())]->setChecked(true);
    fFilling = false;
    fImages->update();
}

void TUserDefinedColorForm::showClicked()
{
    if (fFilling)
        return;
    const int index = fLogic->selectedIndex();
    const std::string text = fromQString(fFormula->currentText());
    // Text counts as typed if no listed formula is selected or if it differs from the selected
    // one. Index -1 gives true; index 1 with its text unchanged gives false, and true after one
    // character is edited. The range tests come first so that the lookup cannot leave the list.
    const bool typed = index < 0 || index >= static_cast<int>(fLogic->formulas().size()) ||
                       fLogic->formulas()[static_cast<std::size_t>(index)] != text;
    fLogic->show(text, typed);
}

// ---- line styles ----

TStyleEditor::TStyleEditor(bool aWithLine, QWidget* aParent)
    : QWidget(aParent), fPointColor(new QComboBox), fPointKind(new QComboBox), fPointWidth(new QSpinBox)
{
    auto* grid = new QGridLayout(this);
    auto colorList = [](const char* aName) {
        auto* c = new QComboBox;
        c->setObjectName(aName);
        for (int i = 0; i < 13; ++i) {
            QPixmap swatch(14, 14);
            swatch.fill(toQColor(standardLineColorAt(i)));
            c->addItem(QIcon(swatch), kColorNames[i]);
        }
        return c;
    };
    // Counts the grid rows in use: the point controls start at row 2 with the line controls
    // present and at row 0 without them.
    int row = 0;
    if (aWithLine) {
        fLineColor = colorList("lineColor");
        fLineWidth = new QSpinBox;
        fLineWidth->setObjectName("lineWidth");
        fLineWidth->setRange(0, 50);
        grid->addWidget(new QLabel("line color:"), row, 0);
        grid->addWidget(fLineColor, row++, 1);
        grid->addWidget(new QLabel("line width:"), row, 0);
        grid->addWidget(fLineWidth, row++, 1);
    }
    // Replaces the plain combo box from the initialiser list with one that has colour swatches. It
    // has no parent and is in no layout yet, so it can simply be deleted.
    delete fPointColor;
    fPointColor = colorList("pointColor");
    for (const char* k : kPointKindNames)
        fPointKind->addItem(k);
    fPointKind->setObjectName("pointKind");
    fPointWidth->setObjectName("pointWidth");
    fPointWidth->setRange(0, 50);
    grid->addWidget(new QLabel("point color:"), row, 0);
    grid->addWidget(fPointColor, row++, 1);
    grid->addWidget(new QLabel("point form:"), row, 0);
    grid->addWidget(fPointKind, row++, 1);
    grid->addWidget(new QLabel("point width:"), row, 0);
    grid->addWidget(fPointWidth, row++, 1);
    setStyle(defaultGraphStyle());
}

TLineGraphStyle TStyleEditor::getStyle() const
{
    // Starts from the default style, so the line fields have values even in an editor that has no
    // line controls.
    TLineGraphStyle s = defaultGraphStyle();
    if (fLineColor) {
        s.lineColorIndex = fLineColor->currentIndex();
        s.lineWidth = fLineWidth->value();
    }
    s.pointColorIndex = fPointColor->currentIndex();
    s.pointKind = fPointKind->currentIndex();
    s.pointWidth = fPointWidth->value();
    // No control shows this field and setStyle() does not read it, so a style passed through the
    // editor comes back with this constant.
    s.pointStyle = 6;
    return s;
}

// Widths are held to the spin box range of 0 to 50: a style with width 60 is shown as 50, and
// getStyle() then returns 50.
void TStyleEditor::setStyle(const TLineGraphStyle& s)
{
    if (fLineColor) {
        fLineColor->setCurrentIndex(s.lineColorIndex);
        fLineWidth->setValue(s.lineWidth);
    }
    fPointColor->setCurrentIndex(s.pointColorIndex);
    fPointKind->setCurrentIndex(s.pointKind);
    fPointWidth->setValue(s.pointWidth);
}

TLineGraphStyleSetForm::TLineGraphStyleSetForm(std::shared_ptr<TLineGraphStyleSettingsLogic> aLogic,
                                               std::uint32_t aSeed, QWidget* aParent)
    : QWidget(aParent), fLogic(std::move(aLogic)), fLinePage(new TStyleEditor(true)),
      fPointPage(new TStyleEditor(false)), fPreviewButton(new QPushButton("preview")),
      fApplyButton(new QPushButton("apply")), fPreview(createLineGraphForm()),
      fLineDrawer(std::make_unique<TLineGraphDrawer>()), fPointDrawer(std::make_unique<TLineGraphDrawer>())
{
    setObjectName("LineGraphStyleSetForm");
    fPreviewButton->setObjectName("Button1");
    fApplyButton->setObjectName("Button2");
    auto* lineBox = new QGroupBox("line graphs");
    lineBox->setObjectName("GroupBox1");
    (new QVBoxLayout(lineBox))->addWidget(fLinePage);
    auto* pointBox = new QGroupBox("highighted points");
    pointBox->setObjectName("GroupBox2");
    (new QVBoxLayout(pointBox))->addWidget(fPointPage);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(fPreviewButton);
    buttons->addWidget(fApplyButton);
    buttons->addStretch(1);
    auto* left = new QVBoxLayout;
    left->addWidget(lineBox);
    left->addWidget(pointBox);
    left->addLayout(buttons);
    left->addStretch(1);
    auto* leftPanel = new QWidget;
    leftPanel->setObjectName("Panel2");
    leftPanel->setLayout(left);
    leftPanel->setFixedWidth(441);
    auto* lay = new QHBoxLayout(this);
    lay->addWidget(leftPanel);
    lay->addWidget(fPreview->plot(), 1);

    fPreview->setLeftAxisCaption("");
    fPreview->setBottomAxisCaption("");
    // Both drawers draw on the same preview graph, but each gets data containers of its own.
    for (auto* d : {fLineDrawer.get(), fPointDrawer.get()}) {
        d->setGraph(fPreview.get());
        d->setLeftData(std::make_shared<TQVDataContainer>(createEnergyDataUnit()));
        d->setBottomData(std::make_shared<TQVDataContainer>(createXPositionDataUnit()));
    }
    fLogic->readLineEditor = [this] { return fLinePage->getStyle(); };
    fLogic->readPointEditor = [this] { return fPointPage->getStyle(); };
    fLogic->showInEditors = [this](const TLineGraphStyle& l, const TLineGraphStyle& p) {
        fLinePage->setStyle(l);
        fPointPage->setStyle(p);
    };
    // The editors take over the logic's current styles before the drawers are handed over, so that
    // the controls agree with the logic from the start.
    fLinePage->setStyle(fLogic->lineStyle());
    fPointPage->setStyle(fLogic->pointStyle());
    fLogic->setPreviewDrawers(fLineDrawer.get(), fPointDrawer.get(), aSeed);
    connect(fPreviewButton, &QPushButton::clicked, this, [this] { fLogic->previewStyles(); });
    connect(fApplyButton, &QPushButton::clicked, this, [this] { fLogic->applyStyles(); });
}

TLineGraphStyleSetForm::~TLineGraphStyleSetForm()
{
    // The order matters: the logic lets go of the drawers before they are destroyed, and the
    // drawers go before the preview graph they were pointed at.
    fLogic->setPreviewDrawers(nullptr, nullptr, 0);
    fLogic->readLineEditor = nullptr;
    fLogic->readPointEditor = nullptr;
    fLogic->showInEditors = nullptr;
    fLineDrawer.reset();
    fPointDrawer.reset();
    // The layout made the plot a child of this form. Taking it out leaves it to fPreview, and the
    // QWidget destructor finds no plot to delete.
    fPreview->plot()->setParent(nullptr);
}

namespace {

class TStylesAtStartUp : public IQVStartUp {
public:
    // Holds the logic weakly, so being subscribed to start-up does not keep it alive; if it is
    // gone by then, runAfterCreation() does nothing.
    explicit TStylesAtStartUp(std::weak_ptr<TLineGraphStyleSettingsLogic> aLogic) : fLogic(std::move(aLogic))
    {
    }
    void runAfterCreation() override
    {
        if (auto logic = fLogic.lock())
            logic->startUp();
    }

private:
    std::weak_ptr<TLineGraphStyleSettingsLogic> fLogic;
};

// The form of a page is made on the tab it is assigned to, which owns it.
template <class TForm, class TLogic, class... TArgs>
void makeFormOnAssign(const std::shared_ptr<TLogic>& aLogic, TArgs... aArgs)
{
    // The callback is stored in the logic itself, so capturing a shared pointer would make a cycle
    // and the logic would never be freed. The extra arguments are copied, as the form is built
    // later.
    aLogic->onAssign = [weak = std::weak_ptr<TLogic>(aLogic), aArgs...](INativeTabSheet* tab) {
        auto logic = weak.lock();
        QWidget* parent = tab ? widgetOf(tab->getComponent()) : nullptr;
        if (!logic || !parent)
            return;
        // The tab's widget owns the form as its parent, and the form's shared pointer keeps the
        // logic alive while the page exists. The extra arguments go between logic and parent, as
        // the form's constructor expects.
        auto* form = new TForm(logic, aArgs..., parent);
        placeOnTab(*form, tab);
    };
}

} // namespace

// The start-up entry and the onAssign callback hold the logic weakly, so the caller must keep the
// returned pointer at least until a form has been made. The seed is drawn once here, so each form
// made from this logic gets the same one.
std::shared_ptr<TLineGraphStyleSettingsLogic> createLineGraphStyleSettings()
{
    auto logic = std::make_shared<TLineGraphStyleSettingsLogic>();
    makeFormOnAssign<TLineGraphStyleSetForm>(logic, static_cast<std::uint32_t>(std::random_device{}()));
    subscribeToStartUpHandler(std::make_shared<TStylesAtStartUp>(logic));
    return logic;
}

// As with the style settings, the returned pointer is what keeps the logic alive until a page is
// built.
std::shared_ptr<TContourPlotSetupLogic> createContourPlotSetup()
{
    auto logic = std::make_shared<TContourPlotSetupLogic>();
    makeFormOnAssign<TContourPlotSetupForm>(logic);
    return logic;
}

std::shared_ptr<TUserDefinedColorLogic> createUserDefinedColorSettings()
{
    auto logic = std::make_shared<TUserDefinedColorLogic>();
    makeFormOnAssign<TUserDefinedColorForm>(logic);
    return logic;
}

} // namespace lamivex
