/*
 * Lays out a row of equally wide buttons and keeps track of the selected page. A new button first
 * gets its place from its index in the whole row; the page or non-tabbed path then replaces its
 * tag, which a click on a page button compares with the selected page. Alignment and grouping
 * rework positions that are already set, so they act on the buttons added so far.
 */
#include "modules/modulus/MultiPageLayout.h"

namespace lamivex {

int TMultiPageLayout::createButton(const std::string& aName, bool aEnabled)
{
    TMultiPageButton b;
    b.caption = aName;
    b.tag = static_cast<int>(fButtons.size());
    b.enabled = aEnabled;
    // With the default sizes the third button starts at 2 * 100 + 8 = 208 and, being 96 wide, ends
    // at 304.
    b.left = b.tag * fBtnWidth + fBtnOffset;
    b.width = fBtnWidth - 4;
    fButtons.push_back(b);
    return b.tag;
}

int TMultiPageLayout::addPage(const std::string& aName, bool aEnabled)
{
    const int index = createButton(aName, aEnabled);
    TMultiPageButton& b = fButtons.back();
    b.page = true;
    b.pageIndex = static_cast<int>(fPageButtons.size());
    b.tag = b.pageIndex;
    fPageButtons.push_back(index);
    if (b.pageIndex == 0)
        fActivePage = 0;
    return index;
}

int TMultiPageLayout::addNonTabbedPage(const std::string& aName)
{
    const int index = createButton(aName, true);
    fNonPageButtons.push_back(index);
    fButtons.back().tag = kNonTabbedTagBase + static_cast<int>(fNonPageButtons.size());
    return index;
}

bool TMultiPageLayout::clickButton(int aButton)
{
    const TMultiPageButton& clicked = fButtons.at(static_cast<std::size_t>(aButton));
    if (!clicked.page)
        return false;
    fActivePage = clicked.tag;
    for (TMultiPageButton& b : fButtons)
        b.highlighted = b.tag == fActivePage;
    return true;
}

void TMultiPageLayout::alignButtons()
{
    const TMultiPageButton* previous = nullptr;
    for (TMultiPageButton& b : fButtons) {
        if (!b.visible)
            continue;
        if (previous) {
            b.top = previous->top;
            b.left = previous->right() + fBtnOffset;
        }
        previous = &b;
    }
}

bool TMultiPageLayout::setGroupDesign()
{
    if (fPageButtons.empty() || fNonPageButtons.empty())
        return false;
    for (int i : fNonPageButtons)
        fButtons[static_cast<std::size_t>(i)].group = TMultiPageButton::Group::Left;
    // Read before the loop, because the loop moves this very button. Page buttons at 108 and 208
    // land on 4 and 104, so their spacing stays.
    const int firstLeft = fButtons[static_cast<std::size_t>(fPageButtons.front())].left;
    for (int i : fPageButtons) {
        TMultiPageButton& b = fButtons[static_cast<std::size_t>(i)];
        b.group = TMultiPageButton::Group::Right;
        b.left = b.left - firstLeft + 4;
    }
    fLeftGroupWidth = fButtons[static_cast<std::size_t>(fNonPageButtons.back())].right() + 4;
    fGroups = true;
    return true;
}

} // namespace lamivex
