#pragma once
// The result line graph: the lines of its groups on the program's line
// graph, the statistics labels, the band of average ± deviation drawn
// under the points by a layerable of its own, the point-name list that
// hides and shows points, "show average" with its flatness, and the
// picture export.

#include "modules/modulus/qt/MultiPageForm.h"
#include "modules/residual/ResultGraphLogic.h"
#include "views/graphs/LineGraph.h"

#include <QColor>
#include <QWidget>

#include <array>
#include <memory>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace lamivex {

class TQCPLineGraph;
class TAverageBandLayerable;

class TResultGraphFormular : public QWidget, public TQVFormWithGraphComp, public IMultiPagePart {
    Q_OBJECT
public:
    explicit TResultGraphFormular(QWidget* aParent = nullptr);
    ~TResultGraphFormular() override;

    TResultGraphLogic& logic() { return fLogic; }
    int addLines(TResultGraphLineGroup aGroup);
    void setDataHandler(TResultDataHandler* aHandler, bool aAlongAverageCurve);
    void updateHandlerData();
    void setActiveLines(int aGroupIdx);
    void setPointNames(const std::vector<std::string>& aNames);
    void showAverageOptions();
    // The lines of the logic's groups drawn again.
    void redrawGraph();

    // A picture aWidth × aHeight of the graph, point marks scaled with it;
    // the screen's sizes stay. False when it cannot be written.
    bool exportPicture(const QString& aFileName, int aWidth, int aHeight);

    void assign2Tab(INativeTabSheet& aTab) override;

    TQCPLineGraph* graph() const { return fGraph.get(); }
    QLabel* label(int aIndex) const { return fLabels.at(static_cast<std::size_t>(aIndex)); }
    QListWidget* pointNameList() const { return fNames; }
    QCheckBox* averageCheckBox() const { return fShowAverage; }
    QSpinBox* flatnessEdit() const { return fFlatness; }
    // How often the band was drawn (a drawing without a handler counts not).
    int bandDrawCount() const;
    // The drawn points of line aLine of group aGroup (the kit's data count).
    int drawnPointCount(int aGroup, int aLine) const;

private:
    int graphLine(int aGroup, int aLine) const;

    TResultGraphLogic fLogic;
    std::unique_ptr<TQCPLineGraph> fGraph;
    TAverageBandLayerable* fBand = nullptr;
    std::vector<std::vector<int>> fGraphLines; // per group, per line: the graph's line
    std::array<QLabel*, 4> fLabels{};
    QCheckBox* fShowAverage = nullptr;
    QSpinBox* fFlatness = nullptr;
    QSpinBox* fBlend = nullptr;
    QPushButton *fSave = nullptr, *fInner = nullptr, *fOuter = nullptr, *fRedraw = nullptr;
    QListWidget* fNames = nullptr;
    QColor fInnerColor = Qt::blue;
    QColor fOuterColor = Qt::yellow;
    QWidget* fGraphHost = nullptr;
};

} // namespace lamivex
