#pragma once
// The about window ("program information"): version, copyright, trademark
// notice, how to reach the maker, and the credited components.

#include "app/application/AboutAndBugReport.h"
#include "app/services/qt/LanguageBinding.h"

#include <QDialog>
#include <QPixmap>

#include <memory>

class QLabel;
class QFrame;
class QGridLayout;

namespace lamivex {

class TAboutWindow : public QDialog, public IAboutWindow {
    Q_OBJECT
public:
    // aVersionName: the standard module's version name.
    TAboutWindow(const QString& aProgName, const QString& aVersionName, QWidget* aParent = nullptr);

    void showPageModal() override;
    void updateTranslation() override;
    // The texts and rows, filled at the first showing (also by tests).
    void fillAboutWindow();

    QFrame* creditPanel() const { return fCreditPanel; }

private:
    QString fProgName;
    QString fVersionName;
    bool fFilled = false;
    std::unique_ptr<TAboutPageLogic> fLogic;
    std::shared_ptr<TQtLanguageForm> fLanguage;
    QLabel* fVerLabel = nullptr;
    QLabel* fCopyRightLabel = nullptr;
    QLabel* fTradeMarkLabel = nullptr;
    QLabel* fWebLabel = nullptr;
    QLabel* fMailLabel = nullptr;
    QLabel* fFreewareLabel = nullptr;
    QFrame* fCreditPanel = nullptr;
    QGridLayout* fCreditRows = nullptr;
};

// The program's logo, drawn (100 × 62 pixels).
QPixmap drawProgramLogo();

} // namespace lamivex
