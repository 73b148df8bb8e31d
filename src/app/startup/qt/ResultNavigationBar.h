#pragma once
// The result navigation bar: a strip of drawn picture buttons, one per
// result view, in a scroll box between two end pieces, with arrows when the
// buttons do not fit. TResultNavigationLogic holds its rules.

#include "app/startup/ResultNavigation.h"

#include <QPixmap>
#include <QWidget>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <utility>

namespace lamivex {

// The picture of a view's button in its size; the special result and the
// arrows (view 0: left, -1: right) included.
QPixmap navigationPicture(int aView, TNavPicture aPicture);

class TNavigationImage;

class TResultNavigationBar : public QWidget, public IResultViewNavigation, public IResultNavigationForm {
    Q_OBJECT

public:
    // aViewBuilt answers whether this build has a page for a view.
    explicit TResultNavigationBar(std::function<bool(int)> aViewBuilt, QWidget* aParent = nullptr);
    ~TResultNavigationBar() override;

    TResultNavigationLogic& logic() { return *fLogic; }
    QWidget* button(int aView) const;
    QWidget* arrow(bool aRight) const;
    QWidget* scrollBox() const { return fScrollBox; }
    // The picture a button shows now.
    TNavPicture shownPicture(int aView) const;

    // IResultViewNavigation
    void disableImages() override { fLogic->disableImages(); }
    void deactivateImages() override { fLogic->deactivateImages(); }
    void scrollToRightEnd() override { fLogic->scrollToRightEnd(); }
    void activateSpecialResultView() override { fLogic->activateSpecialResultView(); }
    void setParentAndPosition(IResultViewNavigationParent* aPar, INativeWinControl* aParPanel, int aL, int aT,
                              int aW) override;

    // IResultNavigationForm
    void setButtonEnabled(int aView, bool aEnabled) override;
    void drawButton(int aView, TNavPicture aPicture) override;
    void drawArrow(bool aRight, bool aHighlighted) override;
    void setArrowVisible(bool aRight, bool aVisible) override;
    void setButtonsLeft(int aLeft) override;

protected:
    void resizeEvent(QResizeEvent* aEvent) override;
    void paintEvent(QPaintEvent* aEvent) override;
    void mouseMoveEvent(QMouseEvent* aEvent) override;
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override;

private:
    void layoutBar();

    std::unique_ptr<TResultNavigationLogic> fLogic;
    QWidget* fScrollBox = nullptr;
    QWidget* fContent = nullptr;
    std::array<TNavigationImage*, kResultViewCount> fButtons{};
    // The pictures drawn so far, by view (0 and -1: the arrows) and kind;
    // the start draws every button more than once.
    std::map<std::pair<int, TNavPicture>, QPixmap> fPictures;
    const QPixmap& picture(int aView, TNavPicture aPicture);
    TNavigationImage* fLeftArrow = nullptr;
    TNavigationImage* fRightArrow = nullptr;
};

} // namespace lamivex
