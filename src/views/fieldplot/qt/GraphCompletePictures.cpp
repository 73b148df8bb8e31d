/*
 * Feeds the picture export from the live page and builds the button that goes with it. Graphs,
 * texts and a folder handed in beforehand take precedence, and the page's own widgets are read
 * when none was given. Page values are fetched at the moment of each call and not cached, so a
 * resize, a new field or another section between two calls shows up in the answers. Missing parts
 * give empty strings or null graphs instead of errors.
 */
#include "views/fieldplot/qt/GraphCompletePictures.h"

#include "core/base/FileNameHelpers.h"
#include "data/fields/QVField.h"
#include "views/fieldplot/qt/CrossSectionPanel.h"
#include "views/fieldplot/qt/FoldingPanel.h"
#include "views/fieldplot/qt/GraphComplete.h"
#include "views/graphs/qt/LineGraphQt.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>

namespace lamivex {

QToolButton* createSaveGraphButton(QWidget* aParent)
{
    // A small picture with a downward arrow into a tray.
    QPixmap icon(24, 24);
    icon.fill(Qt::transparent);
    {
        // The painter has a block of its own so that it has finished before the pixmap is copied
        // into the icon.
        QPainter p(&icon);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1.5));
        p.setBrush(QColor(0xFF, 0xFF, 0xFF));
        p.drawRect(QRectF(3.5, 3.5, 13, 10));
        p.fillRect(QRectF(5, 9, 4, 4), QColor(0xE0, 0x40, 0x30));
        p.fillRect(QRectF(9, 7, 3, 6), QColor(0x30, 0x90, 0x40));
        p.fillRect(QRectF(12, 5, 3, 8), QColor(0x30, 0x60, 0xD0));
        p.setPen(QPen(QColor(0x20, 0x50, 0xA0), 2));
        p.drawLine(QPointF(17, 12), QPointF(17, 20));
        p.drawLine(QPointF(14, 17), QPointF(17, 20));
        p.drawLine(QPointF(20, 17), QPointF(17, 20));
        p.drawLine(QPointF(4, 21), QPointF(21, 21));
    }
    // The button belongs to aParent. No click handler is attached here, so the caller has to
    // connect one.
    auto* button = new QToolButton(aParent);
    button->setObjectName("SaveGraphButton");
    button->setToolTip("save graphs to images");
    button->setIcon(QIcon(icon));
    button->setIconSize(QSize(24, 24));
    button->setAutoRaise(true);
    return button;
}

// Only the pointers are kept, so the graphs must outlive their use here. Passing null for both
// goes back to the page's cross sections.
void TGraphCompleteExportSource::setCrossSectionGraphs(TQCPLineGraph* aUpper, TQCPLineGraph* aLower)
{
    fUpper = aUpper;
    fLower = aLower;
}

TFieldPlotState TGraphCompleteExportSource::exportPlotState()
{
    // The name is cleared on a copy, and the page's state keeps its own.
    TFieldPlotState s = fPage.logic().plotState();
    s.projectIniFileName.clear();
    return s;
}

std::string TGraphCompleteExportSource::headLineText()
{
    const IQVField* field = fPage.logic().getStressField();
    if (!field)
        return {};
    const FieldNameList& names = field->getComponentNames();
    const int i = fPage.logic().options().componentIndex;
    // An index outside the list, such as -1, gives an empty head line.
    return i >= 0 && i < static_cast<int>(names.size()) ? names[i] : std::string();
}

bool TGraphCompleteExportSource::lineGraphsVisible()
{
    // isVisibleTo asks whether the left side would show if the page did, so a page that is itself
    // hidden does not change the answer.
    return fPage.leftSide()->isVisibleTo(&fPage);
}

TQCPLineGraph* TGraphCompleteExportSource::crossSectionGraph(bool aUpper)
{
    // One handed-in graph is enough to switch off the page's sections for both: with only the
    // upper one set, asking for the lower gives null.
    if (fUpper || fLower)
        return aUpper ? fUpper : fLower;
    CrossSectionPanel* sections = fPage.crossSections();
    if (!sections)
        return nullptr;
    return aUpper ? &sections->upperGraph() : &sections->lowerGraph();
}

void TGraphCompleteExportSource::setMarkerLinesActive(bool aActive)
{
    for (bool upper : {true, false}) {
        TQCPLineGraph* g = crossSectionGraph(upper);
        // The line count is checked first because a graph may not have its marker line yet; such a
        // graph is skipped.
        if (g && g->getLineCount() > CrossSectionPanel::kMarkerLine)
            g->setLineActivity(CrossSectionPanel::kMarkerLine, aActive);
    }
}

std::string TGraphCompleteExportSource::crossSectionLabel(bool aUpper)
{
    const std::string& own = aUpper ? fUpperLabel : fLowerLabel;
    if (!own.empty())
        return own;
    CrossSectionPanel* sections = fPage.crossSections();
    if (!sections)
        return {};
    // Captioned as the page's box: the position its title names ("z=0.9
    // µm" above), or before a section is chosen the box's own label ("x:"
    // above, "z:" below).
    const QGroupBox* box = aUpper ? sections->upperPanel() : sections->lowerPanel();
    const QString start = "cross section through";
    if (box && box->title().startsWith(start)) {
        // For the title "cross section through: x = 1.2" this leaves ": x = 1.2", and removing the
        // colon gives "x = 1.2". If nothing remains, the label below is used.
        QString position = box->title().mid(start.size()).trimmed();
        if (position.startsWith(':'))
            position = position.mid(1).trimmed();
        if (!position.isEmpty())
            return position.toStdString();
    }
    const QLabel* label = aUpper ? sections->xLabel() : sections->yLabel();
    return label ? label->text().toStdString() : std::string();
}

std::string TGraphCompleteExportSource::intersectionValue()
{
    if (!fIntersectionValue.empty())
        return fIntersectionValue;
    CrossSectionPanel* sections = fPage.crossSections();
    if (!sections || !sections->val1Label())
        return {};
    std::string text = sections->val1Label()->text().toStdString();
    // Cuts the six characters of the prefix, so "val = 3.5" becomes "3.5"; a text without it
    // passes unchanged.
    if (const auto at = text.find("val = "); at != std::string::npos)
        text.erase(at, 6);
    return text;
}

TFieldPlotScreenSizes TGraphCompleteExportSource::screenSizes()
{
    TFieldPlotScreenSizes s;
    const QWidget* plot = fPage.plotView();
    const QWidget* left = fPage.leftSide();
    const bool withLeft = left->isVisibleTo(&fPage);
    const int leftWidth = withLeft ? left->width() : 3;
    const int leftLeft = withLeft ? left->x() : 3;
    // With the left side at x 4 and 200 wide and the plot at x 210 and 400 wide, this is 614.
    // allWidth is then 606 and portraitWidth 614 - 200 - 4 - 8 = 402. With the left side hidden, 3
    // stands in for both its width and its position.
    const int rightLeft = plot->x() + plot->width() + 4;
    s.allWidth = rightLeft - 8;
    s.allHeight = plot->height();
    s.portraitWidth = rightLeft - leftWidth - leftLeft - 8;
    s.portraitHeight = plot->height();
    s.plotWidth = plot->width();
    s.plotHeight = plot->height() + 20;
    s.graphWidth = withLeft ? left->width() : 0;
    s.graphHeight = withLeft ? left->height() / 2 : 0;
    return s;
}

std::string TGraphCompleteExportSource::pictureFolder()
{
    if (!fFolder.empty())
        return fFolder;
    return fPage.getSaveDialogInitialDir();
}

} // namespace lamivex
