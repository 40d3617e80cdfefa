/*
 * Checks the events and player properties that the game sends at launch and exit, when a level
 * ends, and when tips or ads are used. The tests move the device's clock or write stored settings,
 * trigger an action and compare the JSON that follows. Told cuts off the level and the ad count
 * that events carry, so the tests about those read stage.events directly.
 */
#include <fmt/core.h>

#include "services/AnalyticsService.h"

#include "core/LevelManager.h"
#include "tests/services/ServicesTest.h"

namespace {

using namespace testing;
using namespace std::chrono_literals;
using AnalyticsServiceTest = ServicesTest;

TEST_F(AnalyticsServiceTest, OnlyTheFirstLaunchRegistersThePlayer) {
    stage.Launch();
    EXPECT_THAT(Told(), ElementsAre(R"(level_start {"level_replay":true})", StartsWith("app_install"),
                                    StartsWith("app_start"), StartsWith("identify"), StartsWith("device_activiate"),
                                    AllOf(StartsWith(R"(set_once {"register_time")"), EndsWith(R"("abtest":"B"})")),
                                    StartsWith("sign_in"), EndsWith(R"("is_new":true})"),
                                    StartsWith(R"(set {"package_name")"), StartsWith(R"(set {"final_login_time")")));
    // Launching again ends the running game first, so its logout leads the list. The settings
    // outlive it, so the install, identify and registration events are absent and is_new is false.
    // The last two events are left open.
    stage.Launch();
    EXPECT_THAT(Told(), ElementsAre(StartsWith("logout"), StartsWith("sign_out"), StartsWith("app_end"),
                                    StartsWith("level_start"), StartsWith("app_start"), StartsWith("sign_in"),
                                    EndsWith(R"("is_new":false})"), _, _));
}

TEST_F(AnalyticsServiceTest, OnlineTimeIsInWholeMinutesAndNeverNegative) {
    // Minutes are rounded to the nearest: 149 s is 2.48 and gives 2, 150 s is 2.5 and gives 3. A
    // clock set back by an hour gives 0.
    for (const auto& [online, minutes] : {std::pair{0s, 0}, {149s, 2}, {150s, 3}, {-3600s, 0}}) {
        stage.Launch();
        stage.device.start += online;
        stage.events.clear();
        stage.game.reset();
        EXPECT_EQ(Told().at(0), fmt::format(R"(logout {{"online_time":{}}})", minutes));
    }
}

TEST_F(AnalyticsServiceTest, EveryEventCarriesTheStateOfTheMoment) {
    Settle();
    LevelManager::SetLevelNumber(7);
    AnalyticsService::Instance->OnAdInter(true, true, "unit");
    AnalyticsService::Instance->OnClickTrick(false);
    // The level and the ad count changed after the launch, so 7 and 1 show that both are read when
    // the event is sent.
    EXPECT_EQ(sdk::ToJson(stage.events.back().properties),
              R"({"is_unlock":false,"level_id":7,"total_ad_show_success":1,"#device_id":"local-device",)"
              R"("#os":"Desktop","#os_version":"1","#app_version":"1.0","date_time":"2024-06-01 10:00:01.016"})");
}

TEST_F(AnalyticsServiceTest, EverySuccessfulInterstitialRequestCountsShownOrNot) {
    Settle();
    const auto count = [&] {
        // The click is sent just to obtain an event that carries the current count.
        AnalyticsService::Instance->OnClickTrick(true);
        return std::get<int>(std::ranges::find(stage.events.back().properties, "total_ad_show_success",
                                               &sdk::Properties::value_type::first)
                                 ->second);
    };
    AnalyticsService::Instance->OnAdInter(false, false, " ");
    EXPECT_EQ(count(), 0);
    AnalyticsService::Instance->OnAdInter(true, false, " ");
    EXPECT_EQ(count(), 1);
    AnalyticsService::Instance->OnAdInter(true, true, "unit");
    EXPECT_EQ(count(), 2);
    EXPECT_EQ(Stored().GetInt("All_AD"), 2);
}

TEST_F(AnalyticsServiceTest, AFinishedLevelIsReportedAndOnlyMainLevelsBecomeTheTop) {
    Settle();
    LevelManager::SetLevelNumber(2);
    Stored().SetInt("TA_CUR_TOP_LEVEL", 1);
    // These keys end in the level number and feed the report: 4 becomes level_play_num, and Tip2
    // sets level_tips and adds one used tip.
    Stored().SetInt("RestartLevel2", 4);
    Stored().SetBool("Tip2", true);
    Stored().SetBool("Win2", true);
    stage.device.start += 3min;
    LevelManager::Instance->NextLevel();
    EXPECT_THAT(Told(), ElementsAre(R"(level_finish {"level_id":2,"level_tips":true,"level_pass":false,)"
                                    R"("level_result":true,"level_play_num":4,"level_time":3})",
                                    R"(set {"level":1})", R"(add {"tips_use":1})", StartsWith("level_start")));

    // The first finish sent level 1 and then raised the stored top to 2. This one sends 2 and
    // leaves it there, though its level_id is 9998.
    LevelManager::SetLevelNumber(LevelManager::LastTrickPosition);
    LevelManager::Instance->NextLevel();
    EXPECT_THAT(Told(), ElementsAre(AllOf(HasSubstr(R"("level_id":9998)"), EndsWith(R"("level_time":0})")),
                                    R"(set {"level":2})", StartsWith("level_start")));
    EXPECT_EQ(Stored().GetInt("TA_CUR_TOP_LEVEL"), 2);
}

TEST_F(AnalyticsServiceTest, TipChangesAreNamed) {
    Settle();
    // Reasons 1 to 3 have names, while 0 and 4 lie just outside and give an empty string.
    for (const auto& [change, reason] : {std::pair{1, 3}, {2, 1}, {2, 2}, {2, 0}, {2, 4}}) {
        AnalyticsService::Instance->OnTipsChange(change, reason);
    }
    EXPECT_THAT(Told(), ElementsAre(R"(tips_change {"change_type":"获取","reasons":"观看激励视频"})",
                                    R"(tips_change {"change_type":"消耗","reasons":"使用提示"})",
                                    EndsWith(R"("跳过关卡"})"), EndsWith(R"(:""})"), EndsWith(R"(:""})")));
}

}  // namespace
