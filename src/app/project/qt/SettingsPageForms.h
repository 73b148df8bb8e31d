#pragma once
// The forms of the program settings pages that the formular factory makes:
// the 3D graph, 2D graph and message pages, and the factory that makes them.

#include "app/application/ApplicationServices.h"
#include "app/project/SettingsPages.h"
#include "app/widgets/qt/QtBridge.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QSpinBox;

namespace lamivex {

// A check box bound to a flag, and a spin box bound to an integer; the
// updaters show the bound values again.
QCheckBox* settingsFlagBox(const QString& caption, bool& flag, std::vector<std::function<void()>>& updaters);
QSpinBox* settingsIntBox(int lo, int hi, int& value, std::vector<std::function<void()>>& updaters);

// A settings form: its controls write to the logic at once, updatePage shows
// the logic's values; placed on a tab it fills it.
template <class TFormular> class TSettingsPageForm : public QWidget, public TFormular {
public:
    void updatePage() override
    {
        for (auto& u : fUpdaters)
            u();
    }
    void setComponentParent(INativeTabSheet& aSheet) override
    {
        if (QWidget* tab = widgetOf(aSheet.getComponent()))
            fillParent(this, tab);
    }

protected:
    std::vector<std::function<void()>> fUpdaters;
};

class TGraph3DSettingsForm : public TSettingsPageForm<IGraph3DSettingsFormular> {
public:
    explicit TGraph3DSettingsForm(std::shared_ptr<TGraph3DSettingsLogic> aLogic);

private:
    std::shared_ptr<TGraph3DSettingsLogic> fLogic;
};

class TGraph2DSettingsForm : public TSettingsPageForm<IGraph2DSettingsFormular> {
public:
    explicit TGraph2DSettingsForm(std::shared_ptr<TGraph2DSettingsLogic> aLogic);

private:
    std::shared_ptr<TGraph2DSettingsLogic> fLogic;
};

class TmessageSettingForm : public TSettingsPageForm<IMessageSettingsFormular> {
public:
    explicit TmessageSettingForm(std::shared_ptr<TMessageSettingsLogic> aLogic);
    // Builds the group boxes of the registered message keys.
    void createPage();

private:
    std::shared_ptr<TMessageSettingsLogic> fLogic;
};

// A form held through its interface: the holder frees it while no widget
// owns it; once placed on a tab, the tab's widget does.
template <class TInterface, class TForm> std::shared_ptr<TInterface> heldForm(TForm* aForm)
{
    return std::shared_ptr<TInterface>(aForm, [form = QPointer<QWidget>(aForm)](TInterface*) {
        if (form && !form->parent())
            delete form.data();
    });
}

// The real program settings forms; the animation options come from the
// animation views' factory, which builds on this one.
class TFormularFactorySettingsQt : public TFormularFactorySettings {
public:
    std::shared_ptr<IGraph3DSettingsFormular>
    createGraph3DSettingsFormular(std::shared_ptr<TGraph3DSettingsLogic> aLogic) override;
    std::shared_ptr<IGraph2DSettingsFormular>
    createGraph2DSettingsFormular(std::shared_ptr<TGraph2DSettingsLogic> aLogic) override;
    std::shared_ptr<IMessageSettingsFormular>
    createMessageSettingsFormular(std::shared_ptr<TMessageSettingsLogic> aLogic) override;
};

} // namespace lamivex
