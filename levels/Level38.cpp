// Surviving the car race only uncovers a blank button. The words for it have to be dragged out of the question.

#include "core/Translations.h"
#include "engine/canvas/Text.h"
#include "interaction/LevelKit.h"
#include "interaction/QuestionWord.h"
#include "ui/SelectLevelPanel.h"
#include "ui/UIManager.h"
#include "ui/WinPanel.h"

namespace {

// Steers a car past an oncoming enemy, then asks for a label for the button that follows. OnStart
// lays the draggable words over the question and wires the events. Tapping StartGame runs Race as
// a coroutine, while held buttons steer and a contact fails the level. If Race reaches its end,
// the blank button takes the right arrow's place. OnUpdate watches for the words being dragged
// onto it and sets isClick, without which a tap on the button does nothing.
class Level38 final : public BaseLevel {
    static constexpr Translations NextLevelWords{.cn = "下一关",
                                                 .zh = "下一関",
                                                 .en = "Next Level",
                                                 .fr = "Niveau Suivant",
                                                 .gm = "Nächste Level",
                                                 .in = "tingkat berikutnya",
                                                 .ja = "次のレベル",
                                                 .ko = "다음 판",
                                                 .pt = "próximo nível",
                                                 .es = "siguiente nivel",
                                                 .tk = "Sonraki level",
                                                 .vt = "cửa tiếp theo"};
    // A range and not a point: x is the car's leftmost position, y its rightmost.
    static constexpr Vec2 LimitPos{-0.382f, 0.52f};
    static constexpr Vec2 StartPos[] = {{-0.32f, 2.58f}, {0.366f, 2.58f}};

    void Bind(Fields& f) override {
        f("car", car);
        f("gamePlay", gamePlay);
        f("enemy", enemy);
        f("left", left);
        f("right", right);
        f("button", button);
        f("next", next);
        f("carSprite", carSprite);
    }

    void OnCreate() override { ScreenFit(*this, {.normal = 1, .narrow = 0.8f, .wide = 1}); }

    void OnStart() override {
        FillGap();
        // Whatever is held other than left counts as right.
        HoldHappen += [this](SceneObject held) { Steer(held == left ? -0.1f : 0.1f); };
        ColliderHappen += [this](SceneObject own, SceneObject other) {
            LogContact(own, other);
            // Tested ahead of Fail, so a contact after the level is decided leaves the car's
            // picture alone.
            if (!IsDecided()) car.SetSprite(carSprite);
            Fail(1, car.Position());
        };
        ClickHappen += [this](SceneObject tapped) {
            if (tapped.Name() == "StartGame") StartRoutine(Race(tapped));
            if (tapped == button && isClick) Win(button.Position());
        };
    }

    /// The question holds these words too, in clear ink, so that it leaves just the room for them.
    void FillGap() const {
        const Ref<Text> question = QuestionManager::Instance->questionText;
        next.SetText(Translate(NextLevelWords));
        // Takes the size the question is laid out at, so the words match the printed ones.
        next.Get<Text>()->style.size = question->Layout().FontSize();
        // Dividing by the level's own scale cancels it: with the question at 1 and the level at
        // 0.8, the words get 1.25, and 1.25 times 0.8 is 1 again.
        next.SetScale(question->Object().Scale() / Object().Scale());
        LayOnWord(next, Translate(NextLevelWords));
    }

    void Steer(float step) const {
        if (!HasFailed()) car.SetX(std::clamp(car.Position().x + step, LimitPos.x, LimitPos.y));
    }

    Routine Race(SceneObject startButton) {
        startButton.Hide();
        gamePlay.Hide();
        for (const SceneObject part : {car, enemy, left, right}) part.Show();
        co_await Wait(1);
        float moveTime = 0;
        // The enemy drops 2 units a second and is put back at the top of a random lane after 1.7
        // seconds, so each run covers about 3.4 units.
        for (const float finish = GameTime() + 6.8f; GameTime() < finish;) {
            // Leaving here keeps a crashed race from reaching the swap that brings in the button.
            if (HasFailed()) co_return;
            moveTime += FrameTime;
            enemy.Translate({0, -2 * FrameTime});
            if (moveTime > 1.7f) {
                moveTime = 0;
                // The index has to be 0 or 1, one for each lane.
                enemy.SetLocalPosition(StartPos[Random::Range(0, 2)]);
            }
            co_await Wait();
        }
        left.Hide();
        Swap(right, button);
    }

    void OnUpdate(float) override {
        const SceneObject face = button.Child("Face");
        if (Input::PointerHeld() && Distance(next.Position(), face.Position()) < 0.5f) {
            Enable<DragController>(next, false);
            // With its collider off, the label no longer stands between a tap and the button
            // beneath it.
            Enable<Collider>(next, false);
            next.SetPosition(face.Position());
            isClick = true;
        }
        // Set again every frame, so the words come back once neither panel is shown.
        next.SetActive(!UIManager::Instance->IsShown<WinPanel>() && !UIManager::Instance->IsShown<SelectLevelPanel>());
    }

    SceneObject car;
    SceneObject gamePlay;
    SceneObject enemy;
    SceneObject left;
    SceneObject right;
    SceneObject button;
    SceneObject next;
    Sprite carSprite;
    bool isClick = false;  ///< The words sit on the button.
};

REGISTER_COMPONENT(Level38);

}  // namespace
