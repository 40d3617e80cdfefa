// Rain keeps the shark's ditch full. Shaking the cloud until nothing is left of it lets the water sink away.

#include "engine/draw/SpriteRenderer.h"
#include "interaction/LevelKit.h"
#include "interaction/SharkLevel.h"

namespace {

// Adds a cloud and water to the shared shark level, calling the base version first wherever it
// extends one. Each drag event runs Shake, which shrinks the cloud and throws off its pieces one
// at a time; the last one leads to Clear, which sinks the water.
class Level45 final : public SharkLevel {
    void Bind(Fields& f) override {
        SharkLevel::Bind(f);
        f("Cloud", Cloud);
        f("Water", Water);
    }

    void OnCreate() override {
        ScreenFit(*this, {.normal = {1, {0, 0.8f}}, .narrow = {0.83f, {0, -0.9f}}, .samsung = HeroSamsungFit});
    }

    void OnStart() override {
        SharkLevel::OnStart();
        DragHappen += [this](SceneObject) { Shake(); };
    }

    void Arrive() override {
        SharkLevel::Arrive();
        Cheer(Object().Child("CheerSpot"), player->Object().Position());
    }

    void Shake() {
        Cloud.SetLocalY(std::clamp(Cloud.LocalPosition().y, -0.5f, 4.f));
        // Slight finger movements don't count as shaking.
        if (Length(Input::Touches().front().delta) <= 1) return;
        Cloud.SetScale(Cloud.Scale() - 0.1f * FrameTime);
        // Every twentieth of its size costs it a piece.
        const int left = Cloud.ChildCount();
        // With 5 pieces left, one goes when the scale falls below 0.65; then 4 are left and the
        // limit is 0.6. The last is reached below 0.45.
        if (Cloud.Scale().x >= 0.4f + 0.05f * static_cast<float>(left)) return;
        left > 1 ? throwCloud(Cloud.Child(0)) : Clear();
    }

    void throwCloud(SceneObject piece) const {
        piece.Show();
        // Leaving the cloud lowers its child count, and frees the piece from its shrinking.
        piece.SetParent(Object());
        piece.TweenPosition((piece.Position() - Cloud.Position()) * 0.5f, 1.5f).SetRelative().SetEase(Ease::OutSine);
    }

    void Clear() const {
        Enable<DragController>(Cloud, false);
        // Only the cloud's own picture goes; the object stays active so that its last child can be
        // seen.
        Enable<SpriteRenderer>(Cloud, false);
        Cloud.Child(0).Show();
        Water.TweenLocalY(-5, 1.5f);
    }

    SceneObject Cloud;
    SceneObject Water;
};

REGISTER_COMPONENT(Level45);

}  // namespace
