#pragma once
// Shared fakes of the views/common tests.

#include "core/base/NumberText.h"
#include "views/common/StringItemList.h"

#include <string>
#include <vector>

namespace lamivex::test {

// A list control in memory.
class RecordingItemList : public IStringItemList {
public:
    std::vector<std::string> items;
    int index = -1;
    int clears = 0;
    void clearItems() override
    {
        items.clear();
        index = -1;
        ++clears;
    }
    void addItem(const std::string& text) override { items.push_back(text); }
    int getItemCount() const override { return static_cast<int>(items.size()); }
    std::string getItem(int i) const override { return items.at(static_cast<std::size_t>(i)); }
    void setItemIndex(int i) override { index = i; }
    int getItemIndex() const override { return index; }
};

// A text written with "." as it reads with the program's separator.
inline std::string withSeparator(std::string text)
{
    for (char& c : text)
        if (c == '.')
            c = getDecimalSeparator();
    return text;
}

} // namespace lamivex::test
