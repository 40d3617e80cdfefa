/*
 * Plays ads through the local ad service and compares the callbacks, gathered as words in one
 * string, with the expected sequence. A test calls the service, then lets time pass with
 * HeardWithin, which returns what was heard and empties the string. Failures are switched on
 * through the flags of the services. An ad has to be preloaded before it can be shown, and
 * callbacks are expected only while time passes, not inside the calls.
 */
#include <utility>

#include "tests/sdk/LocalServicesTest.h"

namespace {

using namespace sdk;
using enum AdFormat;

class LocalAdsTest : public LocalServicesTest, AdListener {
protected:
    LocalAdsTest() {
        // The listeners are set before the start, so nothing said during it is missed.
        for (const AdFormat format : {Banner, Interstitial, Rewarded}) ads.SetListener(format, this);
        ads.Initialize("key", [] {});
        Wait(0.5f);
    }

    void Preload(AdFormat format) {
        ads.Load(format, "unit");
        // A failed assertion leaves only this function, and the test that called it goes on.
        ASSERT_EQ(HeardWithin(0.5f), "loaded ");
    }

    // Also checks that nothing was said inside the calls before it.
    std::string HeardWithin(float seconds) {
        EXPECT_EQ(heard, "");
        Wait(seconds);
        // Takes the words and leaves the string empty, so each check covers only its own stretch
        // of time.
        return std::exchange(heard, "");
    }

    // Refers into the services made by the base class, so a test of this class must not replace
    // them.
    LocalAds& ads = services->ads;

private:
    void OnLoaded(const AdInfo&) override { heard += "loaded "; }
    void OnLoadFailed(const AdError&) override { heard += "load-failed "; }
    void OnDisplayed(const AdInfo&) override { heard += "displayed "; }
    void OnDisplayFailed(const AdInfo&, const AdError&) override { heard += "display-failed "; }
    void OnClicked(const AdInfo&) override { heard += "clicked "; }
    void OnRewardReceived(const AdInfo&) override { heard += "reward "; }
    void OnHidden(const AdInfo&) override { heard += "hidden "; }
    void OnRevenuePaid(const AdInfo&) override { heard += "paid "; }

    std::string heard;
};

TEST_F(LocalAdsTest, VideoRewardsAtTheEndOfItsCountdownAndStaysUntilClosed) {
    Preload(Rewarded);
    ads.Show(Rewarded, "unit");
    // Showing uses up the loaded ad at once, before any callback.
    EXPECT_FALSE(ads.IsReady(Rewarded, "unit"));
    EXPECT_EQ(HeardWithin(2.9f), "displayed paid ");
    ads.Click(Rewarded);
    // The reward was not there after 2.9 seconds, so it comes within these five. The video stays
    // on the screen until it is closed, and a second close adds no second "hidden".
    EXPECT_EQ(HeardWithin(5), "clicked reward ");
    EXPECT_TRUE(ads.IsOnScreen(Rewarded));
    ads.Close();
    ads.Close();
    EXPECT_EQ(HeardWithin(1), "hidden ");
    EXPECT_FALSE(ads.CoversScreen());
}

TEST_F(LocalAdsTest, VideoClosedEarlyGivesNoReward) {
    Preload(Rewarded);
    ads.Show(Rewarded, "unit");
    HeardWithin(1);
    ads.Close();
    // The video was closed after one second, and five more bring no late reward.
    EXPECT_EQ(HeardWithin(5), "hidden ");
}

TEST_F(LocalAdsTest, DisplayFailsWithNoAdOverAnotherAdOrWhenToldTo) {
    ads.Show(Interstitial, "unit");
    EXPECT_EQ(HeardWithin(1), "display-failed ");

    Preload(Interstitial);
    services->Failures().adDisplay = true;
    ads.Show(Interstitial, "unit");
    EXPECT_EQ(HeardWithin(1), "display-failed ");
    EXPECT_FALSE(ads.CoversScreen());

    services->Failures().adDisplay = false;
    Preload(Interstitial);
    Preload(Rewarded);
    ads.Show(Interstitial, "unit");
    // The interstitial is already up, so the second ad fails although it was loaded. The first
    // stays, and later hides by itself without a call to Close.
    ads.Show(Rewarded, "unit");
    EXPECT_EQ(HeardWithin(4), "displayed paid display-failed ");
    EXPECT_TRUE(ads.IsOnScreen(Interstitial));
    EXPECT_EQ(HeardWithin(2), "hidden ");
}

TEST_F(LocalAdsTest, LoadingAgainKeepsTheAdUntilLoadsAreToldToFail) {
    Preload(Interstitial);
    ads.Load(Interstitial, "unit");
    EXPECT_TRUE(ads.IsReady(Interstitial, "unit"));
    EXPECT_FALSE(ads.IsReady(Interstitial, "other"));
    EXPECT_EQ(HeardWithin(1), "loaded ");

    services->Failures().adLoad = true;
    // No load was asked for here: telling loads to fail is enough to bring a failure for the ad
    // already held.
    EXPECT_EQ(HeardWithin(1), "load-failed ");
    ads.Load(Interstitial, "unit");
    ads.Load(Interstitial, "unit");
    // Two requests in a row give a single answer.
    EXPECT_EQ(HeardWithin(1), "load-failed ");
    EXPECT_FALSE(ads.IsReady(Interstitial, "unit"));
}

TEST_F(LocalAdsTest, BannerPaysAndTakesClicksOnlyOnceSeen) {
    ads.CreateBanner("unit", BannerPosition::BottomCentre, {});
    // The banner loads on creation but is not visible yet, so this click is dropped and nothing is
    // paid.
    ads.Click(Banner);
    EXPECT_EQ(HeardWithin(1), "loaded ");
    ads.SetBannerVisible(true);
    ads.Click(Banner);
    EXPECT_EQ(HeardWithin(1), "paid clicked ");
    EXPECT_FALSE(ads.CoversScreen());
}

}  // namespace
