/*
 * In-memory fakes that let the logic of the number and unit edits run without widgets. Each GUI
 * fake works on a Shared struct held by reference: a test presets inputs such as ctrl or dpi there
 * and reads back text, items or the enabled flag. The struct must therefore outlive its fake.
 * Layout calls are mostly ignored, and position queries return fixed values.
 */
#pragma once
// Recording fakes of the number and unit edit GUI sides.

#include "app/widgets/NumberEdit.h"
#include "app/widgets/UnitEdit.h"

#include <string>
#include <vector>

namespace lamivex::test {

class FakeDecimalEditGUI : public IDecimalEditGUI {
public:
    // Kept apart from the fake so that a test can still read and change the state after passing
    // the fake on.
    struct Shared {
        std::string text = "1";
        bool ctrl = false;
        bool enabled = true;
        IDecimalEditLogic* logic = nullptr;
    };
    explicit FakeDecimalEditGUI(Shared& aShared) : s(aShared) {}
    std::string getContent() override { return s.text; }
    void setContent(const std::string& aTxt) override
    {
        // The text is stored before the notification, so a DoChange that asks for the content sees
        // the new value. A DoChange that sets the content again re-enters this method.
        s.text = aTxt;
        // Until setLogicClass has run there is no one to notify, and the text is just stored.
        if (s.logic)
            s.logic->DoChange();
    }
    void setEnabled(bool aValue) override { s.enabled = aValue; }
    void setPosition(int, int, int) override {}
    void setVisibility(bool) override {}
    void setLogicClass(IDecimalEditLogic* aLogic) override { s.logic = aLogic; }
    void setColor(std::uint32_t) override {}
    void alignToRightTop() override {}
    void alignToLeftBottom() override {}
    void moveLeft(int) override {}
    void moveUp(int) override {}
    bool isVisible() override { return true; }
    void setFontSize(int) override {}
    void setWidth(int) override {}
    int getWidth() override { return 0; }
    void setHint(const std::string&) override {}
    bool isCtrlKeyDown() override { return s.ctrl; }

    Shared& s;
};

class RecordingCaller : public IDecimalEditCaller {
public:
    // Both kinds of event go into one list, which keeps their relative order; leaving edit 2 adds
    // "left 2".
    void decimalEditLeaved(int aIdx) override { events.push_back("left " + std::to_string(aIdx)); }
    void decimalEditChanged(int aIdx) override { events.push_back("changed " + std::to_string(aIdx)); }
    std::vector<std::string> events;
};

class FakeUnitEditGUI : public IUnitEditGUI {
public:
    struct Shared {
        std::vector<std::string> items;
        int index = -1;
        int selectorWidth = 0;
        int dpi = 96;
        bool enabled = true;
    };
    explicit FakeUnitEditGUI(Shared& aShared) : s(aShared) {}
    void setUnitItems(const std::vector<std::string>& aItems) override { s.items = aItems; }
    std::vector<std::string> getUnitItems() override { return s.items; }
    int getComboIndex() override { return s.index; }
    void setComboIndex(int aIndex) override
    {
        // An index outside the list becomes -1, meaning no selection. With three items 2 is kept
        // while 3 turns into -1, and with an empty list the result is -1 for whatever is passed.
        s.index = aIndex >= 0 && aIndex < static_cast<int>(s.items.size()) ? aIndex : -1;
    }
    void setSelectorWidth(int aWidth) override { s.selectorWidth = aWidth; }
    int getScreenDpi() override { return s.dpi; }
    void setPosition(int, int, int) override {}
    int getLeft() override { return 0; }
    int getTop() override { return 0; }
    bool isVisible() override { return true; }
    void setVisibility(bool) override {}
    void bringToFront() override {}
    TNativeComponent getComponentParent() override { return nullptr; }
    void moveLeft(int) override {}
    void alignToRight() override {}
    void alignToLeftBottom() override {}
    void setEnabled(bool aValue) override { s.enabled = aValue; }
    void setSelectorFontSize(int) override {}

    Shared& s;
};

} // namespace lamivex::test
