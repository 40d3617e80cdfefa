// The answer is on the paper ball. Tapping opens it into a note too small to read, and a pinch enlarges that.

#include <utility>

#include "engine/canvas/InputField.h"
#include "interaction/LevelKit.h"

namespace {

class Level20 final : public BaseLevel {
    void Bind(Fields& f) override {
        f("littlePaper", littlePaper);
        f("bigPaper", bigPaper);
        f("sure", sure);
        f("text", text);
        f("girl", girl);
        f("happyGirl", happyGirl);
        f("question", question);
        f("solved", solved);
    }

    void OnCreate() override { ScreenFit(*this, {.normal = 1, .narrow = 0.9f, .wide = 1.2f, .keepWidth = true}); }

    void OnStart() override {
        ColliderHappen += LogContact;
        ClickHappen += [this](SceneObject tapped) { ClickEvent(tapped); };
    }

    void ClickEvent(SceneObject tapped) {
        if (tapped.Name() == "SpitBall") {
            tapped.Hide();
            littlePaper.SetActive(!bigPaper.IsActive());  // The wheel may have enlarged it already.
            isDrag = true;
        } else if (tapped.Name() == "Kuang") {
            Log::Debug("Kuang");
        } else if (tapped.Name() == "Sure") {
            Judge();
        }
    }

    void Judge() {
        if (text->text == "19") {
            girl.SetSprite(happyGirl);
            Swap(question, solved);
            Win(text->Object().Position());
        } else {
            text->text.clear();
            ShowWrong(text->Object().Position());
        }
    }

    void OnUpdate(float dt) override {
        // A second of turning the mouse wheel does as well as a pinch.
        moreBigTime = Input::Scroll() >= 0.1f ? moreBigTime + dt : 0;
        if (moreBigTime > 1 || (IsPinching() && isDrag)) Enlarge();
        if (Input::Touches().size() != 2) {
            shrugged = false;
        } else if (isDrag && !isAnswer && !shrugged && IsSpreading()) {
            // Pulled apart, the little note only flutters: it does not grow that way.
            shrugged = true;
            StartRoutine(Flutter());
        }
    }

    bool IsSpreading() const {
        const auto touches = Input::Touches();
        const Vec2 apart = touches[0].position - touches[1].position;
        const Vec2 apartBefore = apart - (touches[0].delta - touches[1].delta);
        return (beganOnNote[0] || beganOnNote[1]) && Length(apart) > Length(apartBefore) + 1;
    }

    Routine Flutter() {
        for (const float angle : {8.f, -6.f, 3.f, 0.f}) co_await littlePaper.TweenAngle(angle, 0.07f);
    }

    bool IsPinching() {
        const auto touches = Input::Touches();
        if (touches.size() != 2) return false;
        for (int i = 0; i < 2; ++i) {
            if (touches[i].phase != TouchPhase::Began) continue;
            beganOnNote[i] = Distance(Camera::ScreenToWorld(touches[i].position), littlePaper.Position()) < 1.5f;
        }
        const Vec2 apart = touches[0].position - touches[1].position;
        const Vec2 apartBefore = apart - (touches[0].delta - touches[1].delta);
        return (beganOnNote[0] || beganOnNote[1]) && Length(apart) < Length(apartBefore);
    }

    void Enlarge() {
        if (std::exchange(isAnswer, true)) return;
        littlePaper.TweenScale(1.2f, 0.5f).OnComplete([this] {
            Swap(littlePaper, bigPaper);
            sure.Show();
        });
    }

    SceneObject littlePaper;
    SceneObject bigPaper;
    SceneObject sure;
    Ref<InputField> text;
    SceneObject girl;
    Sprite happyGirl;
    SceneObject question;  ///< The board's question mark, which the answer takes over at the win.
    SceneObject solved;
    bool isDrag = false;    ///< The ball has been opened.
    bool isAnswer = false;  ///< The note has been enlarged.
    bool beganOnNote[2] = {};
    bool shrugged = false;  ///< The note has fluttered for this pair of fingers.
    float moreBigTime = 0;
};

REGISTER_COMPONENT(Level20);

}  // namespace
