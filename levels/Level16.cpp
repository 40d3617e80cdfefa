// The sapling breaks the trimmer, so it has to be pulled out by hand. Then the trimmer still has to be switched on.

#include "engine/draw/LineRenderer.h"
#include "interaction/GetBezierPath.h"
#include "interaction/LevelKit.h"

namespace {

class Level16 final : public BaseLevel {
    static constexpr int Tufts = 9;

    void Bind(Fields& f) override {
        f("treePar", treePar);
        f("tree", tree);
        f("weeder", weeder);
        f("wrongWeeder", wrongWeeder);
        f("gers", gers);
        f("wings", wings);
        f("cable", cable);
    }

    void OnCreate() override { ScreenFit(*this, {.normal = 1, .narrow = 0.8f, .wide = 1.2f}); }

    void OnStart() override {
        ColliderHappen += [this](SceneObject own, SceneObject other) {
            LogContact(own, other);
            own == weeder ? BreakWeeder() : Trim(own);
        };
        SlideHappen += [this](SceneObject) { PullOutTree(); };
        ClickHappen += [this](SceneObject button) { SetSpeed(button); };
    }

    void OnLateUpdate() override {
        const auto sag = GetBezierPath::setPath({}, cable.ToLocal(weeder.Child("Plug").Position()), -1.2f);
        std::vector<Vec2> points{Vec2{}};
        points.insert(points.end(), sag.begin(), sag.end());
        cable.Get<LineRenderer>()->points = std::move(points);
    }

    void PullOutTree() {
        if (IsDecided()) return;
        isTree = true;
        Enable<Collider>(tree, false);
        tree.Child("Roots").Show();
        treePar.TweenAngle(-90, 0.5f).SetEase(Ease::OutCirc);
        // Laid on the lawn at the fence's foot, clear of the trimmer's shaft, its crown stopping short of her.
        treePar.TweenLocalPosition({-0.35f, 0.95f}, 0.5f).SetRelative().SetEase(Ease::OutBack);
    }

    void SetSpeed(SceneObject button) {
        wings[0].Hide();
        for (size_t i = 0; i < gers.size(); ++i) {
            const bool chosen = gers[i] == button;
            Enable<Collider>(gers[i], !chosen);
            gers[i].SetAlpha(chosen ? 1 : 0);
            wings.at(i + 1).SetActive(chosen);
        }
    }

    void Trim(SceneObject tuft) {
        if (!isTree || wings[0].IsActiveSelf()) {
            tuft.SetAngle(-25);
            tuft.TweenAngle(0, 0.6f).SetEase(Ease::OutElastic);
            return;
        }
        tuft.Hide();
        if (++treeNum < Tufts) return;
        Log::Debug("成功");
        Win();
        weeder.Get<DragController>()->BackToStartPos();
    }

    void BreakWeeder() {
        // Gliding home is not the player's doing.
        if (weeder.Get<DragController>()->isBack) return;
        wrongWeeder.SetPosition(weeder.Position());
        Swap(weeder, wrongWeeder);
        Fail(1, weeder.Position());
    }

    SceneObject treePar;
    SceneObject tree;
    SceneObject weeder;
    SceneObject wrongWeeder;
    std::vector<SceneObject> gers;
    std::vector<SceneObject> wings;  ///< The head at rest, then one for each of `gers`.
    SceneObject cable;
    int treeNum = 0;
    bool isTree = false;
};

REGISTER_COMPONENT(Level16);

}  // namespace
