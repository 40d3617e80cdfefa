/*
 * Plays the whole game against simulated ads and checks what the ad code reports, stores and logs.
 * A test launches the game, mostly through Settle so that the start-up events are gone, switches
 * faults on or off and asks for an ad. Results come from three places: the callback's answers in
 * rewards, the events from Told and the lines counted by Logged. Told empties the event list, so a
 * later check sees only what happened since the one before.
 */
#include "services/AdService.h"

#include <fstream>
#include <sstream>

#include "core/LevelManager.h"
#include "core/StateManager.h"
#include "tests/services/ServicesTest.h"

namespace {

using namespace testing;

class AdServiceTest : public ServicesTest {
protected:
    void ShowVideo(int index) {
        AdService::Instance->ShowRewardedAd(index, [this](bool given) { rewards.push_back(given); });
    }

    // The extra half second gives the events and loads that follow a close time to arrive.
    void CloseAfter(float seconds) {
        stage.Run(seconds);
        StandIns().ads.Close();
        stage.Run(0.5f);
    }

    std::vector<bool> rewards;
};

TEST_F(AdServiceTest, FailedLoadsAreRetriedEverLaterUntilOneSucceeds) {
    const auto secondsToNextLoad = [&] {
        const float start = GameTime();
        // The log is cleared first so that a load already logged does not count. A result of 40
        // means that no load came before the limit.
        for (log.clear(); !Logged("Rewarded:Loading...") && GameTime() < start + 40;) stage.Frame();
        // The 0.1 absorbs frame rounding: 1.95 s and 2.3 s both give 2.
        return std::floor(GameTime() - start + 0.1f);
    };
    stage.faults.adLoad = true;
    stage.Launch();
    for (const float delay : {0, 2, 4, 8, 16, 16}) EXPECT_EQ(secondsToNextLoad(), delay);
    // The sixth load is still under way here. It succeeds once the fault is gone, so no seventh
    // follows.
    stage.faults.adLoad = false;
    EXPECT_EQ(secondsToNextLoad(), 40);
    EXPECT_TRUE(AdService::IsRewardedLoadingComplete());
    EXPECT_FALSE(stage.Find("AdBanner")) << "the banner is not retried";
    stage.faults.adLoad = true;
    EXPECT_EQ(secondsToNextLoad(), 2);
}

TEST_F(AdServiceTest, ALoadThatSucceedsMeanwhileCancelsTheRetry) {
    stage.faults.adLoad = true;
    Settle();
    stage.faults.adLoad = false;
    AdService::InterstitialAfreshLoading();
    // The retry of the failed first load would fall within these 5 s and show up as a second line
    // in the log.
    stage.Run(5);
    EXPECT_EQ(Logged("Interstitial:Loading..."), 1);
}

TEST_F(AdServiceTest, AVideoReportsWhetherItWasWatchedToItsEnd) {
    Settle();
    StateManager::Instance->gameState = GameState::Stop;
    ShowVideo(1);
    CloseAfter(3.1f);
    EXPECT_TRUE(StateManager::IsPlaying());
    EXPECT_THAT(Told(), ElementsAre(R"(ad_reward_click {"ad_reward_request_result":true,"ad_reward_show_result":true,)"
                                    R"("ad_reward_position":"结算界面","ad_reward_given":true,"ad_reward_close":false,)"
                                    R"("ad_id":"00000000000000a3"})",
                                    R"(set_once {"first_ad_level":1})", R"(set {"ad_reward_show_success":1})"));
    // Closed after 1 s, so no reward is given, yet the success count still rises to 2: it counts
    // videos shown, not videos watched to the end.
    ShowVideo(2);
    CloseAfter(1);
    EXPECT_THAT(Told(), ElementsAre(HasSubstr(R"("关卡界面","ad_reward_given":false,"ad_reward_close":false)"),
                                    R"(set {"ad_reward_show_success":2})"));
    EXPECT_THAT(rewards, ElementsAre(true, false));
}

TEST_F(AdServiceTest, AVideoThatCannotBeShownAnswersOnceAndIsReplaced) {
    Settle();
    stage.faults.adDisplay = true;
    ShowVideo(2);
    stage.Run(1);
    EXPECT_THAT(rewards, ElementsAre(false));
    EXPECT_THAT(Told(), ElementsAre(AllOf(HasSubstr(R"(show_result":false)"), HasSubstr(R"(close":true)")),
                                    R"(ad_reward_fail {"fail_reason":"The ad could not be shown"})"));
    EXPECT_TRUE(AdService::IsRewardedLoadingComplete());
}

TEST_F(AdServiceTest, EveryCallIsSafeBeforeTheSdkIsReady) {
    stage.faults.adsNeverInitialize = true;
    Settle();
    AdService::InterstitialAfreshLoading();
    AdService::ShowInterstitial();
    ShowVideo(2);
    // The answer comes at once, as no frame runs between the call and this check.
    EXPECT_THAT(rewards, ElementsAre(false));
    EXPECT_THAT(Told(),
                ElementsAre(R"(ad_inter {"ad_inter_request_result":false,"ad_inter_result_show":false,"ad_id":" "})",
                            StartsWith(R"(ad_reward_click {"ad_reward_request_result":false)")));
    EXPECT_EQ(Stored().GetInt("All_AD"), 0);
}

TEST_F(AdServiceTest, AnInterstitialHoldsTheGameAndEverySuccessfulRequestCounts) {
    Settle();
    stage.faults.adDisplay = true;
    AdService::ShowInterstitial();
    stage.Run(1);
    EXPECT_THAT(Told(),
                ElementsAre(R"(ad_inter {"ad_inter_request_result":true,"ad_inter_result_show":false,"ad_id":" "})"));
    EXPECT_EQ(Stored().GetInt("All_AD"), 1) << "a request that succeeded counts even when the show fails";

    stage.faults.adDisplay = false;
    // Both loads counted below therefore belong to the second show.
    log.clear();
    const float shownAt = GameTime();
    AdService::ShowInterstitial();
    CloseAfter(2);
    EXPECT_EQ(LevelManager::Instance->lastInterTime, shownAt);
    EXPECT_EQ(Stored().GetInt("All_AD"), 2);
    EXPECT_EQ(Logged("Interstitial:Loading..."), 2);
    EXPECT_THAT(Told({sdk::Channel::Analytics, sdk::Channel::Attribution}),
                ElementsAre(EndsWith(R"("ad_inter_result_show":true,"ad_id":"00000000000000a2"})"),
                            R"(ad_revenue {"source":"ad_mediation","amount":0.01,"currency":"USD",)"
                            R"("network":"Placeholder","unit":"00000000000000a2","placement":"default"})"));
}

TEST_F(AdServiceTest, TheEventLogNamesNoAdUnit) {
    Settle();
    AdService::ShowInterstitial();
    CloseAfter(2);
    ShowVideo(1);
    CloseAfter(3.1f);
    stage.Run(1);
    // The events seen through Told carry the unit ids, as the tests above expect. The file must
    // hold a readable name in their place.
    std::ostringstream log;
    log << std::ifstream(stage.options.engine.dataFolder / "events.log").rdbuf();
    EXPECT_THAT(log.str(), HasSubstr(R"("ad_id":"rewarded unit")"));
    for (const char* unit : {"00000000000000a1", "00000000000000a2", "00000000000000a3"}) {
        EXPECT_THAT(log.str(), Not(HasSubstr(unit)));
    }
}

}  // namespace
