// Her grade and class are on the blackboard, under a layer of chalk that the eraser wipes away.

#include "engine/canvas/Text.h"
#include "interaction/LevelKit.h"
#include "interaction/ScratchMask.h"

namespace {

class Level81 final : public BaseLevel {
    void Bind(Fields& f) override {
        f("_classText", _classText);
        f("_gradeText", _gradeText);
        f("_erasePos", _erasePos);
        f("_eraseMaskBox", _eraseMaskBox);
    }

    void OnCreate() override { ScreenFit(*this, {.normal = 0.9f, .narrow = 0.8f, .wide = 1}); }

    void OnStart() override {
        DragHappen += [this](SceneObject) { _eraseMaskBox->Follow(_erasePos); };
    }

    void OnUpdate(float) override {
        if (IsDecided() || _gradeText->text.empty() || _classText->text.empty()) return;
        _gradeText->text == "3" && _classText->text == "2" ? Win(Origin) : Fail(0.5f, Origin);
    }

    Ref<Text> _classText;
    Ref<Text> _gradeText;
    SceneObject _erasePos;
    Ref<EraseMask_Box> _eraseMaskBox;
};

REGISTER_COMPONENT(Level81);

}  // namespace
