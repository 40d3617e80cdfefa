#include "ui/LoadingPanel.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>

#include "core/QuestionManager.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "interaction/GetUIPos.h"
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
constexpr float Clearance = 24;
constexpr float Edge = 16;

bool Covers(SceneObject object) {
    const auto image = object.Get<Image>();
    return image && image->blocksPresses;
}

/// A picture that a screen is about, such as the heroine cheering on the level-complete screen: the notice keeps
/// clear of it where it can.
class KeepInSight final : public Component {};
REGISTER_COMPONENT(KeepInSight);

struct Obstacles {
    /// The buttons and texts of the uppermost screen that darkens or covers what is below it, and of all above that,
    /// with the cards that hold them: never hidden.
    std::vector<Rect> never;
    /// The pictures of those screens that are kept in sight: hidden only where nothing else is free.
    std::vector<Rect> pictures;
    /// The texts of the darkened screens below: hidden whole, or not at all, where that can be.
    std::vector<Rect> dimmedTexts;
};

Obstacles WhatItMustNotHide(SceneObject canvas, SceneObject notice) {
    std::vector<SceneObject> panels;
    size_t uppermostCover = 0;
    bool worldSeen = true;
    for (const SceneObject panel : canvas.Children()) {
        if (panel == notice || !panel.IsActive()) continue;
        if (std::ranges::any_of(panel.Subtree(), [](SceneObject o) { return o.IsActive() && Covers(o); })) {
            // What lies under an opaque screen is not seen at all.
            const bool opaque = std::ranges::any_of(panel.Subtree(), [](SceneObject o) {
                return o.IsActive() && Covers(o) && o.Get<Image>()->color.a >= 1;
            });
            if (opaque) panels.clear();
            worldSeen = worldSeen && !opaque;
            uppermostCover = panels.size();
        }
        panels.push_back(panel);
    }
    const Rect screen = canvas.LocalRect();
    const auto inCanvas = [&](SceneObject object) {
        const Rect at = RectIn(object, canvas);
        return Rect{at.min - screen.Centre(), at.max - screen.Centre()};
    };
    // A line of text is laid out wider than it is drawn: what is hidden whole is what is drawn.
    const auto drawn = [&](SceneObject object) {
        const Rect lines = object.Get<Text>()->Layout().Bounds();
        const Rect at = (canvas.LocalToWorld().Inverse() * object.LocalToWorld()).Bounds(lines);
        return Rect{at.min - screen.Centre(), at.max - screen.Centre()};
    };
    Obstacles obstacles;
    for (size_t i = 0; i < panels.size(); ++i) {
        for (const SceneObject object : panels[i].Subtree()) {
            if (!object.IsActive() || object == panels[i]) continue;
            if (i < uppermostCover) {
                if (object.Get<Text>()) obstacles.dimmedTexts.push_back(drawn(object));
                continue;
            }
            if (object.Get<KeepInSight>()) obstacles.pictures.push_back(inCanvas(object));
            const bool card =
                object.Get<Image>() && !Covers(object) && std::ranges::any_of(object.Subtree(), [&](SceneObject inner) {
                    return inner != object && inner.IsActive() && (inner.Get<Button>() || inner.Get<Text>());
                });
            if (!card && !object.Get<Button>() && !object.Get<Text>()) continue;
            const Rect at = inCanvas(object);
            // Backgrounds as large as the screen hold everything.
            if (at.Size().x >= screen.Size().x && at.Size().y >= screen.Size().y / 2) continue;
            obstacles.never.push_back(at);
            // What stands out of a card goes with it.
            if (card) {
                for (const SceneObject inner : object.Subtree()) {
                    if (inner.IsActive() && inner.Get<Image>()) obstacles.never.push_back(inCanvas(inner));
                }
            }
        }
    }
    // The level's question stands in the world, under every screen.
    const Ref<Text> question = QuestionManager::Instance ? QuestionManager::Instance->questionText : Ref<Text>{};
    if (worldSeen && question && question->Object().IsActive() && !question->text.empty()) {
        const Rect lines = question->Layout().Bounds();
        const Rect world = question->Object().LocalToWorld().Bounds(lines);
        const Vec2 a = GetUIPos::WorldToCanvas(world.min), b = GetUIPos::WorldToCanvas(world.max);
        obstacles.dimmedTexts.push_back({glm::min(a, b), glm::max(a, b)});
    }
    return obstacles;
}

/// Whether the notice at `at`, kept `clear` round, would hide part of the text or come close to it.
bool Cuts(const Rect& at, const Rect& clear, const Rect& text) {
    return clear.Overlaps(text) && !(at.Contains(text.min) && at.Contains(text.max));
}

}  // namespace

void LoadingPanel::Place() const {
    // It grows from the middle of the screen, so its place is figured as at its full size.
    const SceneObject fit = GetGameObject("Fit");
    const FitRule rule = fit.Get<CanvasFit>()->Rule();
    const Vec2 home = FitCentre(rule);
    const Vec2 half = fit.Scale() * fit.LocalRect().Size() / 2.f;
    const Obstacles obstacles = WhatItMustNotHide(Object().Parent(), Object());
    const float top = Canvas::Height / 2 - Edge - half.y;
    const float bottom = -Canvas::Height / 2 + Edge + half.y;
    // Of the places clear of what it must never hide, the one that reaches least far up the pictures (faces are at
    // the top), then cuts no dimmed text, then is nearest its own.
    std::optional<std::tuple<float, bool, float>> best;
    std::optional<float> y;
    for (float place = top; place >= bottom; place -= 4) {
        const Rect at{Vec2(home.x, place) - half, Vec2(home.x, place) + half};
        const Rect clear{at.min - Clearance, at.max + Clearance};
        if (std::ranges::any_of(obstacles.never, [&](const Rect& r) { return clear.Overlaps(r); })) continue;
        // A picture's outline is soft: it may come closer.
        const Rect near{at.min - Clearance / 2, at.max + Clearance / 2};
        float hidden = 0;
        for (const Rect& picture : obstacles.pictures) {
            if (!near.Overlaps(picture)) continue;
            const float reach = (std::min(near.max.y, picture.max.y) - picture.min.y) / picture.Size().y;
            hidden = std::max(hidden, std::clamp(reach, 0.01f, 1.f));
        }
        const bool cuts = std::ranges::any_of(obstacles.dimmedTexts, [&](const Rect& r) { return Cuts(at, clear, r); });
        const auto cost = std::tuple(hidden, cuts, std::abs(place - home.y));
        if (!best || cost < *best) {
            best = cost;
            y = place;
        }
    }
    // Where nothing is free, it keeps its own place above the middle.
    fit.SetAnchoredPosition({home.x, y.value_or(home.y)});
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
