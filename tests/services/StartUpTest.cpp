/*
 * Checks how the game deals with its outside services after a launch, and with milestones and
 * reviews later on. Faults are set before the step they affect, frames then run until the service
 * has had time to answer, and Told or the attribution tokens show what was sent. A stage may be
 * launched several times, and its settings carry over.
 */
#include "core/LevelManager.h"
#include "core/LevelOrder.h"
#include "services/MilestoneReporter.h"
#include "services/StoreReview.h"
#include "tests/services/ServicesTest.h"
#include "tools/play/Script.h"

namespace {

using namespace testing;
using StartUpTest = ServicesTest;

TEST_F(StartUpTest, OnlyASuccessfulFetchStoresTheRemoteSwitchAndReloadsTheOrder) {
    const struct {
        sdk::FetchFault fault;
        bool remote;
        int stored;
        const char* logged;
    } launches[] = {
        {sdk::FetchFault::None, true, 1, "---->True"},
        {sdk::FetchFault::Cancelled, false, 1, "Latest Fetch call still pending."},
        {sdk::FetchFault::Error, false, 1, "Fetch failed for unknown reason"},
        {sdk::FetchFault::Throttled, false, 1, "Fetch encountered an error."},
        {sdk::FetchFault::None, false, 0, "---->False"},
    };
    // The launches share their settings: the first stores 1, the three failed fetches leave it
    // although the remote value is now false, and the last stores 0.
    for (const auto& launch : launches) {
        SCOPED_TRACE(launch.logged);
        log.clear();
        stage.faults.fetch = launch.fault;
        stage.Launch();
        StandIns().backend.SetRemoteValue("IsOpenSpecialLevels", launch.remote);
        // A marker that a reload of the order overwrites, so it survives exactly when the fetch
        // fails.
        LevelOrder::Instance->levelOrder.back() = "stale";
        stage.Run(2);
        EXPECT_EQ(Stored().GetInt("HasSpecial"), launch.stored);
        EXPECT_EQ(LevelOrder::Instance->levelOrder.back() == "stale", launch.fault != sdk::FetchFault::None);
        EXPECT_EQ(Logged(launch.logged), 1);
    }
}

TEST_F(StartUpTest, MilestonesReachAttributionAlwaysAndTheBackendOnlyWhenItIsReady) {
    Settle();
    // Each number comes twice to show that a milestone is sent once: 6 brings a single StartLevel5
    // and 11 a single StartLevel10.
    for (const int highest : {6, 6, 11, 11}) {
        Stored().SetInt("HighestNum", highest);
        LevelManager::SetLevelNumber(2);
        LevelManager::Instance->NextLevel();
    }
    MilestoneReporter::Instance->OnTapWatchAD10();
    EXPECT_THAT(Told({sdk::Channel::Backend}), ElementsAre("StartLevel5 {}", "StartLevel10 {}", "WatchVideo10 {}"));
    EXPECT_THAT(StandIns().attribution.Tokens(),
                ElementsAre("{dummytoken00}", "dummytoken00", "dummy1", "dummy2", "dummy4"));
    EXPECT_THAT(log, Each(Not(HasSubstr("dummy"))));

    stage.faults.backendDependencies = true;
    stage.Launch();
    // The failure leaves Run early. The second Run shows that the game goes on without the
    // backend.
    EXPECT_THROW(stage.Run(1), Failure);
    stage.Run(1);
    MilestoneReporter::Instance->OnTapWatchAD5();
    EXPECT_EQ(stage.Sent("WatchVideo5"), 0);
    EXPECT_EQ(StandIns().attribution.Tokens().back(), "dummy3");
    EXPECT_EQ(Logged("Fetching data..."), 0);
}

TEST_F(StartUpTest, TheSocialNetworkHearsOfALaunchOnceItIsReady) {
    for (const bool broken : {false, true}) {
        stage.faults.socialNeverInitializes = broken;
        stage.Launch();
        stage.Run(1);
        EXPECT_EQ(Told({sdk::Channel::Social}), broken ? Lines{} : Lines{"activate {}"});
    }
}

TEST_F(StartUpTest, AReviewIsLaunchedOnlyIfItsRequestSucceeds) {
    Settle();
    StoreReview::Instance->OpenReview();
    stage.Run(1);
    EXPECT_THAT(Told({sdk::Channel::Review}), ElementsAre("request {}", R"(launch {"requested":true})"));
    stage.faults.reviewRequest = true;
    StoreReview::Instance->OpenReview();
    stage.Run(1);
    EXPECT_THAT(Told({sdk::Channel::Review}), ElementsAre("request {}"));
}

}  // namespace
