/*
 * Asks for a star rating and closes on either of its two buttons. OnCreate wires the stars and
 * buttons and hides the panel; ShowRatingPanel brings it up and stops the game, and both answers
 * end in Close, which stores the result and lets play go on. The stars lit and the rating sent on
 * both come from `count`.
 */
#include "ui/RatingPanel.h"

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "services/AnalyticsService.h"
#include "services/StoreReview.h"
#include "ui/PanelKit.h"

REGISTER_COMPONENT(RatingPanel);

void RatingPanel::Bind(Fields& f) {
    f("starLight", starLight);
    f("starBg", starBg);
    f("starTran", starTran);
    f("noBtn", noBtn);
    f("okBtn", okBtn);
    f("panel", panel);
}

void RatingPanel::OnCreate() {
    for (int id = 0; id < starTran.ChildCount(); ++id) {
        // `id` is captured by value, as the loop is long over when a star is pressed. Each child
        // of starTran must carry a Button.
        starTran.Child(id).Get<Button>()->Clicked += [this, id] { SetLight(id); };
    }
    okBtn->Clicked += [this] { Accept(); };
    noBtn->Clicked += [this] { Decline(); };
    Instance = this;
    panel.Hide();
}

void RatingPanel::OnUpdate(float) {
    if (Input::DebugKey('o')) ShowRatingPanel();
}

void RatingPanel::ShowRatingPanel() {
    // All stars start lit, so with five of them an untouched panel counts as five when accepted.
    SetLight(starTran.ChildCount() - 1);
    panel.Show();
    StateManager::Set(GameState::Stop);
}

void RatingPanel::SetLight(int showNum) {
    // From index to number: the third star has index 2, which makes the count 3 and lights indexes
    // 0 to 2.
    count = showNum + 1;
    for (int id = 0; id < starTran.ChildCount(); ++id) starTran.Child(id).SetSprite(id < count ? starLight : starBg);
}

void RatingPanel::Accept() const {
    Log::Debug("当前评价为{}star.", count);
    // Three stars or fewer skip the store and are reported as not liked, yet are still stored as
    // an evaluation.
    const bool liked = count >= 4;
    if (liked) {
        StoreReview::Instance->OpenReview();
        Log::Debug("评价成功,当前评价为{}star.", count);
    }
    AnalyticsService::Instance->OnClickLike(liked);
    Close(true);
}

void RatingPanel::Decline() const {
    AnalyticsService::Instance->OnClickLike(false);
    Close(false);
}

void RatingPanel::Close(bool evaluated) const {
    panel.Hide();
    Log::Debug("关闭评价！");
    Stored().SetInt("HasEvaluate", evaluated ? 1 : 0);
    Stored().Save();
    StateManager::Set(GameState::Playing);
}
