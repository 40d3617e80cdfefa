/*
 * Turns moments in the game into named events and user properties for the analytics SDK. OnStart
 * brings the SDK up, keeps its presets, hands it a callback for the properties that change during
 * play and logs the player in; OnQuit undoes this in reverse. In between, the game calls the event
 * methods directly. The login and level start times live in memory and are what the durations are
 * measured from, so OnLevelStart has to come before OnLevelFinish. Flags and counters live in the
 * stored settings instead, where the next login can find them.
 */
#include "services/AnalyticsService.h"

#include "core/LevelManager.h"
#include "engine/Runtime.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Templates.h"
#include "services/OutsideServices.h"

REGISTER_COMPONENT(AnalyticsService);

namespace {

/// The keys of the stored settings that only analytics needs.
namespace GameData {
// Changing this string would make an existing player count as new at the next login, because the
// old flag would no longer be found.
constexpr const char* HasLoggedIn = "KEY_NEW_USE";
constexpr const char* HasWatchedAd = "FIRST_WATCHAD";
constexpr const char* WatchRewardAdCount = "TA_REWARD_COUNT";
constexpr const char* CurTopLevel = "TA_CUR_TOP_LEVEL";
constexpr const char* TotalAdShow = "All_AD";
}  // namespace GameData

/// Ids from here on are outside the main sequence and never become the top level.
constexpr int TopLevelLimit = 96;

sdk::Analytics& Analytics() { return Sdk().analytics; }
sdk::DateTime Now() { return sdk::DateTime(std::chrono::milliseconds(Phone::Milliseconds())); }
int GetLevelId() { return LevelManager::Instance->ShowNumber(); }

/// Returns the new count.
int CountUp(const char* key) {
    // The new count is written back before it is returned, so a caller can send the same number
    // that was stored.
    const int count = Stored().GetInt(key) + 1;
    Stored().SetInt(key, count);
    return count;
}

/// Whole minutes since `start`, halves going up. A clock that was set back gives 0.
float CalculateMinutes(sdk::DateTime start) {
    using namespace std::chrono;
    // Adding 30 seconds before the floor does the rounding: 89 seconds become 119 and give 1,
    // while 90 become 120 and give 2. A negative difference is raised to 0 by the max.
    return std::max(0.f, static_cast<float>(floor<minutes>(Now() - start + 30s).count()));
}

}  // namespace

// The order matters: the presets are read before AppLogin, which needs the device id, and the
// dynamic properties are registered before the login event goes out.
void AnalyticsService::OnStart() {
    Analytics().Start();
    Analytics().CalibrateTime(ServiceSetting("TimeServer"));
    presets = Analytics().Presets();
    // The callback holds a bare `this`, so OnQuit has to replace it before the component goes
    // away.
    Analytics().SetDynamicSuperProperties([this] { return GetDynamicSuperProperties(); });

    Analytics().EnableAutoTrack(sdk::AutoEvent::Install, {{"app_install_time", Now()}});
    Analytics().EnableAutoTrack(sdk::AutoEvent::Start, {{"app_start_time", Now()}});
    Analytics().EnableAutoTrack(sdk::AutoEvent::Crash, {{"app_crash_time", Now()}});
    Analytics().EnableAutoTrack(sdk::AutoEvent::End, {{"app_endtime", Now()}});

    AppLogin();
    Analytics().UserSet({{"package_name", presets.bundleId}});
    Analytics().UserSet({{"final_login_time", Now()}});
    Log::Info("------>");
}

void AnalyticsService::OnUpdate(float) {
    // Sends a successful ad_mediation_init by hand, without an ad SDK having to start.
    if (Input::DebugKey('a')) OnAdInit(true);
}

void AnalyticsService::OnQuit() {
    // The logout event goes first, while the dynamic properties are still registered and the
    // player is still logged in.
    AppLoginOut();
    Analytics().SetDynamicSuperProperties({});
    Log::Info("--->exit");
}

void AnalyticsService::AppLogin() {
    // Read before the flag is set below, since the answer is needed again for is_new at the end of
    // the login.
    const bool isNewUse = Stored().GetInt(GameData::HasLoggedIn) == 0;
    if (isNewUse) {
        Analytics().Identify(presets.deviceId);
        Analytics().TrackFirst("device_activiate", presets.deviceId);
        Analytics().UserSetOnce({{"register_time", Now()}, {"abtest", LevelManager::abValue}});
    }
    Log::Info("登录");
    // Kept for AppLoginOut, which measures online_time from it. The login event sends the same
    // value, so both agree on when the session began.
    _dateTime = Now();
    Stored().SetInt(GameData::HasLoggedIn, 1);
    Analytics().Login(presets.deviceId);
    Analytics().Track("login", {{"login_time", _dateTime}, {"is_new", isNewUse}});
}

void AnalyticsService::AppLoginOut() const {
    Analytics().Track("logout", {{"online_time", CalculateMinutes(_dateTime)}});
    Analytics().Logout();
}

sdk::Properties AnalyticsService::GetDynamicSuperProperties() const {
    // Reads the level and the ad total afresh at each call, so the values are not frozen at
    // registration. It goes through LevelManager::Instance, which therefore has to exist whenever
    // the SDK asks.
    return {{"level_id", GetLevelId()},
            {"total_ad_show_success", Stored().GetInt(GameData::TotalAdShow)},
            {"#device_id", presets.deviceId},
            {"#os", presets.os},
            {"#os_version", presets.osVersion},
            {"#app_version", presets.appVersion},
            {"date_time", Now()}};
}

void AnalyticsService::OnLevelStart(bool isLevelReplay) {
    // A replay restarts the clock too, so level_time covers only the latest attempt.
    _gameDateTime = Now();
    Analytics().Track("level_start", {{"level_replay", isLevelReplay}});
}

void AnalyticsService::OnLevelFinish(int levelId, bool isUseTips, bool isPass, bool isResult, int playNum) const {
    Analytics().Track("level_finish", {{"level_id", levelId},
                                       {"level_tips", isUseTips},
                                       {"level_pass", isPass},
                                       {"level_result", isResult},
                                       {"level_play_num", playNum},
                                       {"level_time", CalculateMinutes(_gameDateTime)}});
    if (const int top = Stored().GetInt(GameData::CurTopLevel); top < levelId) {
        Analytics().UserSet({{"level", top}});
        // With a stored top of 40, finishing level 95 stores 95, but finishing level 96 leaves the
        // 40 in place.
        if (levelId < TopLevelLimit) Stored().SetInt(GameData::CurTopLevel, levelId);
    }
    if (isUseTips) Analytics().UserAdd({{"tips_use", 1}});
}

void AnalyticsService::OnTipsChange(int changeTypeIndex, int reasonsIndex) const {
    constexpr const char* reasons[] = {"使用提示", "跳过关卡", "观看激励视频"};
    // The index counts from 1: 1 reads reasons[0] and 3 reads reasons[2], while 0 or 4 sends an
    // empty reason instead of reading outside the array.
    const bool known = reasonsIndex >= 1 && reasonsIndex <= std::ssize(reasons);
    // Any change type other than 1 is sent as consumed.
    Analytics().Track("tips_change", {{"change_type", changeTypeIndex == 1 ? "获取" : "消耗"},
                                      {"reasons", known ? reasons[reasonsIndex - 1] : ""}});
}

void AnalyticsService::OnClickLike(bool result) const {
    Analytics().Track("click_like", {{"click_like_result", result}});
}

void AnalyticsService::OnClickTrick(bool result) const { Analytics().Track("click_trick", {{"is_unlock", result}}); }

void AnalyticsService::OnAdInit(bool isSucceed) const {
    Analytics().Track("ad_mediation_init", {{"init_result", isSucceed}});
}

void AnalyticsService::OnAdInter(bool isRequestSucceed, bool isShowSucceed, const std::string& ad_id) const {
    Analytics().Track(
        "ad_inter",
        {{"ad_inter_request_result", isRequestSucceed}, {"ad_inter_result_show", isShowSucceed}, {"ad_id", ad_id}});
    // Every interstitial that was ready counts, whether or not it could then be shown.
    if (isRequestSucceed) CountUp(GameData::TotalAdShow);
}

void AnalyticsService::OnAdRewardClick(bool isRequestSucceed, bool isShowSucceed, int positionIndex, bool rewardGiven,
                                       bool isClose, const std::string& ad_id) const {
    // The event goes out for failed requests and failed shows as well; only the user properties
    // below are kept for ads that were really shown. Any position other than 1 is sent as the
    // level screen.
    Analytics().Track("ad_reward_click", {{"ad_reward_request_result", isRequestSucceed},
                                          {"ad_reward_show_result", isShowSucceed},
                                          {"ad_reward_position", positionIndex == 1 ? "结算界面" : "关卡界面"},
                                          {"ad_reward_given", rewardGiven},
                                          {"ad_reward_close", isClose},
                                          {"ad_id", ad_id}});
    if (!isRequestSucceed || !isShowSucceed) return;
    // The stored flag limits this to the first ad shown, so first_ad_level keeps the level where
    // that happened.
    if (Stored().GetInt(GameData::HasWatchedAd) == 0) {
        Analytics().UserSetOnce({{"first_ad_level", GetLevelId()}});
        Stored().SetInt(GameData::HasWatchedAd, 1);
    }
    // Counts and reports in one step: a stored count of 4 becomes 5, and 5 is sent.
    Analytics().UserSet({{"ad_reward_show_success", CountUp(GameData::WatchRewardAdCount)}});
}

void AnalyticsService::OnAdRewardFail(const std::string& reason) const {
    Analytics().Track("ad_reward_fail", {{"fail_reason", reason}});
}

void AnalyticsService::OnClickBanner(int tapCount) const {
    Analytics().Track("click_banner", {{"banner_tap", tapCount}});
}
