#include "views/results/qt/BackdropPanel.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace lamivex;

namespace {

// A window with a tab page holding a group box with a label, the label on
// a backdrop panel or on a plain widget.
struct TWindow {
    QTabWidget tabs;
    QWidget* holder = nullptr;
    QLabel* label = nullptr;

    explicit TWindow(bool aBackdrop)
    {
        auto* page = new QWidget;
        auto* pl = new QVBoxLayout(page);
        auto* box = new QGroupBox("presentation settings", page);
        pl->addWidget(box);
        auto* bl = new QVBoxLayout(box);
        holder = aBackdrop ? new TBackdropPanel(box) : new QWidget(box);
        bl->addWidget(holder);
        bl->addStretch(1);
        auto* hl = new QVBoxLayout(holder);
        hl->setContentsMargins(0, 0, 0, 0);
        label = new QLabel("min= 0.000 GPa", holder);
        hl->addWidget(label);
        tabs.addTab(page, "page");
        tabs.resize(260, 200);
        tabs.show();
        QApplication::processEvents();
    }

    // What the window shows, from its backing store.
    QImage onScreen() const { return tabs.screen()->grabWindow(tabs.winId()).toImage(); }

    void showText(const QString& aText)
    {
        label->setText(aText);
        label->repaint();
    }
};

} // namespace

TEST(BackdropPanel, RepaintsItsChildrenOverWhatTheAncestorsShowAndFollowsTheWindowSize)
{
    TWindow plain(false), backdrop(true);
    auto* panel = static_cast<TBackdropPanel*>(backdrop.holder);
    ASSERT_EQ(backdrop.onScreen().size(), plain.onScreen().size());
    EXPECT_EQ(backdrop.onScreen(), plain.onScreen());

    // New texts, each painted at once: the group box is not painted again,
    // the picture is taken once, and the screen stays the plain one.
    const int pictures = panel->pictureCount();
    EXPECT_GE(pictures, 1);
    for (const char* text : {"max= 5.542 GPa", "min= -12.25 MPa", "x"}) {
        plain.showText(text);
        backdrop.showText(text);
        EXPECT_EQ(backdrop.onScreen(), plain.onScreen()) << text;
    }
    EXPECT_EQ(panel->pictureCount(), pictures);

    // A larger window moves and stretches what lies beneath.
    for (TWindow* w : {&plain, &backdrop}) {
        w->tabs.resize(320, 260);
        QApplication::processEvents();
        w->showText("value= 1.000 GPa");
    }
    EXPECT_EQ(backdrop.onScreen(), plain.onScreen());
    EXPECT_GT(panel->pictureCount(), pictures);
}
