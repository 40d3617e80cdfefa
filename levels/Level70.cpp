// Her house hangs from balloons over a gap. The loose balloon, burst on its left, blows it over the ground first.

#include <utility>

#include "engine/draw/SpriteRenderer.h"
#include "interaction/LevelKit.h"
#include "interaction/PlatformerHero.h"

namespace {

class Level70 final : public PlatformerHero {
    void Bind(Fields& f) override {
        PlatformerHero::Bind(f);
        f("_balloons", _balloons);
        f("_ballBreak", _ballBreak);
        f("_ball_1Break", _ball_1Break);
        f("_homeRd", _homeRd);
    }

    void OnCreate() override {
        ScreenFit(*this, {.normal = {1, {0, 0.6f}},
                          .narrow = {0.82f, {0, -0.5f}},
                          .wide = {1, {0, 0.6f}},
                          .samsung = HeroSamsungFit,
                          .keepWidth = true});
    }

    void OnStart() override {
        PlatformerHero::OnStart();
        ClickHappen += [this](SceneObject bunch) {
            isfly = true;
            Swap(bunch, _ballBreak);
            _ballBreak.TweenAlpha(0, 0.6f);
            _homeRd->type = BodyType::Dynamic;
        };
    }

    void ColliderEvent(SceneObject own, SceneObject other) override {
        if (other.Name() == "DeadZone") Sink(own);
        if (other.Name() == "Home" && homeinGround && !IsDecided()) {
            // Over the house that came down, rather than at the world's middle, which the fit leaves in the sky.
            const Vec2 overTheRoof = other.ToWorld({-0.26f, 2.35f});
            Win(overTheRoof);
            Cheer(other.Child(0), overTheRoof);
        }
        if (other.Name() == "Ground") Land();
    }

    // Whatever meets the water stops in it, in sight above the walk buttons; the house settles a little deeper.
    void Sink(SceneObject sunk) {
        if (IsDecided()) return;
        if (sunk == player->Object()) {
            Splash();
        } else {
            _homeRd->Stop();
            _homeRd->type = BodyType::Kinematic;
            sunk.TweenLocalY(sunk.LocalPosition().y - 0.25f, 0.5f);
        }
        Fall();
    }

    void Land() {
        _homeRd->Stop();
        _homeRd->type = BodyType::Kinematic;
        if (std::exchange(homeinGround, true)) return;
        // A girl who already stands in the doorway then meets the house anew.
        _homeRd->simulated = false;
        After(0.5f, [this] { _homeRd->simulated = true; });
    }

    void OnUpdate(float) override {
        if (IsDecided()) return;
        const SceneObject loose = _ball_1Break.Parent();
        if (Input::PointerDown() && PointsAt("Balloon_1")) _balloonStartPos = loose.Position();
        if (!Input::PointerUp() || !_balloonStartPos) return;
        const Vec2 moved = loose.Position() - *std::exchange(_balloonStartPos, {});
        if (moved.x <= 0.01f && moved.y <= 0.01f) Burst(loose);
    }

    void Burst(SceneObject loose) const {
        Enable<SpriteRenderer>(loose, false);
        Enable<Collider>(loose, false);
        _ball_1Break.Show();
        _ball_1Break.TweenAlpha(0, 0.6f);
        const SceneObject house = _homeRd->Object();
        if (isfly || std::abs(loose.Position().y - house.Position().y) >= 0.15f * Camera::Height) return;
        const float x = _balloons.Position().x > loose.Position().x ? 2.09f : -2.09f;
        for (const SceneObject blown : {_ballBreak, _balloons, house}) blown.TweenLocalX(x, 0.5f);
    }

    SceneObject _balloons;
    SceneObject _ballBreak;
    SceneObject _ball_1Break;
    Ref<RigidBody> _homeRd;
    std::optional<Vec2> _balloonStartPos;
    bool isfly = false;
    bool homeinGround = false;
};

REGISTER_COMPONENT(Level70);

}  // namespace
