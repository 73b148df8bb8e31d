/*
 * Clicks through a small form with two tabbed pages and one button that has no page, checking the
 * current page, the bold button font and the procedures run, and finally moves the page stack into
 * another widget.
 */
#include "modules/modulus/qt/MultiPageForm.h"

#include "support/ScreenshotSupport.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace lamivex {
namespace {

struct TLabelPart : IMultiPagePart {
    explicit TLabelPart(QString aText) : text(std::move(aText)) {}
    void assign2Tab(INativeTabSheet& aTab) override
    {
        auto* sheet = static_cast<QWidget*>(aTab.getComponent());
        auto* l = new QVBoxLayout(sheet);
        // The sheet is the Qt parent of layout and label and deletes them, so this pointer owns
        // nothing.
        label = new QLabel(text, sheet);
        l->addWidget(label);
    }
    QString text;
    QLabel* label = nullptr;
};

TEST(MultiPageForm, ButtonsSelectPagesAndRunTheirProcedures)
{
    TMultiPageForm form;
    TLabelPart loadDepth("load depth curve"), values("values table");
    int shown = 0, exported = 0;
    // Added first, this entry takes button 0 but no page in the stack, so "load depth" is page 0
    // and "values" page 1.
    form.addNonTabbedPage("export", [&](QObject*) { ++exported; });
    form.addPage(
        loadDepth, "load depth", [&](QObject*) { ++shown; }, true);
    QPushButton* valuesButton = form.addPage(
        values, "values", [&](QObject*) { ++shown; }, true);
    form.setGroupDesign(1);
    form.resize(520, 240);
    form.show();
    EXPECT_EQ(form.pages()->currentIndex(), 0);
    valuesButton->click();
    EXPECT_EQ(form.pages()->currentIndex(), 1);
    EXPECT_TRUE(valuesButton->font().bold());
    EXPECT_EQ(shown, 1);
    // Its procedure runs, yet page 1 stays current.
    form.button(0)->click();
    EXPECT_EQ(exported, 1);
    EXPECT_EQ(form.pages()->currentIndex(), 1);
    EXPECT_FALSE(form.button(0)->font().bold());
    form.setPageSkin();
    const QImage shot = test::grabScreenshot(form, "multi_page_form");
    EXPECT_GT(test::distinctColours(shot), 3);

    QWidget host;
    new QVBoxLayout(&host);
    form.assignPageControl(&host);
    EXPECT_TRUE(host.isAncestorOf(form.pages()));
}

} // namespace
} // namespace lamivex
