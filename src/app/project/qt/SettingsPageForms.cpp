#include "app/project/qt/SettingsPageForms.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <map>
#include <string>

namespace lamivex {

QCheckBox* settingsFlagBox(const QString& caption, bool& flag, std::vector<std::function<void()>>& updaters)
{
    auto* cb = new QCheckBox(caption);
    QObject::connect(cb, &QCheckBox::toggled, cb, [&flag](bool on) { flag = on; });
    updaters.push_back([cb, &flag] { cb->setChecked(flag); });
    return cb;
}

QSpinBox* settingsIntBox(int lo, int hi, int& value, std::vector<std::function<void()>>& updaters)
{
    auto* sb = new QSpinBox;
    sb->setRange(lo, hi);
    sb->setMaximumWidth(90);
    QObject::connect(sb, &QSpinBox::valueChanged, sb, [&value](int v) { value = v; });
    updaters.push_back([sb, &value] { sb->setValue(value); });
    return sb;
}

TGraph3DSettingsForm::TGraph3DSettingsForm(std::shared_ptr<TGraph3DSettingsLogic> aLogic)
    : fLogic(std::move(aLogic))
{
    auto& g = *fLogic;
    auto* lay = new QVBoxLayout(this);
    auto* shadow = new QGroupBox("shadowed plot");
    auto* sl = new QHBoxLayout(shadow);
    auto* top = new QRadioButton("top");
    auto* bottom = new QRadioButton("at bottom");
    sl->addWidget(new QLabel("show shadowed plot"));
    sl->addWidget(top);
    sl->addWidget(new QLabel("or"));
    sl->addWidget(bottom);
    sl->addStretch();
    connect(top, &QRadioButton::toggled, this, [&g](bool on) { g.shadowOnTop = on; });
    fUpdaters.push_back([top, bottom, &g] {
        top->setChecked(g.shadowOnTop);
        bottom->setChecked(!g.shadowOnTop);
    });
    auto* view = new QGroupBox("view point");
    auto* vl = new QFormLayout(view);
    vl->addRow("theta:", settingsIntBox(0, 359, g.theta, fUpdaters));
    vl->addRow("phi:", settingsIntBox(0, 359, g.phi, fUpdaters));
    auto* scaling = new QGroupBox("scaling");
    auto* cl = new QVBoxLayout(scaling);
    cl->addWidget(settingsFlagBox("use complete availabe space for plot", g.completeSpace, fUpdaters));
    lay->addWidget(shadow);
    lay->addWidget(view);
    lay->addWidget(scaling);
    lay->addStretch();
}

TGraph2DSettingsForm::TGraph2DSettingsForm(std::shared_ptr<TGraph2DSettingsLogic> aLogic)
    : fLogic(std::move(aLogic))
{
    auto& g = *fLogic;
    auto* lay = new QVBoxLayout(this);
    auto* save = new QGroupBox("save options");
    auto* sl = new QVBoxLayout(save);
    sl->addWidget(new QLabel("choose preselected save options"));
    sl->addWidget(
        settingsFlagBox("hide options window and save selected pictures unscaled", g.hideOptions, fUpdaters));
    sl->addWidget(settingsFlagBox("all", g.all, fUpdaters));
    sl->addWidget(settingsFlagBox("density plot", g.density, fUpdaters));
    sl->addWidget(settingsFlagBox("upper linegraph", g.upper, fUpdaters));
    sl->addWidget(settingsFlagBox("lower linegraph", g.lower, fUpdaters));
    auto* scaling = new QGroupBox("scaling");
    (new QVBoxLayout(scaling))
        ->addWidget(settingsFlagBox("use quadratic region for density plot", g.useQuadratic, fUpdaters));
    auto* view = new QGroupBox("view");
    (new QVBoxLayout(view))
        ->addWidget(settingsFlagBox("hide linegraphs on left side", g.hideLineGraph, fUpdaters));
    lay->addWidget(save);
    lay->addWidget(scaling);
    lay->addWidget(view);
    lay->addStretch();
}

TmessageSettingForm::TmessageSettingForm(std::shared_ptr<TMessageSettingsLogic> aLogic)
    : fLogic(std::move(aLogic))
{
}

void TmessageSettingForm::createPage()
{
    auto& m = *fLogic;
    auto* grid = new QGridLayout(this);
    std::map<std::string, QVBoxLayout*> groups;
    std::vector<std::string> order;
    std::vector<MessageKeyInfo> shown = TMessageSettingsLogic::keys();
    if (TMessageSettingsLogic::withEmodTool())
        for (const auto& k : TMessageSettingsLogic::emodToolKeys())
            shown.push_back(k);
    for (const auto& k : shown) {
        // The groups of modules this program does not register stay hidden.
        if (std::string(k.group) == "strelvo" || std::string(k.group) == "post impact module")
            continue;
        if (!groups.count(k.group)) {
            auto* box = new QGroupBox(k.group);
            groups[k.group] = new QVBoxLayout(box);
            const int n = static_cast<int>(order.size());
            grid->addWidget(box, n / 3, n % 3);
            order.push_back(k.group);
        }
        auto* cb = new QCheckBox(k.caption);
        const int key = k.key;
        connect(cb, &QCheckBox::toggled, cb, [&m, key](bool on) { m.setByIndex(key, on); });
        // The two save-message boxes always show unchecked.
        const bool alwaysOff = key == 22 || key == 32;
        fUpdaters.push_back([cb, &m, key, alwaysOff] { cb->setChecked(!alwaysOff && m.showMessage(key)); });
        groups[k.group]->addWidget(cb);
    }
    for (auto& g : groups)
        g.second->addStretch();
    grid->setRowStretch(3, 1);
}

std::shared_ptr<IGraph3DSettingsFormular>
TFormularFactorySettingsQt::createGraph3DSettingsFormular(std::shared_ptr<TGraph3DSettingsLogic> aLogic)
{
    return heldForm<IGraph3DSettingsFormular>(new TGraph3DSettingsForm(std::move(aLogic)));
}

std::shared_ptr<IGraph2DSettingsFormular>
TFormularFactorySettingsQt::createGraph2DSettingsFormular(std::shared_ptr<TGraph2DSettingsLogic> aLogic)
{
    return heldForm<IGraph2DSettingsFormular>(new TGraph2DSettingsForm(std::move(aLogic)));
}

std::shared_ptr<IMessageSettingsFormular>
TFormularFactorySettingsQt::createMessageSettingsFormular(std::shared_ptr<TMessageSettingsLogic> aLogic)
{
    auto* form = new TmessageSettingForm(std::move(aLogic));
    form->createPage();
    return heldForm<IMessageSettingsFormular>(form);
}

} // namespace lamivex
