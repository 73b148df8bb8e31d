/*
 * Runs a dialog that shows the curves of a measurement in one graph, with a check box for each
 * series, a choice of right axis, a colour scheme and an export to a picture file. The constructor
 * builds the widgets first, then the logic object and last the signal connections, because the
 * logic works on this form through its interface. User clicks go to the logic, which is given the
 * same graph model that the graph view draws. Presses in the graph are handed on to an outside
 * user if one is set.
 */
#include "data/curves/qt/TembrikMeasurementForm.h"

#include "app/widgets/qt/NativeControlsQt.h"
#include "core/base/Messages.h"
#include "data/curves/qt/CurveGraphView.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QImageWriter>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace lamivex {

using S = TTembrikSeries;

namespace {

// A small picture with a down arrow: "save as picture".
QIcon drawSaveGraphIcon()
{
    QPixmap pm(24, 24);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 40), 1.2));
    p.setBrush(QColor(255, 255, 255));
    p.drawRect(QRectF(2.5, 4.5, 19, 15));
    p.setPen(QPen(QColor(0, 90, 200), 1.6));
    p.drawPolyline(QPolygonF({QPointF(4, 16), QPointF(9, 10), QPointF(13, 13), QPointF(20, 7)}));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 140, 60));
    p.drawPolygon(QPolygonF({QPointF(14, 17), QPointF(22, 17), QPointF(18, 23)}));
    return QIcon(pm);
}

} // namespace

TTembrikMeasurementForm::TTembrikMeasurementForm(QWidget* aParent)
    : QDialog(aParent), fGraphModel(std::make_shared<TLineGraphModel>())
{
    setWindowTitle("measured values");
    resize(770, 445);
    setMinimumSize(620, 360);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    fPanel = new QFrame(this);
    fPanel->setObjectName("Panel");
    outer->addWidget(fPanel);
    auto* panelLayout = new QVBoxLayout(fPanel);
    panelLayout->setContentsMargins(8, 8, 8, 8);
    fGraph = createCurveGraphView(fGraphModel, fPanel);
    fGraph->widget()->setMinimumSize(300, 200);
    panelLayout->addWidget(fGraph->widget(), 1);

    auto* checks = new QHBoxLayout();
    const char* captions[kTembrikSeriesCount] = {"normal load", "lateral load", "friction coefficient",
                                                 "penetration depth", "post scan"};
    const char* names[kTembrikSeriesCount] = {"normalLoadCB", "lateralLoadCB", "frictionCB",
                                              "penetrationDepthCheckBox", "postScanCheckBox"};
    // Captions, object names and fChecks share the index s, so the two tables must keep the same
    // order.
    for (int s = 0; s < kTembrikSeriesCount; ++s) {
        auto* box = new QCheckBox(captions[s], fPanel);
        box->setObjectName(names[s]);
        box->setChecked(true);
        checks->addWidget(box);
        fChecks[static_cast<std::size_t>(s)] = box;
    }
    // Starts disabled but still checked; setCheckEnabled is the way for the logic to change that.
    checkBox(S::friction)->setEnabled(false);
    checks->addStretch(1);
    panelLayout->addLayout(checks);

    auto* lower = new QHBoxLayout();
    // A group makes its own two buttons exclude each other, so the axis choice and the colour
    // choice stay independent.
    auto* axisGroup = new QButtonGroup(this);
    fRadioButton1 = new QRadioButton("friction", fPanel);
    fRadioButton1->setObjectName("RadioButton1");
    fRadioButton2 = new QRadioButton("depths", fPanel);
    fRadioButton2->setObjectName("RadioButton2");
    // Set before the logic exists, so isFrictionAxisSelected has a definite answer from the start.
    fRadioButton2->setChecked(true);
    axisGroup->addButton(fRadioButton1);
    axisGroup->addButton(fRadioButton2);
    lower->addWidget(fRadioButton1);
    lower->addWidget(fRadioButton2);
    lower->addSpacing(24);

    fPanel1 = new QFrame(fPanel);
    fPanel1->setObjectName("Panel1");
    auto* p1 = new QHBoxLayout(fPanel1);
    p1->setContentsMargins(0, 0, 0, 0);
    auto* schemeGroup = new QButtonGroup(this);
    fColorRB = new QRadioButton("colored", fPanel1);
    fColorRB->setObjectName("colorRB");
    fColorRB->setChecked(true);
    fGrayRB = new QRadioButton("gray", fPanel1);
    fGrayRB->setObjectName("grayRB");
    schemeGroup->addButton(fColorRB);
    schemeGroup->addButton(fGrayRB);
    fSaveGraphButton = new QToolButton(fPanel1);
    fSaveGraphButton->setObjectName("SaveGraphButton");
    fSaveGraphButton->setToolTip("save graphs to images");
    fSaveGraphButton->setIcon(drawSaveGraphIcon());
    fSaveGraphButton->setIconSize(QSize(24, 24));
    p1->addWidget(fColorRB);
    p1->addWidget(fGrayRB);
    p1->addWidget(fSaveGraphButton);
    fPanel1->hide();
    lower->addWidget(fPanel1);
    lower->addStretch(1);
    fButton1 = new QPushButton("close", fPanel);
    fButton1->setObjectName("Button1");
    lower->addWidget(fButton1);
    panelLayout->addLayout(lower);

    // Has to follow the widgets: the interface methods of this form dereference the check boxes
    // and radio buttons.
    fLogic = std::make_unique<TTembrikMeasurementViewLogic>(*this, *fGraphModel);
    fLogic->createLines();
    // Takes back the hide above; an explicitly hidden child would stay out of sight when the
    // dialog opens.
    fPanel1->show();

    // clicked comes from user action and not from setChecked, so changes made by code do not run
    // the logic again.
    for (QCheckBox* box : fChecks)
        connect(box, &QCheckBox::clicked, this, [this] { fLogic->checkBoxClick(); });
    connect(fRadioButton1, &QRadioButton::clicked, this, [this] { fLogic->rightAxisChoice(true); });
    connect(fRadioButton2, &QRadioButton::clicked, this, [this] { fLogic->rightAxisChoice(false); });
    // Both buttons share one handler. The group has already settled the pair when clicked arrives,
    // so reading the colour button alone is enough.
    for (QRadioButton* b : {fColorRB, fGrayRB})
        connect(b, &QRadioButton::clicked, this, [this] { fLogic->setColoredScheme(fColorRB->isChecked()); });
    connect(fSaveGraphButton, &QToolButton::clicked, this, [this] { saveGraphButtonClick(); });
    connect(fButton1, &QPushButton::clicked, this, &QDialog::accept);
    // This dialog has a single graph, so it reports index 0.
    fGraph->setMouseDownProc([this](double x, double y) { lineGraphMouseDown(0, x, y); });
}

TTembrikMeasurementForm::~TTembrikMeasurementForm() = default;

QWidget* TTembrikMeasurementForm::graphWidget() const
{
    return fGraph->widget();
}

// Call this before showDialogModal, which does not return until the dialog is closed.
void TTembrikMeasurementForm::setMeasurementData(const ITembrikCurve& aMeasurementCurve)
{
    fLogic->setMeasurementData(aMeasurementCurve);
}

void TTembrikMeasurementForm::showDialogModal()
{
    // exec() waits for a user to close the dialog, which would hold up an automatic run.
    if (getAutomaticRunFlag())
        return;
    exec();
}

void TTembrikMeasurementForm::lineGraphMouseDown(int aGraphIndex, double aXValue, double aYValue)
{
    // Without an outside user the press is dropped.
    if (fExternGraphUser)
        fExternGraphUser->lineGraphMouseDown(aGraphIndex, aXValue, aYValue);
}

bool TTembrikMeasurementForm::saveGraphToFile(const QString& aFileName, int aWidth, int aHeight,
                                              int aDpi) const
{
    // Both sides must lie in 1 to 20000; at four bytes a pixel the upper limit already means 1.6
    // GB.
    if (aWidth <= 0 || aHeight <= 0 || aWidth > 20000 || aHeight > 20000)
        return false;
    QImage image = fGraph->renderImage(aWidth, aHeight);
    // An inch is 0.0254 m, so 300 dpi gives 11811 dots per metre. This only sets the stated print
    // size; the pixel count stays as asked.
    const int dpm = static_cast<int>(std::lround(aDpi / 0.0254));
    image.setDotsPerMeterX(dpm);
    image.setDotsPerMeterY(dpm);
    // Written under a temporary name and renamed, so no half file remains.
    const QString tmp = aFileName + ".tmp";
    // The format comes from the final name, as the temporary one ends in .tmp and tells the writer
    // nothing. A suffix Qt cannot write makes write() fail, and the temporary file is removed.
    QImageWriter writer(tmp, QFileInfo(aFileName).suffix().toLatin1());
    if (!writer.write(image)) {
        QFile::remove(tmp);
        return false;
    }
    // QFile::rename does not replace an existing file, so an old picture of that name has to go
    // first.
    QFile::remove(aFileName);
    return QFile::rename(tmp, aFileName);
}

void TTembrikMeasurementForm::saveGraphButtonClick()
{
    // No file dialog may open in an automatic run, as nobody would answer it.
    if (getAutomaticRunFlag())
        return;
    const QString name = askSaveFileName(this, "scratch curves", "scratch curves.png",
                                         "PNG (*.png);;JPEG (*.jpg *.jpeg);;Bitmap (*.bmp)");
    // An empty name ends the save without a message.
    if (name.isEmpty())
        return;
    // The picture takes the current size of the graph on the screen, so resizing the dialog
    // changes the export.
    if (!saveGraphToFile(name, fGraph->widget()->width(), fGraph->widget()->height()))
        showInputError(1405, name.toStdString());
}

bool TTembrikMeasurementForm::isChecked(TTembrikSeries aBox) const
{
    // A disabled box keeps its check mark, so this can answer true while isCheckEnabled answers
    // false, as with the friction box when it is first built.
    return checkBox(aBox)->isChecked();
}

bool TTembrikMeasurementForm::isCheckEnabled(TTembrikSeries aBox) const
{
    return checkBox(aBox)->isEnabled();
}

void TTembrikMeasurementForm::setCheckEnabled(TTembrikSeries aBox, bool aEnabled)
{
    checkBox(aBox)->setEnabled(aEnabled);
}

void TTembrikMeasurementForm::setCheckVisible(TTembrikSeries aBox, bool aVisible)
{
    // Hiding a box leaves its check mark and its enabled state as they were.
    checkBox(aBox)->setVisible(aVisible);
}

bool TTembrikMeasurementForm::isFrictionAxisSelected() const
{
    // The two axis buttons exclude each other, so false means that depths is chosen.
    return fRadioButton1->isChecked();
}

} // namespace lamivex
