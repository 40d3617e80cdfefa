// No two digits make the largest number, except two zeros: side by side they are infinity.

#include <utility>

#include "interaction/LevelKit.h"

namespace {

// Lets two cards be dropped into two boxes and judges the pair. A drag event records the card, and
// the release in OnUpdate finds the box beneath and fills its slot. Judge runs when both slots are
// full, and a wrong pair goes back to DragRoot.
class Level43 final : public BaseLevel {
    static constexpr Vec2 Mark{1.3f, -2};

    void Bind(Fields& f) override { f("DragRoot", DragRoot); }

    void OnCreate() override { ScreenFit(*this, {.narrow = 0.85f, .keepWidth = true}); }

    void OnStart() override {
        DragHappen += [this](SceneObject card) { currentDrag = card; };
    }

    void OnUpdate(float) override {
        if (!Input::PointerUp()) return;
        // Emptied on every release, so a card dropped outside a box isn't placed by a later one.
        const SceneObject card = std::exchange(currentDrag, {});
        // Searches the boxes' layer, since the card itself is also under the pointer.
        const SceneObject box = Pick(Input::PointerWorld(), GroundLayer);
        if (!card || !box || IsDecided()) return;
        SceneObject& slot = box.Name() == "Pos1" ? LeftNum : RightNum;
        // A full box takes no second card.
        if (slot) return;
        slot = card;
        SetNumToBox(card, box);
        if (LeftNum && RightNum) Judge();
    }

    void Judge() {
        if (LeftNum.Name() == "0" && RightNum.Name() == "0") return Win(Mark);
        ShowWrong(Mark);
        // The boxes stay full until then, so that no third card is stranded in one.
        After(0.5f, [this] {
            // Emptying the slot is what frees its box for the next try.
            SetToDragRoot(std::exchange(LeftNum, {}));
            SetToDragRoot(std::exchange(RightNum, {}));
        });
    }

    static void SetNumToBox(SceneObject card, SceneObject box) {
        card.SetParent(box);
        // Zero is the box's own centre, so the parent must be set first.
        card.SetLocalPosition({});
        Enable<DragController>(card, false);
    }

    void SetToDragRoot(SceneObject card) const {
        card.SetParent(DragRoot);
        Enable<DragController>(card, true);
        card.Get<DragController>()->BackToStartPos();
    }

    SceneObject DragRoot;
    SceneObject currentDrag;
    SceneObject LeftNum;
    SceneObject RightNum;
};

REGISTER_COMPONENT(Level43);

}  // namespace
