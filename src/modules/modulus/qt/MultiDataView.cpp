#include "modules/modulus/qt/MultiDataView.h"

#include "app/widgets/qt/NativeControlsQt.h"
#include "core/base/Messages.h"
#include "modules/modulus/qt/ExportImageData.h"
#include "modules/modulus/qt/FoldingImages.h"
#include "modules/modulus/qt/ListDetailModel.h"
#include "views/common/qt/EmfCanvas.h"
#include "views/fieldplot/qt/FoldingPanel.h"
#include "views/graphs/qt/PixelDimForm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <qcustomplot.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <limits>

namespace lamivex {

// What the chart draws below its lines in one pass: the band of one
// standard deviation along the average line, then the error ellipses
// (coloured, then framed) around the points.
class TChartOverlayLayer : public QCPLayerable {
public:
    explicit TChartOverlayLayer(QCustomPlot* aPlot) : QCPLayerable(aPlot) {}
    void setBand(QVector<QPointF> aLine, double aDeviation)
    {
        fLine = std::move(aLine);
        fDeviation = aDeviation;
    }
    // Rows of x, y, x error, y error; the errors are the half axes.
    void setEllipses(std::vector<std::array<double, 4>> aRows, bool aFramed, bool aColoured)
    {
        fEllipses = std::move(aRows);
        fFramed = aFramed;
        fColoured = aColoured;
    }
    QColor colour = QColor(70, 130, 200, 60);
    QColor ellipseInner = QColor(128, 255, 128);
    QColor ellipseOuter = QColor(255, 0, 0);
    QColor frameColour = QColor(40, 40, 40);
    int ellipseBlend = 66; // opacity in percent

protected:
    QRect clipRect() const override { return parentPlot()->axisRect()->rect(); }
    void applyDefaultAntialiasingHint(QCPPainter* aPainter) const override
    {
        applyAntialiasingHint(aPainter, true, QCP::aeFills);
    }
    void draw(QCPPainter* aPainter) override
    {
        drawBand(aPainter);
        if (fColoured)
            drawEllipses(aPainter, true);
        if (fFramed)
            drawEllipses(aPainter, false);
    }

private:
    void drawBand(QCPPainter* aPainter)
    {
        if (fLine.size() < 1)
            return;
        QCPAxis* x = parentPlot()->xAxis;
        QCPAxis* y = parentPlot()->yAxis;
        QPolygonF polygon;
        for (const QPointF& p : fLine)
            polygon << QPointF(x->coordToPixel(p.x()), y->coordToPixel(p.y() + fDeviation));
        for (auto it = fLine.crbegin(); it != fLine.crend(); ++it)
            polygon << QPointF(x->coordToPixel(it->x()), y->coordToPixel(it->y() - fDeviation));
        if (fLine.size() == 1) // one point: a short band across the point
            polygon = QPolygonF() << polygon[0] + QPointF(-20, 0) << polygon[0] + QPointF(20, 0)
                                  << polygon[1] + QPointF(20, 0) << polygon[1] + QPointF(-20, 0);
        aPainter->setPen(Qt::NoPen);
        aPainter->setBrush(colour);
        aPainter->drawPolygon(polygon);
    }

    void drawEllipses(QCPPainter* aPainter, bool aColoured)
    {
        QCPAxis* x = parentPlot()->xAxis;
        QCPAxis* y = parentPlot()->yAxis;
        const int alpha = std::clamp(ellipseBlend, 0, 100) * 255 / 100;
        QColor inner = ellipseInner;
        QColor outer = ellipseOuter;
        inner.setAlpha(alpha);
        outer.setAlpha(alpha);
        for (const auto& row : fEllipses) {
            const QPointF centre(x->coordToPixel(row[0]), y->coordToPixel(row[1]));
            const double rx = std::abs(x->coordToPixel(row[0] + row[2]) - centre.x());
            const double ry = std::abs(y->coordToPixel(row[1] + row[3]) - centre.y());
            if (!std::isfinite(rx) || !std::isfinite(ry) || (rx < 0.5 && ry < 0.5))
                continue;
            if (aColoured) {
                // A radial gradient stretched to the ellipse: inner colour at
                // the point, outer colour at the rim.
                QRadialGradient gradient(centre, 1);
                gradient.setColorAt(0, inner);
                gradient.setColorAt(1, outer);
                QTransform stretch;
                stretch.translate(centre.x(), centre.y());
                stretch.scale(std::max(rx, 0.5), std::max(ry, 0.5));
                stretch.translate(-centre.x(), -centre.y());
                QBrush brush(gradient);
                brush.setTransform(stretch);
                aPainter->setPen(Qt::NoPen);
                aPainter->setBrush(brush);
            } else {
                aPainter->setPen(QPen(frameColour, 1));
                aPainter->setBrush(Qt::NoBrush);
            }
            aPainter->drawEllipse(centre, rx, ry);
        }
    }

    QVector<QPointF> fLine;
    double fDeviation = 0;
    std::vector<std::array<double, 4>> fEllipses;
    bool fFramed = false;
    bool fColoured = false;
};

namespace {

QDoubleSpinBox* numberBox(double aMin, double aMax, double aValue, int aDecimals)
{
    auto* box = new QDoubleSpinBox;
    box->setRange(aMin, aMax);
    box->setDecimals(aDecimals);
    box->setValue(aValue);
    return box;
}

} // namespace

TMultiDataView::TMultiDataView(QWidget* aParent)
    : QWidget(aParent), fFoldImages(std::make_unique<TFoldingImageListQt>())
{
    auto* layout = new QHBoxLayout(this);
    auto* column = new QWidget(this);
    column->setFixedWidth(230);
    buildOptionColumn(column);
    layout->addWidget(column);

    auto* right = new QVBoxLayout;
    auto* choice = new QHBoxLayout;
    auto* chartRadio = new QRadioButton("chart", this);
    auto* tableRadio = new QRadioButton("table", this);
    fTableRadio = tableRadio;
    fChartRadio = chartRadio;
    chartRadio->setChecked(true);
    choice->addWidget(chartRadio);
    choice->addWidget(tableRadio);
    choice->addStretch();
    right->addLayout(choice);
    connect(tableRadio, &QRadioButton::toggled, this, [this](bool aOn) { showTable(aOn); });

    fPages = new QStackedWidget(this);
    fPlot = new QCustomPlot(fPages);
    fPlot->setMinimumSize(360, 260);
    fPlot->addLayer("band", fPlot->layer("grid"), QCustomPlot::limAbove);
    fBand = new TChartOverlayLayer(fPlot);
    fBand->setLayer("band");
    fAvgLine = fPlot->addGraph();
    fAvgLine->setPen(QPen(QColor(30, 90, 170), 1));
    fBars = new QCPCurve(fPlot->xAxis, fPlot->yAxis);
    fBars->setPen(QPen(QColor(90, 90, 90), 1));
    fPoints = fPlot->addGraph();
    fPoints->setLineStyle(QCPGraph::lsNone);
    fPoints->setPen(QPen(QColor(200, 40, 40)));
    fPoints->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, QColor(200, 40, 40), 5));
    fPages->addWidget(fPlot);
    fTableModel = new TListDetailModel(this);
    fTable = createDetailListView(fTableModel, fPages);
    fPages->addWidget(fTable);
    right->addWidget(fPages, 1);
    layout->addLayout(right, 1);
}

TMultiDataView::~TMultiDataView() = default;

void TMultiDataView::buildOptionColumn(QWidget* aColumn)
{
    auto* col = new QVBoxLayout(aColumn);
    col->setContentsMargins(0, 0, 0, 0);
    const auto panel = [this, col](const QString& aTitle) {
        auto* box = new FoldingPanel(aTitle);
        addFolding(*box, *fFoldImages);
        fPanels << box;
        col->addWidget(box);
        return box;
    };

    auto* values = new QVBoxLayout(panel("values"));
    for (QLabel*& label : fValueLabels) {
        label = new QLabel;
        values->addWidget(label);
    }

    auto* average = new QVBoxLayout(panel("average"));
    fForAll = new QRadioButton("all measurements");
    fForSelected = new QRadioButton("selected measurements");
    fForAll->setChecked(true);
    auto* group = new QButtonGroup(aColumn);
    group->addButton(fForAll);
    group->addButton(fForSelected);
    fShowAverage = new QCheckBox("show average line");
    fShowBand = new QCheckBox("show deviation band");
    for (QWidget* w : std::initializer_list<QWidget*>{fForAll, fForSelected, fShowAverage, fShowBand})
        average->addWidget(w);
    connect(fForAll, &QRadioButton::toggled, this, [this] { updateShownParts(); });
    connect(fShowAverage, &QCheckBox::toggled, this, [this] { updateShownParts(); });
    connect(fShowBand, &QCheckBox::toggled, this, [this] { updateShownParts(); });

    auto* options = new QFormLayout(panel("options"));
    fPointSize = new QSpinBox;
    fPointSize->setRange(1, 30);
    fPointSize->setValue(5);
    fLineSize = new QSpinBox;
    fLineSize->setRange(1, 10);
    fLineSize->setValue(1);
    options->addRow("point size", fPointSize);
    options->addRow("line size", fLineSize);
    auto* exportButton = new QPushButton("export image");
    exportButton->setToolTip("export image to file");
    options->addRow(exportButton);
    connect(exportButton, &QPushButton::clicked, this, [this] {
        auto dialog = TFileDialogQt::create(this, QFileDialog::AcceptSave);
        dialog->setTitle("save as");
        dialog->setFilterAndDefaultExtension({{"JPEG (.jpg)", {"*.jpg"}},
                                              {"Enhanced MetaFile", {"*.emf"}},
                                              {"Windows Bitmap", {"*.bmp"}},
                                              {"Portable Network Graphic", {"*.png"}}},
                                             ".jpg");
        if (TPixelDim* size = getPixelDimensionDialog())
            saveCurveImage(*dialog, *size);
    });
    connect(fPointSize, &QSpinBox::valueChanged, this, [this](int v) {
        fLogic.setPointSize(v);
        replot();
    });
    connect(fLineSize, &QSpinBox::valueChanged, this, [this](int v) {
        fLogic.setLineSize(v);
        replot();
    });

    auto* errors = new QFormLayout(panel("errors"));
    fShowErrors = new QCheckBox("show error bars");
    fXScale = numberBox(0, 1000, 1, 2);
    fYScale = numberBox(0, 1000, 1, 2);
    auto* scaleButton = new QPushButton("apply scale");
    fEllipseFrame = new QCheckBox("ellipses (frame)");
    fEllipseColoured = new QCheckBox("ellipses (colored)");
    fEllipseBlend = new QSpinBox;
    fEllipseBlend->setRange(0, 100);
    fEllipseBlend->setValue(66);
    errors->addRow(fShowErrors);
    errors->addRow(fEllipseFrame);
    errors->addRow(fEllipseColoured);
    errors->addRow("blend:", fEllipseBlend);
    errors->addRow("x scale", fXScale);
    errors->addRow("y scale", fYScale);
    errors->addRow(scaleButton);
    connect(fShowErrors, &QCheckBox::toggled, this, [this] { updateShownParts(); });
    connect(fEllipseFrame, &QCheckBox::toggled, this, [this] { replot(); });
    connect(fEllipseColoured, &QCheckBox::toggled, this, [this] { replot(); });
    connect(fEllipseBlend, &QSpinBox::valueChanged, this, [this] { replot(); });
    connect(scaleButton, &QPushButton::clicked, this, [this] {
        fLogic.setErrorScaling(fXScale->value(), fYScale->value());
        updateShownParts();
    });

    auto* region = new QFormLayout(panel("chart region"));
    fAutoScale = new QCheckBox("automatic scale");
    fAutoScale->setChecked(true);
    region->addRow(fAutoScale);
    const char* captions[4] = {"x min", "x max", "y min", "y max"};
    for (int i = 0; i < 4; ++i) {
        fRegion[i] = numberBox(-1e12, 1e12, i % 2 == 0 ? 0 : 1, 4);
        region->addRow(captions[i], fRegion[i]);
    }
    auto* setButton = new QPushButton("set");
    region->addRow(setButton);
    connect(setButton, &QPushButton::clicked, this, [this] { applyChartRegion(); });
    panel("measurements");
    fCheckList = new QListWidget(fPanels.back());
    fCheckList->setMinimumHeight(110);
    auto* listLayout = new QVBoxLayout(fPanels.back());
    listLayout->addWidget(fCheckList);
    connect(fCheckList, &QListWidget::itemChanged, this, [this](QListWidgetItem* i) { onItemChanged(i); });
    col->addStretch();
}

void TMultiDataView::setAverageFunction(IAverageFunctionPtr aAll, IAverageFunctionPtr aSelected)
{
    fLogic.setAverageFunction(std::move(aAll), std::move(aSelected));
    replot();
}

void TMultiDataView::setData(IDataContainerPtr aX, IDataContainerPtr aY,
                             const std::vector<std::string>& aNames)
{
    fLogic.setData(std::move(aX), std::move(aY), aNames);
    fTableModel->setData(fLogic.tableData(), true);
    fillCheckList();
    // The chart region starts at the data's extremes.
    if (fLogic.xValues() && fLogic.yValues() && fLogic.count() > 0) {
        fRegion[0]->setValue(fLogic.xValues()->getMinValue());
        fRegion[1]->setValue(fLogic.xValues()->getMaxValue());
        fRegion[2]->setValue(fLogic.yValues()->getMinValue());
        fRegion[3]->setValue(fLogic.yValues()->getMaxValue());
    }
    updateShownParts();
}

void TMultiDataView::updateErrorData(IDataContainerPtr aXRelErr, IDataContainerPtr aYRelErr)
{
    fLogic.updateErrorData(std::move(aXRelErr), std::move(aYRelErr));
    updateShownParts();
}

void TMultiDataView::fillCheckList()
{
    const QSignalBlocker blocker(fCheckList);
    fCheckList->clear();
    for (int i = 0; i < fLogic.count(); ++i) {
        const auto& names = fLogic.names();
        const QString name = i < static_cast<int>(names.size()) ? QString::fromStdString(names[i])
                                                                : QString("measurement %1").arg(i + 1);
        auto* item = new QListWidgetItem(name, fCheckList);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(fLogic.isSelected(i) ? Qt::Checked : Qt::Unchecked);
    }
}

void TMultiDataView::onItemChanged(QListWidgetItem* aItem)
{
    const int idx = fCheckList->row(aItem);
    const bool checked = aItem->checkState() == Qt::Checked;
    if (fSyncList != nullptr)
        fSyncList->syncSelection(idx, checked);
    else
        syncSelection(idx, checked);
}

void TMultiDataView::selectAll()
{
    for (int i = 0; i < fLogic.count(); ++i)
        syncSelection(i, true);
}

void TMultiDataView::deselectAll()
{
    for (int i = 0; i < fLogic.count(); ++i)
        syncSelection(i, false);
}

void TMultiDataView::syncSelection(int aIndex, bool aValue)
{
    if (aIndex < 0 || aIndex >= fCheckList->count())
        return;
    {
        const QSignalBlocker blocker(fCheckList);
        fCheckList->item(aIndex)->setCheckState(aValue ? Qt::Checked : Qt::Unchecked);
    }
    fLogic.setSelection(aValue, aIndex);
    updateShownParts();
}

bool TMultiDataView::forAll() const
{
    return fForAll->isChecked();
}

void TMultiDataView::updateShownParts()
{
    fLogic.showPoints(true);
    fLogic.showErrorBars(fShowErrors->isChecked(), forAll());
    fLogic.showAvgLine(fShowAverage->isChecked(), forAll());
    updateValueTexts();
    fTableModel->setData(fLogic.tableData(), false);
    replot();
}

void TMultiDataView::updateValueTexts()
{
    const TValueInfoTexts texts = fLogic.updateValueInfos(forAll());
    fValueLabels[0]->setText(QString::fromStdString(texts.min));
    fValueLabels[1]->setText(QString::fromStdString(texts.max));
    fValueLabels[2]->setText(QString::fromStdString(texts.avg));
    fValueLabels[3]->setText(QString::fromStdString(texts.dev));
}

void TMultiDataView::replot()
{
    // One graph for the points and one curve for the bars: a pooled drawing
    // of the per-measurement lines, checked ones in full colour.
    QVector<double> px, py;
    const auto& points = fLogic.points().all;
    for (std::size_t i = 0; i < points.size(); ++i)
        if (points[i].active && (forAll() || fLogic.isSelected(static_cast<int>(i)))) {
            px << points[i].points.front().x;
            py << points[i].points.front().y;
        }
    fPoints->setData(px, py);
    QCPScatterStyle scatter = fPoints->scatterStyle();
    scatter.setSize(fLogic.getPointSize());
    fPoints->setScatterStyle(scatter);

    QVector<double> t, bx, by;
    const TChartLines& bars = forAll() ? fLogic.errorBars().all : fLogic.errorBars().sel;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    double width = 1;
    for (const TChartLine& bar : bars) {
        if (!bar.active)
            continue;
        width = bar.lineWidth;
        for (const TChartPoint& p : bar.points) {
            t << t.size();
            bx << p.x;
            by << p.y;
        }
        t << t.size();
        bx << nan;
        by << nan;
    }
    fBars->setData(t, bx, by);
    fBars->setPen(QPen(QColor(90, 90, 90), width));

    const TChartLine& avg = forAll() ? fLogic.averageLineAll() : fLogic.averageLineSelected();
    QVector<double> ax, ay;
    QVector<QPointF> band;
    if (avg.active)
        for (const TChartPoint& p : avg.points) {
            ax << p.x;
            ay << p.y;
            band << QPointF(p.x, p.y);
        }
    fAvgLine->setData(ax, ay);
    fAvgLine->setPen(QPen(QColor(30, 90, 170), fLogic.getLineSize()));
    fBand->setBand(fShowBand->isChecked() ? band : QVector<QPointF>(), fLogic.getStdDevValue(forAll()));
    const bool ellipses = fLogic.withErrorData();
    fEllipseFrame->setEnabled(ellipses);
    fEllipseColoured->setEnabled(ellipses);
    fEllipseBlend->setEnabled(ellipses);
    fBand->ellipseBlend = fEllipseBlend->value();
    const bool drawn = ellipses && (fEllipseFrame->isChecked() || fEllipseColoured->isChecked());
    fBand->setEllipses(drawn ? fLogic.getCompleteData(forAll()) : std::vector<std::array<double, 4>>(),
                       fEllipseFrame->isChecked(), fEllipseColoured->isChecked());

    fPlot->xAxis->setLabel(QString::fromStdString(fLogic.xCaption()));
    fPlot->yAxis->setLabel(QString::fromStdString(fLogic.yCaption()));
    if (fAutoScale->isChecked()) {
        fPoints->rescaleAxes();
        fBars->rescaleAxes(true);
        const auto widen = [](QCPAxis* a) {
            const QCPRange r = a->range();
            const double margin = r.size() > 0 ? r.size() * 0.08 : std::max(std::abs(r.center()) * 0.1, 1.0);
            a->setRange(r.lower - margin, r.upper + margin);
        };
        widen(fPlot->xAxis);
        widen(fPlot->yAxis);
    }
    // Queued: the changes of one user action are drawn once.
    fPlot->replot(QCustomPlot::rpQueuedReplot);
}

void TMultiDataView::applyChartRegion()
{
    if (fAutoScale->isChecked()) {
        replot();
        return;
    }
    fPlot->xAxis->setRange(fRegion[0]->value(), fRegion[1]->value());
    fPlot->yAxis->setRange(fRegion[2]->value(), fRegion[3]->value());
    fPlot->replot();
}

void TMultiDataView::showTable(bool aTable)
{
    {
        const QSignalBlocker blockTable(fTableRadio);
        const QSignalBlocker blockChart(fChartRadio);
        (aTable ? fTableRadio : fChartRadio)->setChecked(true);
    }
    fPages->setCurrentIndex(aTable ? 1 : 0);
}

bool TMultiDataView::exportPicture(const QString& aFileName, double aScaleX, double aScaleY, int aDpi)
{
    if (aScaleX <= 0 || aScaleY <= 0)
        return false;
    const double factor = std::sqrt(aScaleX * aScaleY);
    const double pointSize = fLogic.getPointSize();
    const double lineSize = fLogic.getLineSize();
    fLogic.setPointSize(pointSize * factor);
    fLogic.setLineSize(lineSize * factor);
    replot();
    const int w = static_cast<int>(std::lround(fPlot->width() * aScaleX));
    const int h = static_cast<int>(std::lround(fPlot->height() * aScaleY));
    // The chart is laid out at the picture's size, so sizes stay in proportion.
    QImage picture = fPlot->toPixmap(w, h, 1.0).toImage();
    const int dotsPerMeter = static_cast<int>(std::lround((aDpi > 0 ? aDpi : 96) / 0.0254));
    picture.setDotsPerMeterX(dotsPerMeter);
    picture.setDotsPerMeterY(dotsPerMeter);
    fLogic.setPointSize(pointSize);
    fLogic.setLineSize(lineSize);
    replot();
    try {
        if (aFileName.endsWith(".emf", Qt::CaseInsensitive)) {
            TEmfCanvas canvas(aFileName.toStdString(), w, h, "Lamivex");
            canvas.picture(QRect(0, 0, w, h), picture);
            canvas.finish();
            return true;
        }
        // Written whole under a temporary name, then moved over the target.
        const QString temp = aFileName + ".tmp";
        const QByteArray format = QFileInfo(aFileName).suffix().toLower().toLatin1();
        if (!picture.save(temp, format.isEmpty() ? "png" : format.constData())) {
            QFile::remove(temp);
            throw std::runtime_error("cannot write " + aFileName.toStdString());
        }
        std::error_code ec;
        std::filesystem::rename(temp.toStdString(), aFileName.toStdString(), ec);
        if (ec) {
            QFile::remove(temp);
            throw std::runtime_error("cannot write " + aFileName.toStdString());
        }
        return true;
    } catch (const std::exception& ex) {
        showInputError(1405, ex.what());
        return false;
    }
}

bool TMultiDataView::saveCurveImage(INativeFileDialog& aSave, IPixelDimensionDialog& aSize)
{
    if (!aSave.selectFiles() || aSave.getSelectedFileNames().empty())
        return false;
    const QString name = QString::fromStdString(aSave.getSelectedFileNames().front());
    if (name.endsWith(".emf", Qt::CaseInsensitive))
        return exportPicture(name, 1.0, 1.0);
    static const char* const kPictures[] = {".jpg", ".jpeg", ".bmp", ".png"};
    if (std::none_of(std::begin(kPictures), std::end(kPictures),
                     [&](const char* e) { return name.endsWith(e, Qt::CaseInsensitive); }))
        return false;
    const int w = std::max(1, fPlot->width());
    const int h = std::max(1, fPlot->height());
    aSize.SetVars(w, h);
    if (!aSize.showPageModal())
        return false;
    return exportPicture(name, double(aSize.getX()) / w, double(aSize.getY()) / h, aSize.getDPI());
}

IExportImagePtr TMultiDataView::getExportImage(int aWidth)
{
    const int w = std::max(1, fPlot->width());
    const double s = aWidth > 0 ? double(aWidth) / w : 1.0;
    const int pw = static_cast<int>(std::lround(w * s));
    const int ph = static_cast<int>(std::lround(fPlot->height() * s));
    QImage picture = fPlot->toPixmap(pw, ph, 1.0).toImage();
    return std::make_shared<TExportImageData>(picture, picture.width(), picture.height());
}

} // namespace lamivex
