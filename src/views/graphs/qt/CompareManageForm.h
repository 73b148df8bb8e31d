#pragma once
// "manage graphs": one row per curve of the compare graph (description,
// line colour, point colour, point form, shown, line width, remove) and the
// two axis captions. The rows come from TCompareManageLogic; each control
// keeps its row number, so a handler never parses names or positions.

#include "views/graphs/CompareManageLogic.h"

#include <QWidget>

class QGridLayout;
class QLineEdit;
class QScrollArea;

namespace lamivex {

class TCompareManageForm : public QWidget {
    Q_OBJECT

public:
    explicit TCompareManageForm(QWidget* parent = nullptr);

    bool isWindowVisible() const { return isVisible(); }
    // Not modal.
    void showWindow();
    // Binds the window to aGraph (not owned) and builds its rows.
    void createComponents(ICompareGraph* aGraph);

    TCompareManageLogic& logic() { return fLogic; }
    QLineEdit* xAxisEdit() const { return fXAxis; }
    QLineEdit* yAxisEdit() const { return fYAxis; }

private:
    void buildRows();

    TCompareManageLogic fLogic;
    QScrollArea* fScroll;
    QWidget* fRowsWidget = nullptr;
    QLineEdit* fXAxis;
    QLineEdit* fYAxis;
};

// The program's one manage window, created hidden on first use and kept
// until the application object goes.
TCompareManageForm& getCompareGraphManager();
// A compare graph that goes unbinds the manage window from itself.
void releaseCompareGraphManager(ICompareGraph* aGraph);

} // namespace lamivex
