#pragma once
// The contact conditions window of the scratch probe: five labels over the
// logic and a close button. It never blocks: "show" only raises it.

#include "modules/scratch/ScratchContactConditions.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace lamivex {

class TcontactConditionDlg : public QWidget, public ITembrikContactConditionsDialogFormular {
    Q_OBJECT
public:
    explicit TcontactConditionDlg(QWidget* aParent = nullptr);

    void setLogicClass(const ITembrikContactConditionsDialogLogic* aLogic) override { fLogic = aLogic; }
    void updatePage() override;
    void showPageModal() override;

    QLabel* aLabel() const { return fA; }
    QLabel* cLabel(int aIndex) const { return fC[aIndex]; }
    QLabel* depthLabel() const { return fDepth; }
    QPushButton* closeButton() const { return fClose; }

private:
    const ITembrikContactConditionsDialogLogic* fLogic = nullptr;
    QLabel* fA = nullptr;
    QLabel* fC[4] = {};
    QLabel* fDepth = nullptr;
    QPushButton* fClose = nullptr;
};

// Makes the process-wide unit use this window.
void installContactConditionsDialog();

} // namespace lamivex
