/*
 * Registers the panels found under the canvas by object name and wires them up at creation. Later
 * calls find a panel through that map, by type or by name, and the right and wrong marks are
 * passed on to InfoPanel.
 */
#include "ui/UIManager.h"

#include "engine/base/Guarded.h"
#include "engine/input/Input.h"
#include "engine/scene/Templates.h"
#include "ui/InfoPanel.h"

REGISTER_COMPONENT(UIManager);

void UIManager::Bind(Fields& f) { f("uiCanvas", uiCanvas); }

void UIManager::OnCreate() {
    BaseManager::OnCreate();
    for (const auto& panel : uiCanvas.GetAll<UIPanel>()) {
        const SceneObject object = panel->Object();
        // The first panel with a name wins; a later one is not initialised here, so its buttons
        // and show events stay unconnected.
        if (!panels.emplace(object.Name(), object).second) {
            Log::Error("two panels are named \"{}\"", object.Name());
            continue;
        }
        panel->Init(object);
        // Init comes first because InitCached may look up children by name, as WinPanel does.
        Guarded([&] { panel->InitCached(); });
        Log::Debug("---> 初始化ui{}", object.Name());
    }
}

void UIManager::ShowPanel(const std::string& panelName) const {
    if (panels.contains(panelName)) panels.at(panelName).Show();
}

void UIManager::HidePanel(const std::string& panelName) const {
    if (panels.contains(panelName)) panels.at(panelName).Hide();
}

void UIManager::ShowRight() const { ShowRight(Input::PointerWorld()); }
void UIManager::ShowWrong() const { ShowWrong(Input::PointerWorld()); }

void UIManager::ShowRight(Vec2 worldPos) const {
    if (const auto marks = GetPanel<InfoPanel>()) marks->ShowRight(worldPos);
}

void UIManager::ShowWrong(Vec2 worldPos) const {
    if (const auto marks = GetPanel<InfoPanel>()) marks->ShowWrong(worldPos);
}
