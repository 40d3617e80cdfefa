#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "sdk/Analytics.h"

/// Everything the game tells product analytics. The names and values are a wire format: do not mend their spelling.
class AnalyticsService final : public Component {
public:
    static inline Ref<AnalyticsService> Instance;

    void OnLevelStart(bool isLevelReplay);
    void OnLevelFinish(int levelId, bool isUseTips, bool isPass, bool isResult, int playNum) const;
    /// The change is 1 for obtained and 2 for consumed; the reason is 1 for a hint, 2 for a skip and 3 for a video.
    void OnTipsChange(int changeTypeIndex, int reasonsIndex) const;
    void OnClickLike(bool result) const;
    void OnClickTrick(bool result) const;

    void OnAdInit(bool isSucceed) const;
    void OnAdInter(bool isRequestSucceed, bool isShowSucceed, const std::string& ad_id) const;
    void OnAdRewardClick(bool isRequestSucceed, bool isShowSucceed, int positionIndex, bool rewardGiven, bool isClose,
                         const std::string& ad_id) const;
    void OnAdRewardFail(const std::string& reason) const;
    void OnClickBanner(int tapCount) const;

    void OnCreate() override { Instance = this; }
    void OnStart() override;
    void OnUpdate(float) override;
    void OnQuit() override;

private:
    void AppLogin();
    void AppLoginOut() const;
    sdk::Properties GetDynamicSuperProperties() const;

    sdk::PresetProperties presets;
    sdk::DateTime _dateTime;      ///< Of the login.
    sdk::DateTime _gameDateTime;  ///< Of the level's start.
};
