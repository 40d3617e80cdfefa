#include "tests/sdk/LocalServicesTest.h"

#include <thread>

#include "sdk/ServiceSettings.h"

namespace {

using namespace sdk;
using namespace std::chrono_literals;

TEST_F(LocalServicesTest, AnEventIsOneLineWhateverItHolds) {
    services->analytics.Start();
    const DateTime time = std::chrono::local_days(2026y / 3 / 1) + 14h + 5min + 7ms;
    services->analytics.Track("e", {{"b", true}, {"i", 2}, {"f", 1.5f}, {"s", "获\"\\\n"}, {"t", time}});
    Wait(0.1f);
    EXPECT_EQ(Read("events.log"),
              R"(analytics e {"b":true,"i":2,"f":1.5,"s":"获\"\\\u000a","t":"2026-03-01 14:05:00.007"})"
              "\n");
}

TEST_F(LocalServicesTest, LogStaysBoundedAcrossRuns) {
    const std::string name(1000, 'x');
    for (int run = 0; run < 4; ++run) {
        services.emplace(folder);
        // Four runs write at least 800,000 bytes of names. That must fill both the current file
        // and the old one, and neither may pass the limit, even though each run starts with what
        // the last one left.
        for (int i = 0; i < 200; ++i) services->backend.LogEvent(name);
    }
    // Ends the last run, so that the files are complete when they are measured.
    services.reset();
    for (const char* file : {"events.log", "events.old.log"}) {
        EXPECT_GT(Read(file).size(), 0u);
        EXPECT_LE(Read(file).size(), EventLog::maxFileBytes);
    }
}

TEST_F(LocalServicesTest, WorksWithAFolderThatCannotBeWritten) {
    int seen = 0;
    // The folder would have to lie beneath a file, so it cannot be made. The event still has to
    // reach the witness.
    LocalServices homeless(folder / "events.log" / "below-a-file", {.witness = [&](const Event&) { ++seen; }});
    homeless.backend.LogEvent("e");
    homeless.Step(1);
    EXPECT_EQ(seen, 1);
}

TEST_F(LocalServicesTest, AnalyticsKeepsEarlyEventsAndGivesThemSuperProperties) {
    services->analytics.Track("early", {{"own", 1}});
    Wait(1);
    EXPECT_EQ(Read("events.log"), "");

    services->analytics.Start();
    // Set only after the start, yet the early event gets "super" too, so held events are not
    // completed within Start itself. An event's own value wins: "own" stays 1 for the early one
    // and is 2 for the late one.
    services->analytics.SetDynamicSuperProperties([] { return Properties{{"own", 2}, {"super", 3}}; });
    services->analytics.Track("late", {});
    Wait(0.1f);
    EXPECT_EQ(Read("events.log"), "analytics early {\"own\":1,\"super\":3}\nanalytics late {\"own\":2,\"super\":3}\n");
}

TEST_F(LocalServicesTest, InstallIsTrackedOnceAndEndAtEveryQuit) {
    for (int run = 0; run < 2; ++run) {
        services->analytics.Start();
        services->analytics.EnableAutoTrack(AutoEvent::Install, {});
        services->analytics.EnableAutoTrack(AutoEvent::End, {});
        // Ends the run, which writes app_end. The second run enables the install event again in
        // the same folder but must not repeat it.
        services.emplace(folder);
    }
    EXPECT_EQ(Read("events.log"), "analytics app_install {}\nanalytics app_end {}\nanalytics app_end {}\n");
}

TEST_F(LocalServicesTest, DependencyCheckEndsOnAWorkerAndFetchOnTheMainThread) {
    std::optional<std::thread::id> checkedOn, fetchedOn;
    services->backend.CheckDependencies([&](DependencyStatus) {
        checkedOn = std::this_thread::get_id();
        // The fetch is begun from the worker's callback, yet its own callback must arrive on the
        // thread that waits.
        services->backend.Fetch(0s, [&](TaskResult) { fetchedOn = std::this_thread::get_id(); });
    });
    EXPECT_FALSE(checkedOn);
    Wait(1);
    // value() throws if the check never ended, so a missing callback cannot pass as a different
    // thread.
    EXPECT_NE(checkedOn.value(), std::this_thread::get_id());
    EXPECT_EQ(fetchedOn, std::this_thread::get_id());
}

// The success has to come last: it replaces the default true with the remote false, and the failed
// cases before it rely on still seeing the default. A cancelled fetch leaves the status at Pending
// and names no failure.
TEST_F(LocalServicesTest, OnlyASuccessfulFetchReplacesTheDefaults) {
    const struct {
        FetchFault fault;
        TaskResult result;
        FetchStatus status;
        FetchFailure failure;
    } cases[] = {
        {FetchFault::Cancelled, TaskResult::Cancelled, FetchStatus::Pending, FetchFailure::None},
        {FetchFault::Error, TaskResult::Faulted, FetchStatus::Failure, FetchFailure::Error},
        {FetchFault::Throttled, TaskResult::Faulted, FetchStatus::Failure, FetchFailure::Throttled},
        {FetchFault::None, TaskResult::Completed, FetchStatus::Success, FetchFailure::None},
    };
    LocalBackend& backend = services->backend;
    backend.SetDefaults({{"key", true}});
    backend.SetRemoteValue("key", false);
    for (const auto& expected : cases) {
        services->Failures().fetch = expected.fault;
        std::optional<TaskResult> result;
        backend.Fetch(0s, [&](TaskResult given) { result = given; });
        backend.FetchAndActivate();
        Wait(1);
        EXPECT_EQ(result, expected.result);
        EXPECT_EQ(backend.LastFetch().status, expected.status);
        EXPECT_EQ(backend.LastFetch().failure, expected.failure);
        EXPECT_EQ(backend.GetBool("key"), expected.fault != FetchFault::None);
    }
}

TEST_F(LocalServicesTest, KeysAndTokensNeverReachTheLog) {
    services->ads.Initialize("secret", [] {});
    services->attribution.Start("secret", Environment::Production);
    services->attribution.TrackEvent("secret");
    Wait(1);
    // The ad key leaves no line at all, and the attribution lines show the environment and an
    // event without its token.
    EXPECT_EQ(Read("events.log"), "attribution start {\"production\":true}\nattribution event {}\n");
}

TEST_F(LocalServicesTest, AdUnitsNeverReachTheLogButTheWitnessSeesThem) {
    std::vector<std::string> seen;
    services.emplace(folder, Host{.witness = [&](const Event& event) { seen.push_back(ToJson(event.properties)); }});
    services->ads.Initialize("secret", [] {});
    Wait(0.5f);
    services->ads.CreateBanner("0123456789abcdef", BannerPosition::BottomCentre, {});
    services->ads.Load(AdFormat::Interstitial, "fedcba9876543210");
    services->ads.Show(AdFormat::Interstitial, "fedcba9876543210");
    services->analytics.Start();
    // The second value is a unit's name with one more character. It must stay in the log as it is,
    // since only a whole value that equals a unit is replaced by a label such as "interstitial
    // unit".
    services->analytics.Track("ad_inter", {{"ad_id", "fedcba9876543210"}, {"other", "0123456789abcdef0"}});
    services->attribution.TrackAdRevenue({.source = "s", .unit = "0123456789abcdef"});
    Wait(0.5f);
    const std::string log = Read("events.log");
    // The closing quote belongs to the search: without it the longer value "0123456789abcdef0",
    // which is allowed, would match too.
    EXPECT_EQ(log.find("0123456789abcdef\""), std::string::npos) << log;
    EXPECT_EQ(log.find("fedcba9876543210"), std::string::npos) << log;
    EXPECT_NE(log.find(R"(ads load {"unit":"banner unit"})"), std::string::npos) << log;
    EXPECT_NE(log.find(R"(analytics ad_inter {"ad_id":"interstitial unit","other":"0123456789abcdef0"})"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find(R"("unit":"banner unit")"), std::string::npos) << log;
    // The witness gets the event with the real unit, before any label takes its place.
    EXPECT_EQ(std::ranges::count(seen, R"({"ad_id":"fedcba9876543210","other":"0123456789abcdef0"})"), 1);
}

TEST_F(LocalServicesTest, HapticsReachTheMotor) {
    std::vector<float> strengths;
    services.emplace(folder, Host{.rumble = [&](float strength, float) { strengths.push_back(strength); }});
    services->haptics.Play(HapticKind::None);
    services->haptics.Play(HapticKind::HeavyImpact);
    services->haptics.StartContinuous(0.5f, 1, 2, HapticKind::None);
    services->haptics.StopContinuous();
    // The kind None moves nothing, the heavy impact gives 1, the continuous rumble gives its own
    // 0.5, and stopping it sends 0.
    EXPECT_EQ(strengths, (std::vector<float>{1, 0.5f, 0}));
}

TEST_F(LocalServicesTest, SettingsRefuseAMissingFileOrName) {
    const auto file = folder / "Services.xml";
    // The braces matter: with parentheses the statement would declare a variable called "file"
    // instead of opening the settings.
    EXPECT_THROW(ServiceSettings{file}, std::runtime_error);
    // The stream is a temporary and closes at the end of this statement, so the next line reads a
    // finished file.
    std::ofstream(file) << R"(<Services><Setting name="Key" value="abc"/></Services>)";
    EXPECT_EQ(ServiceSettings(file).Get("Key"), "abc");
    EXPECT_THROW(ServiceSettings(file).Get("Other"), std::runtime_error);
}

}  // namespace
