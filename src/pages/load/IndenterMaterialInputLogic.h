#pragma once
// The indenter's material line of the load page: Poisson's ratio, Young's
// modulus (kept in GPa, shown in a unit of the modulus box: 0 TPa, 1 GPa,
// 2 MPa) and the material chosen from the database list. A typed value
// resets the list to its first entry; values written for a chosen database
// material do not.

#include <functional>
#include <string>
#include <vector>

namespace lamivex {

class IOrvikIniFile;

struct TDatabaseMaterialValues {
    bool found = false;
    double emodInGigaPascal = 0;
    double ny = 0;
};

class TIndenterMaterialInputLogic {
public:
    // Looks up the n-th record (from 0) of a name in the material database.
    using TLookup = std::function<TDatabaseMaterialValues(const std::string& aName, int aOccurrence)>;

    double getNyValue() const { return fNy; }
    void setNyValue(double aValue) { fNy = aValue; }
    double getEmodValueInGigaPascal() const { return fEmod; }
    void setEmodValueInGigaPascal(double aValue) { fEmod = aValue; }
    int getEmodUnitIndex() const { return fUnitIndex; }
    void setEmodUnitIndex(int aIndex) { fUnitIndex = aIndex < 0 || aIndex > 2 ? 1 : aIndex; }
    // The modulus in the shown unit, and back.
    double emodInShownUnit() const;
    void setEmodFromShownUnit(double aValue);

    const std::vector<std::string>& items() const { return fItems; }
    // Keeps the selection (the first entry when there was none).
    void fillItems(std::vector<std::string> aItems);
    int getSelectedIndex() const { return fSelected; }
    void setSelectedIndex(int aIndex) { fSelected = aIndex; }
    std::string selectedText() const;

    // The user typed into either edit.
    void valueTyped();
    // The user chose entry aIndex: its database values are taken; true when
    // they were found (the caller is then told).
    bool materialChosen(int aIndex, const TLookup& aLookup);

    // name_matname, name_ny, name_E (GPa), name_e_unit (always 1).
    void saveInputs(IOrvikIniFile& aIni, const std::string& aSection, const std::string& aName) const;

    // The material name of a database entry: the text before " (E:"
    // (with the blank before it); empty without it.
    static std::string materialNameOf(const std::string& aItem);

private:
    double fNy = 0.1;
    double fEmod = 1140;
    int fUnitIndex = 1;
    std::vector<std::string> fItems;
    int fSelected = -1;
    bool fChangedBySelectBox = false;
};

} // namespace lamivex
