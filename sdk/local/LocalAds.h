#pragma once

#include <array>
#include <optional>

#include "sdk/Ads.h"
#include "sdk/local/Context.h"

namespace sdk {

// Placeholder ads. It keeps what is on screen; whoever draws that passes on the player's Click and Close.
class LocalAds final : public Ads {
public:
    static constexpr float videoSeconds = 3;
    // An interstitial that nobody closes goes by itself.
    static constexpr float interstitialSeconds = 5;

    explicit LocalAds(Context& context) : context(context) {}

    void Initialize(const std::string& sdkKey, std::function<void()> initialized) override;
    bool IsInitialized() const override { return isInitialized; }
    void SetListener(AdFormat format, AdListener* listener) override;
    void Load(AdFormat format, const std::string& unit) override;
    bool IsReady(AdFormat format, const std::string& unit) const override;
    void Show(AdFormat format, const std::string& unit) override;
    void CreateBanner(const std::string& unit, BannerPosition position, Colour background) override;
    void SetBannerVisible(bool visible) override { bannerVisible = visible; }
    void OpenDebugger() override;

    void Step(float seconds);

    bool IsOnScreen(AdFormat format) const;
    // An interstitial or a video hides the game.
    bool CoversScreen() const { return fullScreen.has_value(); }
    // The video's countdown: 0 once the reward is earned, and with no video on screen.
    float SecondsLeft() const { return secondsLeft; }
    // Both do nothing unless there is such an ad on screen.
    void Click(AdFormat format);
    void Close();

private:
    enum class State { Empty, Loading, Loaded };

    struct Slot {
        State state = State::Empty;
        AdInfo info;
        AdListener* listener = nullptr;
    };

    Slot& SlotOf(AdFormat format) { return slots[static_cast<std::size_t>(format)]; }
    const Slot& SlotOf(AdFormat format) const { return slots[static_cast<std::size_t>(format)]; }
    void FinishLoad(AdFormat format);
    void FailLoad(AdFormat format);
    void Display(AdFormat format, bool wasReady);
    void Tell(AdFormat format, void (AdListener::*callback)(const AdInfo&));

    Context& context;
    bool isInitialized = false;
    std::array<Slot, 3> slots;
    bool bannerVisible = false;
    bool bannerPaid = false;
    std::optional<AdFormat> fullScreen;
    bool closing = false;
    float secondsLeft = 0;
    float secondsShown = 0;
};

}  // namespace sdk
