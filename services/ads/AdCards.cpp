/*
 * Mirrors the state of the local ads onto cards in the scene and sends presses back to them.
 * Creation sets the labels and button handlers once; after that every update polls what is on
 * screen. The component keeps no ad state of its own, so a press changes the picture only once the
 * local ads have changed.
 */
#include <fmt/core.h>

#include "core/Translations.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/scene/Templates.h"
#include "services/OutsideServices.h"

namespace {

using enum sdk::AdFormat;

// Shared by the banner and the interstitial; the rewarded card has a label of its own.
constexpr Translations AdLabel{
    .cn = "示例广告",
    .zh = "範例廣告",
    .en = "Placeholder ad",
    .fr = "Publicité fictive",
    .gm = "Beispielanzeige",
    .in = "Contoh iklan",
    .ja = "サンプル広告",
    .ko = "샘플 광고",
    .pt = "Anúncio de exemplo",
    .es = "Anuncio de muestra",
    .tk = "Örnek reklam",
    .vt = "Quảng cáo mẫu",
};

constexpr Translations VideoLabel{
    .cn = "示例视频广告",
    .zh = "範例影片廣告",
    .en = "Placeholder video ad",
    .fr = "Publicité vidéo fictive",
    .gm = "Beispiel-Werbevideo",
    .in = "Contoh iklan video",
    .ja = "サンプル動画広告",
    .ko = "샘플 동영상 광고",
    .pt = "Anúncio em vídeo de exemplo",
    .es = "Anuncio de vídeo de muestra",
    .tk = "Örnek video reklam",
    .vt = "Quảng cáo video mẫu",
};

// Reaches the local ads directly instead of through Sdk().
sdk::LocalAds& Ads() { return OutsideServices::Current().local.ads; }

/// Draws what the ads stand-in has on screen, and passes it the player's presses. A real SDK does this itself.
class AdCards final : public Component {
    void Bind(Fields& f) override {
        f("banner", banner);
        f("fullScreen", fullScreen);
        f("interstitial", interstitial);
        f("video", video);
        f("closeBtn", closeBtn);
        f("countdown", countdown);
        f("progress", progress);
        f("earned", earned);
    }

    void OnCreate() override {
        Prepare(banner, Banner, AdLabel);
        Prepare(interstitial, Interstitial, AdLabel);
        Prepare(video, Rewarded, VideoLabel);
        // Only asks for the ad to be closed; the card itself disappears in a later OnUpdate.
        closeBtn->Clicked += [] { Ads().Close(); };
    }

    // Without this the cards would stop following the ads while the game is paused, and the
    // countdown would freeze.
    bool RunsWhilePaused() const override { return true; }

    void OnUpdate(float) override {
        banner.SetActive(Ads().IsOnScreen(Banner));
        fullScreen.SetActive(Ads().CoversScreen());
        interstitial.SetActive(Ads().IsOnScreen(Interstitial));
        video.SetActive(Ads().IsOnScreen(Rewarded));
        // What follows belongs to the rewarded video alone.
        if (!video.IsActive()) return;

        const float left = Ads().SecondsLeft();
        // Rounded up, so 4.2 seconds left shows 5 and the last second shows 1 instead of 0.
        countdown.SetText(fmt::format("{:.0f}", std::ceil(left)));
        countdown.SetActive(left > 0);
        // Takes the countdown's place when the time reaches exactly 0.
        earned.SetActive(left == 0);
        // Goes from 0 with the whole video left, through 0.5 at half time, to 1 at the end.
        progress->fillAmount = 1 - left / sdk::LocalAds::videoSeconds;
    }

    static void Prepare(SceneObject card, sdk::AdFormat format, const Translations& label) {
        card.Child("AdLabel").SetText(Translate(label));
        // The format is captured by value, so each card's button goes on reporting its own format
        // after Prepare returns.
        card.Get<Button>()->Clicked += [format] { Ads().Click(format); };
    }

    SceneObject banner;
    SceneObject fullScreen;
    SceneObject interstitial;
    SceneObject video;
    Ref<Button> closeBtn;
    SceneObject countdown;
    Ref<Image> progress;
    SceneObject earned;
};

REGISTER_COMPONENT(AdCards);

}  // namespace
