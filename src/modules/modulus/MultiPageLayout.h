#pragma once
// The button arithmetic of the multi-page form: one push button per page
// (which selects it) or per non-tabbed page (which only runs a procedure),
// in a row at the top of the form, optionally in two groups. Pixels,
// relative to the button bar or to the group panel that holds a button.

#include <string>
#include <vector>

namespace lamivex {

inline constexpr int kMultiPageButtonTop = 4;
// Non-tabbed buttons are tagged from 101 on.
inline constexpr int kNonTabbedTagBase = 100;

struct TMultiPageButton {
    enum class Group { Bar, Left, Right };
    std::string caption;
    int tag = 0;
    int left = 0;
    int top = kMultiPageButtonTop;
    int width = 0;
    bool enabled = true;
    bool visible = true;
    bool highlighted = false;
    bool page = false;
    int pageIndex = -1; // a page button's page
    Group group = Group::Bar;
    int right() const { return left + width; }
};

class TMultiPageLayout {
public:
    // A page button; answers its index in buttons(). The first page becomes
    // the selected one.
    int addPage(const std::string& aName, bool aEnabled);
    // A button that only runs its procedure.
    int addNonTabbedPage(const std::string& aName);
    // Makes the page of a page button the selected one and highlights the
    // buttons whose tag is that page. A non-tabbed button changes nothing
    // and answers false.
    bool clickButton(int aButton);
    // Each visible button after the first is placed right of the visible
    // button before it, the offset apart.
    void alignButtons();
    // Non-tabbed buttons into the left group, page buttons into the right
    // group from 4 on; the left group as wide as its last button + 4.
    // Needs one button of each kind (false otherwise, nothing changes).
    bool setGroupDesign();

    void setButtonOffset(int aValue) { fBtnOffset = aValue; }
    void setButtonSize(int aValue) { fBtnWidth = aValue; }
    void setButtonVisible(int aButton, bool aVisible)
    {
        fButtons.at(static_cast<std::size_t>(aButton)).visible = aVisible;
    }
    void setButtonEnabled(int aButton, bool aEnabled)
    {
        fButtons.at(static_cast<std::size_t>(aButton)).enabled = aEnabled;
    }

    const std::vector<TMultiPageButton>& buttons() const { return fButtons; }
    int getActivePage() const { return fActivePage; }
    int getPageCount() const { return static_cast<int>(fPageButtons.size()); }
    bool groupsShown() const { return fGroups; }
    int getLeftGroupWidth() const { return fLeftGroupWidth; }

private:
    int createButton(const std::string& aName, bool aEnabled);

    std::vector<TMultiPageButton> fButtons;
    std::vector<int> fPageButtons;
    std::vector<int> fNonPageButtons;
    int fBtnOffset = 8;
    int fBtnWidth = 100;
    int fActivePage = -1;
    bool fGroups = false;
    int fLeftGroupWidth = 181;
};

} // namespace lamivex
