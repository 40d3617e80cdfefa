/*
 * Gives panels their child lookup, click routing and pop animations. Init must run first: it fills
 * the name map and connects the events and buttons that the rest relies on. PopOut keeps its tween
 * in closing, which both blocks clicks and stops a second close until the card is gone.
 */
#include "ui/UIPanel.h"

#include <cctype>

#include "core/StateManager.h"
#include "engine/base/Log.h"
#include "engine/canvas/Button.h"

namespace {

std::string Lower(std::string_view name) {
    std::string lower;
    for (const unsigned char letter : name) lower += static_cast<char>(std::tolower(letter));
    return lower;
}

}  // namespace

void UIPanel::Init(SceneObject root) {
    ShowPanel += [this] { Show(); };
    HidePanel += [this] { Hide(); };
    for (const SceneObject object : root.Subtree()) {
        if (object.Name().empty()) continue;
        // Names differing only in case clash: after "Close", a "close" is logged and gets no click
        // handler.
        if (!childGameObjects.emplace(Lower(object.Name()), object).second) {
            Log::Error("Please Rename : {}", object.Name());
        } else if (const auto button = object.Get<Button>()) {
            button->Clicked += [this, object] {
                if (!closing.IsActive()) OnBtnClick(object.Name());
            };
        }
    }
}

SceneObject UIPanel::GetGameObject(std::string_view objName) const {
    const auto found = childGameObjects.find(Lower(objName));
    return found == childGameObjects.end() ? SceneObject{} : found->second;
}

void UIPanel::PopIn(SceneObject card, float scale) {
    card.StopAllTweens();
    Object().StopAllTweens();
    Object().SetOpacity(1);
    card.SetScale(0);
    card.TweenScale(scale, 0.4f).SetEase(Ease::OutBack);
    // Called by its qualified name, since an overridden Show is what calls PopIn and would
    // recurse.
    UIPanel::Show();
}

void UIPanel::PopOut(SceneObject card, bool fade) {
    if (closing.IsActive()) return;
    if (fade) Object().TweenOpacity(0, 0.3f);
    closing = card.TweenScale(0, 0.4f).SetEase(Ease::InBack).OnComplete([this] {
        StateManager::Instance->gameState = GameState::Playing;
        UIPanel::Hide();
    });
}

void UIPanel::Blink(std::function<void()> imageShake) {
    // Drops the earlier timer, so that a panel calling this on every show does not stack blinks.
    CancelInvoke();
    InvokeRepeating(0, 0.5f, std::move(imageShake));
}
