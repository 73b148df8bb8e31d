#pragma once
// Base of the project-data sections: one object per page or result part,
// holding the values the page writes into its section of the project file.

#include <string>

namespace lamivex {

class TQVProjectData {
public:
    // Stores the section name; the object starts not set. A descendant
    // calls resetData() at the end of its own constructor (a base
    // constructor cannot reach the descendant's standard values).
    explicit TQVProjectData(std::string aSection) : fSection(std::move(aSection)) {}
    virtual ~TQVProjectData() = default;

    const std::string& getSection() const { return fSection; }
    // Marks the object as filled by its page; only marked objects are written.
    void setData() { fWasSet = true; }
    bool dataWasSet() const { return fWasSet; }
    // Clears the mark and restores the standard values.
    void setStandardValues()
    {
        fWasSet = false;
        resetData();
    }

    virtual void resetData() = 0;

private:
    bool fWasSet = false;
    std::string fSection;
};

} // namespace lamivex
