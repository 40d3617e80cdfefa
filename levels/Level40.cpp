// Eighteen apples can be seen. Shaking the tree for long enough drops the nineteenth.

#include "engine/canvas/InputField.h"
#include "interaction/LevelKit.h"
#include "services/VibratorManager.h"

namespace {

// Checks a typed answer and lets the tree be shaken for the missing apple. A tap on Sure goes to
// Judge; a tap on anything else starts Shake on the tapped object. Shakes add up in clickNum,
// which decides when the apple falls.
class Level40 final : public BaseLevel {
    void Bind(Fields& f) override {
        f("answerText", answerText);
        f("apple", apple);
        f("girl", girl);
        f("girlSprite", girlSprite);
    }

    void OnCreate() override { ScreenFit(*this, {.normal = 1, .narrow = {0.8f, {-1.32f, 2.833f}}, .wide = 1.2f}); }

    void OnStart() override {
        ClickHappen += [this](SceneObject tapped) { tapped.Name() == "Sure" ? Judge() : StartRoutine(Shake(tapped)); };
    }

    void Judge() {
        const Vec2 mark = answerText->Object().Position() - Vec2{0, 0.45f};
        // Compared as text, so 019 is wrong too.
        if (answerText->text == "19") return Win(mark);
        ShowWrong(mark);
        answerText->text.clear();
    }

    Routine Shake(SceneObject tree) {
        VibratorManager::Trigger(HapticKind::MediumImpact);
        // The count rises only after both awaited swings, so taps made during a swing don't see it
        // yet. Seven finished shakes are needed, and the next tap drops the apple; its being
        // active prevents a second drop.
        if (clickNum >= 7 && !apple.IsActive()) {
            apple.Show();
            apple.TweenLocalY(-2.356f, 0.6f).OnComplete([this] { girl.SetSprite(girlSprite); });
        }
        co_await tree.TweenAngle(-4, 0.1f).SetEase(Ease::OutElastic);
        co_await tree.TweenAngle(4, 0.2f).SetEase(Ease::OutElastic);
        tree.TweenAngle(0, 0.1f);
        ++clickNum;
    }

    Ref<InputField> answerText;
    SceneObject apple;
    SceneObject girl;
    Sprite girlSprite;
    int clickNum = 0;
};

REGISTER_COMPONENT(Level40);

}  // namespace
