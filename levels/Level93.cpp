// Socks and hair band go on the girl, the cat and the blanket into her bag. The blanket fits only when pinched small.

#include "interaction/Gestures.h"
#include "interaction/LevelKit.h"

namespace {

// Collisions drive the level: what meets the player goes to PutOn, and what meets any other taker
// goes to Pack. Both report an accepted thing to CountOne, which wins at the last one. Meanwhile
// OnUpdate polls the pinch and sets the blanket's scale, which Pack tests later.
class Level93 final : public BaseLevel {
    // Two stockings, the rubber band, the cat and the blanket: each has to reach CountOne once.
    static constexpr int Things = 5;
    static constexpr float SmallBlanket = 0.4f;
    static constexpr float BigBlanket = 0.75f;

    void Bind(Fields& f) override {
        f("_player", _player);
        f("_stocking_1", _stocking_1);
        f("_stocking_2", _stocking_2);
        f("_blanket", _blanket);
        f("_carShow", _carShow);
        f("_tieUpHair", _tieUpHair);
        f("packedBlanket", packedBlanket);
    }

    void OnCreate() override { ScreenFit(*this, {.normal = 1, .narrow = 0.8f, .wide = 1}); }

    void OnStart() override {
        ColliderHappen +=
            [this](SceneObject taker, SceneObject thing) { taker == _player ? PutOn(thing) : Pack(thing, taker); };
    }

    void OnUpdate(float) override {
        BridgeChange();
        if (Input::DebugKey('a')) Win(Origin);
    }

    void BridgeChange() {
        // The blanket jumps between two sizes: a spread of -0.1 sets 0.4, while zero or more sets
        // 0.75.
        if (const auto spread = pinch.Step()) _blanket.SetScale(*spread < 0 ? SmallBlanket : BigBlanket);
    }

    void PutOn(SceneObject thing) {
        thing.Hide();
        if (thing.Name() == "Stocking_1") _stocking_1.Show();
        if (thing.Name() == "Stocking_2") _stocking_2.Show();
        if (thing.Name() == "RubberBand") _player.SetSprite(_tieUpHair);
        CountOne();
    }

    void Pack(SceneObject thing, SceneObject bag) {
        if (thing.Name() == "Cat") {
            Swap(thing, _carShow);
            // The cat counts only when its half-second rise ends, so a win waits for it.
            _carShow.TweenLocalY(0.075f, 0.5f).OnComplete([this] { CountOne(); });
        } else if (thing.Scale().x == SmallBlanket) {
            // The test above is for exact equality, so it relies on BridgeChange setting this same
            // constant.
            Swap(thing, packedBlanket);
            CountOne();
        } else {
            // Too big: the bag rocks.
            bag.SetAngle(15);
            // Nothing is hidden or counted here, so the blanket is still to be packed.
            bag.TweenAngle(0, 0.8f).SetEase(Ease::OutElastic);
        }
    }

    void CountOne() {
        if (++_num == Things) Win(Origin);
    }

    SceneObject _player;
    SceneObject _stocking_1, _stocking_2;
    SceneObject _blanket, packedBlanket;
    SceneObject _carShow;  ///< The cat, looking out of the bag.
    Sprite _tieUpHair;
    TwoFingerSpread pinch{.target = "Blanket", .bothMustHit = true};
    int _num = 0;
};

REGISTER_COMPONENT(Level93);

}  // namespace
