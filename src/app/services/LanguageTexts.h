#pragma once
// Language texts: labels and menu texts looked up by identifier in the
// current language's table. Forms register the controls that take such a
// text (through ILanguageForm); objects that build their texts in code
// register as self-changers. This build carries English only: both language
// slots hold the same table.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace lamivex {

// The text an identifier without entry answers.
inline constexpr const char* kNoLanguageEntry = "no entry found";

class ILanguageData {
public:
    virtual ~ILanguageData() = default;
    virtual std::string getLanguageData(int aId) const = 0;
};

class TLanguageData : public ILanguageData {
public:
    std::string getLanguageData(int aId) const override;

protected:
    void add(int aId, std::string aText) { fDataDic[aId] = std::move(aText); }

private:
    std::map<int, std::string> fDataDic;
};

class TOrvikLanguageEng : public TLanguageData {
public:
    TOrvikLanguageEng();
};

// A control that can take a language text: it sets its "caption" and "text"
// (whichever it has) and answers false when it has neither.
class ILanguageTextTarget {
public:
    virtual ~ILanguageTextTarget() = default;
    virtual bool setLanguageText(const std::string& aText) = 0;
};

// A form whose marked controls are translated: the controls with their text
// identifiers, the form itself first when it is marked.
class ILanguageForm {
public:
    virtual ~ILanguageForm() = default;
    virtual std::vector<std::pair<ILanguageTextTarget*, int>> getLanguageTargets() = 0;
};

class ILanguageSelfChange {
public:
    virtual ~ILanguageSelfChange() = default;
    virtual void applyLanguage(const ILanguageData& aData) = 0;
};

class ILanguageContainer {
public:
    virtual ~ILanguageContainer() = default;
    virtual void addLanguageSelfChanger(std::shared_ptr<ILanguageSelfChange> aChanger) = 0;
    virtual void changeLanguage(int aLangId) = 0;
    virtual void addLanguageForm(std::shared_ptr<ILanguageForm> aForm) = 0;
    virtual std::string getText(int aId) = 0;
};

class TLanguageContainer : public ILanguageContainer {
public:
    void addLanguageSelfChanger(std::shared_ptr<ILanguageSelfChange> aChanger) override;
    void changeLanguage(int aLangId) override;
    void addLanguageForm(std::shared_ptr<ILanguageForm> aForm) override;
    std::string getText(int aId) override;
    int getLanguageId() const { return fLangId; }

protected:
    virtual const ILanguageData& getLanguageDataFor(int aLangId) const = 0;

private:
    int fLangId = 0;
    std::vector<std::shared_ptr<ILanguageForm>> fForms;
    std::vector<std::shared_ptr<ILanguageSelfChange>> fSelfChanger;
};

// Language 0 is US English, every other identifier UK English.
class TLanguageContainerQV : public TLanguageContainer {
protected:
    const ILanguageData& getLanguageDataFor(int aLangId) const override
    {
        return aLangId == 0 ? fLangUS : fLangUK;
    }

private:
    TOrvikLanguageEng fLangUS;
    TOrvikLanguageEng fLangUK;
};

// Applies the texts of aData to every target of aForm, in the form's order.
void applyLanguageToForm(ILanguageForm& aForm, const ILanguageData& aData);

std::shared_ptr<ILanguageContainer> createLanguageContainer();
// The program-wide container, created on first use.
ILanguageContainer& getLanguageContainer();
std::string getLanguageText(int aId);
void addLanguageForm(std::shared_ptr<ILanguageForm> aForm);
void addLanguageSelfChanger(std::shared_ptr<ILanguageSelfChange> aChanger);

} // namespace lamivex
