#pragma once

#include <map>
#include <string>

#include "core/BaseManager.h"
#include "ui/UIPanel.h"

/// Knows every panel under the canvas. Asking for one that is not there does nothing.
class UIManager final : public BaseManager<UIManager> {
public:
    template <class T>
    Ref<T> GetPanel() const {
        for (const auto& [name, object] : panels) {
            if (auto panel = object.template Get<T>()) return panel;
        }
        return {};
    }
    template <class T>
    void ShowPanel() const {
        if (const auto panel = GetPanel<T>()) panel->ShowPanel();
    }
    template <class T>
    void HidePanel() const {
        if (const auto panel = GetPanel<T>()) panel->HidePanel();
    }
    template <class T>
    bool IsShown() const {
        const auto panel = GetPanel<T>();
        return panel && panel->Object().IsActive();
    }
    /// These two switch the object alone, without the panel's own steps.
    void ShowPanel(const std::string& panelName) const;
    void HidePanel(const std::string& panelName) const;

    /// At the pointer.
    void ShowRight() const;
    void ShowWrong() const;
    void ShowRight(Vec2 worldPos) const;
    void ShowWrong(Vec2 worldPos) const;

    void Bind(Fields& f) override;
    void OnCreate() override;

private:
    std::map<std::string, SceneObject> panels;
    SceneObject uiCanvas;
};
