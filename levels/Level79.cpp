// The school door's code is how many gold coins each block gives: 3, 1, 2, 4. The last block's silver ones don't
// count.

#include <array>

#include "interaction/LevelKit.h"
#include "interaction/PlatformerHero.h"

namespace {

class Level79 final : public PlatformerHero {
    static constexpr std::string_view Code = "3124";

    void Bind(Fields& f) override {
        PlatformerHero::Bind(f);
        f("coin", coin);
        f("silverCoin", silverCoin);
        f("cipherer", cipherer);
        f("boxs", boxs);
        f("CiphererIndex", CiphererIndex);
    }

    void OnCreate() override {
        ScreenFit(*this, {.normal = 1, .narrow = 0.83f, .wide = 1.33f});
        // The keypad does not shrink with the scene, or on a narrow screen its keys would be less than a finger; it
        // shrinks only with the width on a phone taller than the rows, where its side keys would run off.
        cipherer.SetScale(TallPhoneShrink() / std::min(1.f, Object().Scale().x));
        // His jump grows and shrinks with the scene, so that it reaches the blocks, and no higher, on every screen.
        JumpPower *= std::sqrt(Object().Scale().y);
    }

    void OnStart() override {
        PlatformerHero::OnStart();
        CollisionHappen += [this](SceneObject block, SceneObject) { Bump(block); };
        ColliderFinish += [this](SceneObject, SceneObject) { AtDoor(false); };
        ClickHappen += [this](SceneObject key) { Press(key.Name()); };
    }

    void HoldEvent(SceneObject button) override {
        if (!IsDecided()) PlatformerHero::HoldEvent(button);
    }

    void OnPhysicsStep(float) override {
        StepHero();
        const SceneObject boy = player->Object();
        if (const float x = boy.Position().x; x < -2.63f || x > 2.6f) boy.SetX(std::clamp(x, -2.63f, 2.6f));
    }

    void Bump(SceneObject block) {
        const int index = block.Name().back() - '1';
        int& left = coinsLeft.at(index);
        if (left == 0) return;
        PopCoin(index == 3 && left <= 2 ? silverCoin : coin, block.LocalPosition());
        if (--left == 0) block.Child(0).Show();
    }

    static void PopCoin(SceneObject shown, Vec2 block) {
        shown.StopAllTweens();
        shown.SetLocalPosition(block + Vec2{0, 0.49f});
        shown.TweenLocalY(block.y + 0.9f, 0.15f).OnComplete([shown, block] {
            shown.TweenLocalY(block.y + 0.66f, 0.15f);
        });
        shown.TweenAlpha(1, 0.2f);
        shown.TweenAlpha(0, 0.3f).SetDelay(0.4f);
    }

    void ColliderEvent(SceneObject, SceneObject) override { AtDoor(true); }

    void AtDoor(bool there) {
        cipherer.SetActive(there && !HasWon());
        for (const SceneObject block : boxs.Children()) Enable<Collider>(block, !there);
        ShowCode("");
    }

    void Press(const std::string& key) {
        if (IsDecided()) return;
        if (key == "Close") {
            Log::Debug("Close");
            cipherer.Hide();
            ShowCode("");
        } else if (key != "Enter") {
            ShowCode(typed.size() < Code.size() ? typed + key : key);
        } else if (typed == Code) {
            cipherer.Hide();
            Win(Origin);
        } else if (!Code.starts_with(typed)) {
            Fail(1, Origin);
        }
    }

    void ShowCode(std::string digits) {
        typed = std::move(digits);
        for (std::size_t slot = 0; slot < CiphererIndex.size(); ++slot) {
            CiphererIndex[slot].SetText(slot < typed.size() ? typed.substr(slot, 1) : "");
        }
    }

    SceneObject coin;
    SceneObject silverCoin;
    SceneObject cipherer;
    SceneObject boxs;
    std::vector<SceneObject> CiphererIndex;
    std::array<int, 4> coinsLeft{3, 1, 2, 6};
    std::string typed;
};

REGISTER_COMPONENT(Level79);

}  // namespace
