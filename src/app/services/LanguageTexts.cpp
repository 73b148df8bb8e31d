/*
 * Looks up texts by number and hands them to the registered forms and self-changers. A language
 * change stores the identifier, picks the table for it, then walks the forms and after them the
 * self-changers, which fetch what they need from the same table. Registering only stores the
 * object, so its texts are first applied by the next changeLanguage. The free functions at the end
 * all work on one container kept in the program context.
 */
#include "app/services/LanguageTexts.h"

#include "core/base/ProgramContext.h"

namespace lamivex {

std::string TLanguageData::getLanguageData(int aId) const
{
    // A number without an entry gives the visible placeholder, while an entry with an empty text,
    // such as 158, gives that empty text.
    auto it = fDataDic.find(aId);
    return it == fDataDic.end() ? std::string(kNoLanguageEntry) : it->second;
}

TOrvikLanguageEng::TOrvikLanguageEng()
{
    // The numbers are the keys that forms and callers pass in, so changing one here breaks its
    // users. Gaps between the groups are harmless, as the lookup goes through a map.
    static const std::pair<int, const char*> kTable[] = {
        {1, "directoy information"},
        {2, "executable directory:"},
        {3, "used database:"},
        {4, "program settings:"},
        {5, "qst directory:"},
        {6, "personal examples:"},
        {7, "&German"},
        {8, "&English"},
        {9, "&Standard design"},
        {10, "&Test design"},
        {11, "&New features test"},
        {12, "programming"},
        {13, "GUI design"},
        {14, "further information"},
        {15, "or email to"},
        {16, "freeware-components used by"},
        {17, "We would like to thank the authors of the following"},
        {18, "Lamivex, Quarnis, Varnel and Doralin are trademarks of their owner. All other names are "
             "trademarks of their respective owners."},
        {19, "program information"},
        {20, "report a bug"},
        {21, "module/component:"},
        {22,
         "If you think your problem could be caused by your settings please close the software after your "
         "email program is started an attach the file "},
        {23, " from your installation directory."},
        {24, "bug description:"},
        {25, "material page"},
        {26, "gradient page"},
        {27, "defects page"},
        {28, "indenter page"},
        {29, "loaddot page"},
        {30, "load page"},
        {31, "linegraph view"},
        {32, "graph2d view"},
        {33, "graph3d view"},
        {34, "compare view"},
        {35, "animation view"},
        {36, "result page"},
        {37, "input page"},
        {38, "measurement page"},
        {39, "valuebrowser"},
        {40, "settings"},
        {41, "calc young's modulus page"},
        {42, "calculation page"},
        {43, "other"},
        {100, "Poisson's ratio"},
        {101, "Young's modulus"},
        {102, "select from database"},
        {103, "layer thickness"},
        {104, "intrinsic stresses"},
        {150, "substrate"},
        {151, "layer"},
        {152, "E:"},
        {153, "GPa"},
        {154, "in x:"},
        {155, "GPa"},
        {156, "in y:"},
        {157, "GPa"},
        {158, ""},
        {159, "h:"},
        {160, "\xC2\xB5m"},
        {200, "Lamivex"},
        {201, "\xC2\xAE"},
        {202, "IStress"},
        {300, "define indenter or contact pairing"},
        {400, "von Mises stress"},
        {401, "v. Mises stress"},
        {500, "plastic region"},
        {501, "material options"},
    };
    // add assigns, so if a number stood twice in the table the later text would win.
    for (const auto& [id, text] : kTable)
        add(id, text);
}

void applyLanguageToForm(ILanguageForm& aForm, const ILanguageData& aData)
{
    // Null targets are skipped. The answer of setLanguageText is ignored, so a control without a
    // caption or text does not stop the rest.
    for (const auto& [target, id] : aForm.getLanguageTargets())
        if (target)
            target->setLanguageText(aData.getLanguageData(id));
}

void TLanguageContainer::addLanguageSelfChanger(std::shared_ptr<ILanguageSelfChange> aChanger)
{
    if (aChanger)
        fSelfChanger.push_back(std::move(aChanger));
}

void TLanguageContainer::addLanguageForm(std::shared_ptr<ILanguageForm> aForm)
{
    // Null is dropped here because changeLanguage dereferences every stored form without a check.
    // The container shares ownership, so a registered form lives at least as long as its entry.
    if (aForm)
        fForms.push_back(std::move(aForm));
}

void TLanguageContainer::changeLanguage(int aLangId)
{
    // Stored before the walk, so a form or changer that calls getText while it is being translated
    // already gets the new language.
    fLangId = aLangId;
    const ILanguageData& data = getLanguageDataFor(aLangId);
    // Copies, so that a form registering another one while it is translated
    // does not invalidate the walk.
    auto forms = fForms;
    // A form added during this walk lands in fForms only and is not translated in this round.
    for (const auto& form : forms)
        applyLanguageToForm(*form, data);
    // Copied after the forms are done, so a changer registered by a form during its translation is
    // still served in this round.
    auto changers = fSelfChanger;
    for (const auto& changer : changers)
        changer->applyLanguage(data);
}

std::string TLanguageContainer::getText(int aId)
{
    // The table is chosen again on each call from the stored identifier: 0 takes the US slot, 3 or
    // -1 the UK slot.
    return getLanguageDataFor(fLangId).getLanguageData(aId);
}

std::shared_ptr<ILanguageContainer> createLanguageContainer()
{
    return std::make_shared<TLanguageContainerQV>();
}

namespace {
struct LanguageState {
    std::shared_ptr<ILanguageContainer> container;
};
} // namespace

ILanguageContainer& getLanguageContainer()
{
    auto& state = programContext().state<LanguageState>();
    // Created on the first request, so registration works in any order without a separate set-up
    // step.
    if (!state.container)
        state.container = createLanguageContainer();
    return *state.container;
}

std::string getLanguageText(int aId)
{
    return getLanguageContainer().getText(aId);
}
void addLanguageForm(std::shared_ptr<ILanguageForm> aForm)
{
    getLanguageContainer().addLanguageForm(std::move(aForm));
}
void addLanguageSelfChanger(std::shared_ptr<ILanguageSelfChange> aChanger)
{
    getLanguageContainer().addLanguageSelfChanger(std::move(aChanger));
}

} // namespace lamivex
