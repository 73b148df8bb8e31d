#pragma once
// A container that shows one of several pages at a time and selects them
// with a row of push buttons instead of tabs; buttons of non-tabbed pages
// only run a procedure. It can be embedded into another window or tab.

#include "app/widgets/NativeControls.h"
#include "modules/modulus/MultiPageLayout.h"

#include <QWidget>

#include <functional>
#include <vector>

class QFrame;
class QPushButton;
class QStackedWidget;

namespace lamivex {

// A page of the form: it places its content on the tab sheet it is given.
class IMultiPagePart {
public:
    virtual ~IMultiPagePart() = default;
    virtual void assign2Tab(INativeTabSheet& aTab) = 0;
};

// A widget as a page: it moves onto the tab sheet and fills it.
class TMultiPageWidgetPart : public IMultiPagePart {
public:
    explicit TMultiPageWidgetPart(QWidget* aWidget) : fWidget(aWidget) {}
    void assign2Tab(INativeTabSheet& aTab) override;

private:
    QWidget* fWidget;
};

class TMultiPageForm : public QWidget {
    Q_OBJECT

public:
    explicit TMultiPageForm(QWidget* aParent = nullptr);

    using TShowProc = std::function<void(QObject* aSender)>;
    QPushButton* addPage(IMultiPagePart& aPage, const QString& aName, TShowProc aShowProc, bool aEnabled);
    QPushButton* addNonTabbedPage(const QString& aName, TShowProc aShowProc);
    void alignButtons();
    // Two groups: the non-tabbed buttons left, the page buttons right. The
    // line count does not change the arrangement.
    void setGroupDesign(int aLines);
    void setButtonOffset(int aValue) { fLayout.setButtonOffset(aValue); }
    void setButtonSize(int aValue) { fLayout.setButtonSize(aValue); }
    void setCaption(const QString& aCaption) { setWindowTitle(aCaption); }
    // Moves the form's content onto aTab (or the control behind aFrame).
    void assignPageControl(QWidget* aTab);
    void assign2Frame(INativeWinControl& aFrame);
    void setPageSkin();

    const TMultiPageLayout& layoutModel() const { return fLayout; }
    QStackedWidget* pages() const { return fPages; }
    QPushButton* button(int aIndex) const { return fButtons.at(static_cast<std::size_t>(aIndex)); }
    QFrame* buttonBar() const { return fBar; }
    // Hiding a button goes through the model, so alignButtons sees it.
    void setButtonVisible(int aIndex, bool aVisible);
    void setButtonEnabled(int aIndex, bool aEnabled);

private:
    QPushButton* createButton(int aIndex, TShowProc aShowProc);
    void applyLayout();

    TMultiPageLayout fLayout;
    std::vector<QPushButton*> fButtons;
    QWidget* fContent = nullptr; // Panel2
    QFrame* fBar = nullptr;      // Panel1
    QFrame* fLeftGroup = nullptr;
    QFrame* fRightGroup = nullptr;
    QStackedWidget* fPages = nullptr;
};

} // namespace lamivex
