#include "ui/LoadingPanel.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "ui/CanvasFit.h"
#include "ui/PanelKit.h"

REGISTER_COMPONENT(LoadingPanel);

namespace {

constexpr Translations Notice{.cn = "广告未准备好！",
                              .zh = "廣告未准備好！",
                              .en = "Ads are not ready!",
                              .fr = "La publicité n'est pas prête !",
                              .gm = "Anzeige nicht fertig!",
                              .in = "Iklan belum siap!",
                              .ja = "今は見られる広告がありません",
                              .ko = "광고가 준비되지 않았습니다!",
                              .pt = "Anúncio não pronto!",
                              .es = "¡El anuncio no está listo!",
                              .tk = "Reklam hazır değil!",
                              .vt = "Quảng cáo chưa sẵn sàng!"};

/// Room kept between the notice and what it keeps clear of, and between it and the screen's edge, in canvas units.
constexpr float Clearance = 12;
constexpr float Edge = 16;

bool Covers(SceneObject object) {
    const auto image = object.Get<Image>();
    return image && image->blocksPresses;
}

/// The buttons and texts of the screens that the notice comes over, and the cards that hold them, in the canvas's
/// units: of the uppermost screen that darkens or covers what is below it, and of all above that.
std::vector<Rect> WhatItMustNotHide(SceneObject canvas, SceneObject notice) {
    std::vector<SceneObject> shown;
    for (const SceneObject panel : canvas.Children()) {
        if (panel == notice || !panel.IsActive()) continue;
        if (std::ranges::any_of(panel.Subtree(), [](SceneObject o) { return o.IsActive() && Covers(o); }))
            shown.clear();
        shown.push_back(panel);
    }
    const Rect screen = canvas.LocalRect();
    std::vector<Rect> hidden;
    for (const SceneObject panel : shown) {
        for (const SceneObject object : panel.Subtree()) {
            if (!object.IsActive() || object == panel) continue;
            const bool card =
                object.Get<Image>() && !Covers(object) && std::ranges::any_of(object.Subtree(), [&](SceneObject inner) {
                    return inner != object && inner.IsActive() && (inner.Get<Button>() || inner.Get<Text>());
                });
            if (!card && !object.Get<Button>() && !object.Get<Text>()) continue;
            const Rect at = RectIn(object, canvas);
            // Backgrounds as large as the screen hold everything.
            if (at.Size().x >= screen.Size().x && at.Size().y >= screen.Size().y / 2) continue;
            hidden.push_back(Rect{at.min - screen.Centre(), at.max - screen.Centre()});
            // What stands out of a card goes with it.
            if (card) {
                for (const SceneObject inner : object.Subtree()) {
                    if (inner.IsActive() && inner.Get<Image>()) {
                        const Rect part = RectIn(inner, canvas);
                        hidden.push_back(Rect{part.min - screen.Centre(), part.max - screen.Centre()});
                    }
                }
            }
        }
    }
    return hidden;
}

}  // namespace

void LoadingPanel::Place() const {
    // It grows from the middle of the screen, so its place is figured as at its full size.
    const SceneObject fit = GetGameObject("Fit");
    const FitRule rule = fit.Get<CanvasFit>()->Rule();
    const Vec2 home = FitCentre(rule);
    const Vec2 half = fit.Scale() * fit.LocalRect().Size() / 2.f + Clearance;
    const std::vector<Rect> hidden = WhatItMustNotHide(Object().Parent(), Object());
    const float top = Canvas::Height / 2 - Edge + Clearance - half.y;
    const float bottom = -Canvas::Height / 2 + Edge - Clearance + half.y;
    std::optional<float> best;
    for (float y = top; y >= bottom; y -= 4) {
        const Rect at{Vec2(home.x, y) - half, Vec2(home.x, y) + half};
        if (std::ranges::any_of(hidden, [&](const Rect& r) { return at.Overlaps(r); })) continue;
        if (!best || std::abs(y - home.y) < std::abs(*best - home.y)) best = y;
    }
    // Where nothing is free, it keeps its own place above the middle.
    fit.SetAnchoredPosition({home.x, best.value_or(home.y)});
}

void LoadingPanel::Show() {
    GetGameObject("LoadingText").SetText(Translate(Notice));
    if (!isLoading) Place();
    if (!isLoading) StartRoutine(Cycle());
    UIPanel::Show();
}

Routine LoadingPanel::Cycle() {
    isLoading = true;
    Object().TweenScale(1, 0.4f).SetEase(Ease::OutBack);
    co_await Wait(1);
    co_await Object().TweenScale(0, 0.4f).SetEase(Ease::InBack);
    isLoading = false;
    StateManager::Set(GameState::Playing);
    Hide();
}
