#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

/// A screen or dialog on the canvas. It finds its children by name, in any letter case, and gets every button's click.
class UIPanel : public Component {
public:
    Event<> ShowPanel;
    Event<> HidePanel;

    void Init(SceneObject root);
    /// One-time set-up, right after Init.
    virtual void InitCached() {}
    virtual void Show() { Object().Show(); }
    virtual void Hide() { Object().Hide(); }
    virtual void OnBtnClick(std::string_view /*btnName*/) {}

    /// None if there is no such child.
    SceneObject GetGameObject(std::string_view objName) const;
    template <class T>
    Ref<T> GetUIComponent(std::string_view componentName) const {
        const SceneObject object = GetGameObject(componentName);
        return object ? object.Get<T>() : Ref<T>{};
    }

protected:
    /// Shows the panel with `card` growing from nothing to `scale`.
    void PopIn(SceneObject card, float scale = 1);
    /// Shrinks `card` away, then sets Playing and hides the panel. Its buttons are dead meanwhile.
    void PopOut(SceneObject card, bool fade = true);
    /// Calls `imageShake` now and every half second until CancelInvoke.
    void Blink(std::function<void()> imageShake);

private:
    std::map<std::string, SceneObject> childGameObjects;
    Tween closing;
};
