// The toy robot loses every bout. The trophy takes three stars, and a sweet counts for nothing.

#include "interaction/LevelKit.h"

namespace {

// Each bout runs from Ready, which shakes both hands, through Play, which reveals the signs and
// offers the rewards, to a tap on a reward. That tap either wins the level or calls Ready again.
// One click handler serves both choices and tells them apart by the parent of what was tapped.
class Level99 final : public BaseLevel {
    void Bind(Fields& f) override {
        f("_rSP", _rSP);
        f("_rewardOption", _rewardOption);
        f("_playerHand", _playerHand);
        f("_robotHand", _robotHand);
        f("_stars", _stars);
        f("signs", signs);
    }

    void OnCreate() override { ScreenFit(*this, {.normal = 1, .narrow = 0.85f, .wide = 1.1f}); }

    void OnStart() override {
        ClickHappen += [this](SceneObject tapped) {
            if (tapped.Parent() == _rSP) return Play(tapped.Name() == "Rock" ? 0 : tapped.Name() == "Scissors" ? 1 : 2);
            _rewardOption.Hide();
            // The count is also the index of the next star to show, so the first one won lights
            // star 0.
            if (tapped.Name() == "Star") _stars.at(_gameNum++).Show();
            _gameNum == 3 ? Win(Origin) : Ready();
        };
        Ready();
    }

    // Each hand points along its parent's x, so the two move alike.
    void Ready() const {
        _rSP.Show();
        for (const SceneObject hand : {_playerHand, _robotHand}) {
            // Both hands shake as a rock, whatever they showed in the last bout.
            hand.SetSprite(signs.at(0));
            hand.SetLocalPosition({});
            hand.TweenLocalY(0.3f, 0.35f).SetLoops(Forever, LoopType::Yoyo);
        }
    }

    void Play(int sign) {
        _rSP.Hide();
        _robotHand.TweenLocalPosition({0.4f, 0}, 0.5f);
        // Both moves take 0.5 seconds, so the end of the player's can reveal both signs.
        _playerHand.TweenLocalPosition({0.4f, 0}, 0.5f).OnComplete([this, sign] {
            _playerHand.SetSprite(signs.at(sign));
            // The order is rock, scissors, paper, and each beats the next. Paper is 2, so the
            // robot gets (2 + 1) % 3 = 0, rock.
            _robotHand.SetSprite(signs.at((sign + 1) % 3));
            _rewardOption.Show();
        });
    }

    SceneObject _rSP;
    SceneObject _rewardOption;
    SceneObject _playerHand;
    SceneObject _robotHand;
    std::vector<SceneObject> _stars;
    std::vector<Sprite> signs;
    // Stars won, not bouts played.
    int _gameNum = 0;
};

REGISTER_COMPONENT(Level99);

}  // namespace
