// Three insects each sit on another creature. Two of those are insects too; the scorpion and the spider are not.

#include "engine/canvas/InputField.h"
#include "interaction/LevelKit.h"

namespace {

// Uncovers creatures as the ones on top are dragged away, and separately judges the number typed
// into the field when something is tapped. The dragging never feeds into the answer, so the right
// number wins even if nothing was moved.
class Level590 final : public BaseLevel {
    void Bind(Fields& f) override {
        f("bee", bee);
        f("ladybird", ladybird);
        f("uang", uang);
        f("uncoInsect", uncoInsect);
        f("butterfly", butterfly);
        f("scorpion", scorpion);
        f("confurmInputText", confurmInputText);
    }

    void OnCreate() override { ScreenFit(*this, {.normal = {1, {0, 0.3f}}, .narrow = 0.8f, .wide = {1, {0, 0.2f}}}); }

    void OnStart() override {
        DragHappen += [this](SceneObject dragged) {
            // Measured from where the drag controller says it started: a nudge of 0.5 or less
            // leaves the creature below without its collider.
            if (Distance(dragged.Position(), dragged.Get<DragController>()->startPos) <= 0.5f) return;
            if (dragged == bee) Enable<Collider>(uncoInsect, true);
            if (dragged == ladybird) Enable<Collider>(butterfly, true);
            if (dragged == uang) Enable<Collider>(scorpion, true);
        };
        ClickHappen += [this](SceneObject) { Judge(); };
    }

    void Judge() {
        const Vec2 mark = confurmInputText->Object().Position();
        // Compares text, not a number, so "05" is wrong too.
        if (confurmInputText->text == "5") {
            Log::Debug("1");
            Win(mark);
        } else {
            // Emptied so that the next try does not add to the wrong answer.
            confurmInputText->text.clear();
            ShowWrong(mark);
        }
    }

    SceneObject bee;
    SceneObject ladybird;
    SceneObject uang;
    SceneObject uncoInsect;
    SceneObject butterfly;
    SceneObject scorpion;
    Ref<InputField> confurmInputText;
};

REGISTER_COMPONENT(Level590);

}  // namespace
