/*
 * Drives the frame selector strip from its place in a host layout through frame counts of 1 and
 * 12, reading back its label, its enabled state, the spin box limit and the change callback.
 */
#include "views/results/qt/FrameSelectForm.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace lamivex;

TEST(FrameSelectForm, StripFollowsTheFrameCountAndReportsSpunFrames)
{
    QWidget side;
    auto* layout = new QVBoxLayout(&side);
    layout->addWidget(new QLabel("below"));
    auto* form = new TAniFrameSelectForm;
    form->initComponent(&side);
    EXPECT_EQ(layout->indexOf(form), 0);
    EXPECT_EQ(form->frameLabel()->text(), "of 100");

    int calls = 0;
    form->setChangeProc([&] { ++calls; });
    form->setFrameCount(1);
    EXPECT_FALSE(form->panel()->isEnabled());
    EXPECT_EQ(form->frameLabel()->text(), "of 1");

    form->setFrameCount(12);
    EXPECT_TRUE(form->panel()->isEnabled());
    EXPECT_EQ(form->frameLabel()->text(), "of 12");
    EXPECT_EQ(form->frameSpinEdit()->maximum(), 12);
    form->frameSpinEdit()->setValue(7);
    EXPECT_EQ(form->getSelectedFrame(), 7);
    // Only the spin to 7 has notified: neither change of the count, to 1 or to 12, ran the
    // callback.
    EXPECT_EQ(calls, 1);
    form->frameSpinEdit()->setValue(40); // the box keeps to 12
    EXPECT_EQ(form->getSelectedFrame(), 12);
}
