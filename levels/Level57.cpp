// The cake is too high for her. A tap breaks the table's cracked leg, and then tilting the phone slides the cake.

#include "engine/physics/RigidBody.h"
#include "interaction/LevelKit.h"

namespace {

class Level57 final : public BaseLevel {
    void Bind(Fields& f) override {
        f("_cake", _cake);
        f("_hookRope", _hookRope);
        f("_table", _table);
        f("_tableBreak", _tableBreak);
    }

    void OnStart() override {
        ClickHappen += [this](SceneObject) {
            _isBreak = true;
            _table.SetSprite(_tableBreak);
            _table.Parent().SetAngle(10);
        };
        ColliderHappen += [this](SceneObject own, SceneObject other) {
            if (other.Name() == "Hook") HangRope(own, other);
            if (other.Name() == "Player") Serve(other.Position());
            if (other == _hookRope) Fail(0.5f, _hookRope.Position() + Vec2{1, 2});
        };
    }

    void OnUpdate(float) override {
        if (!_isBreak || HasWon()) return;
        _cake->AddForce({5 * Input::Acceleration().x, 0});
        // It lies flat on the sloping top, and on the floor once it has slid off.
        _cake->Object().SetAngle(_cake->Object().Position().y > -0.1f ? 10.f : 0.f);
    }

    void HangRope(SceneObject rope, SceneObject hook) const {
        rope.Hide();
        _hookRope.SetPosition(hook.Position());
        Swap(hook, _hookRope);
    }

    void Serve(Vec2 girl) {
        if (IsDecided()) return;
        _cake->Stop();
        _cake->type = BodyType::Kinematic;
        _cake->Object().SetAngle(0);
        _cake->Object().SetPosition(girl + Vec2{0.5f, 1});
        Win(girl + Vec2{1, 0});
    }

    Ref<RigidBody> _cake;
    SceneObject _hookRope;
    SceneObject _table;
    Sprite _tableBreak;
    bool _isBreak = false;
};

REGISTER_COMPONENT(Level57);

}  // namespace
