#pragma once
// The borderless start picture with a status text, a name line and a
// percentage bar. It paints only what the splash logic tells it; every
// update lets the window system paint, so the screen stays alive while a
// large field loads.

#include "app/startup/SplashLogic.h"

#include <QLabel>
#include <QProgressBar>
#include <QWidget>

namespace lamivex {

class TSplashForm : public QWidget, public ISplashScreenFormular {
    Q_OBJECT

public:
    explicit TSplashForm(QWidget* aParent = nullptr);

    int getPercentBarLeftPlusWidth() override;
    void initAndShowPercentBar(int aLeft, int aWidth, int aPercent) override;
    void hidePercentBar() override;
    void showAndUpdate() override;
    void setVersionText(const std::string& aValue) override;
    void setPercentText(const std::string& aValue) override;
    void setCaption(const std::string& aValue) override;
    void hideSplashScreen() override;
    void closeSplashScreen() override;
    void showSplashScreen() override;
    void updateSplashScreen() override;

    QLabel* statusLabel() const { return fStatus; }
    QProgressBar* percentBar() const { return fBar; }

protected:
    void mousePressEvent(QMouseEvent* aEvent) override;
    void paintEvent(QPaintEvent* aEvent) override;

private:
    void repaintNow();

    QLabel* fStatus;
    QLabel* fName;
    QProgressBar* fBar;
};

} // namespace lamivex
