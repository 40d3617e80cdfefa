// She wants a whole hamburger: bun, patty and sauce, dropped on each other first. Anything less fails, and the prank
// poop swallows whatever it meets.

#include <utility>

#include "interaction/LevelKit.h"

namespace {

class Level8 final : public BaseLevel {
    /// A piece holds any mix of these, and the mix is the index of its picture.
    enum Ingredient { Bun = 1, Patty = 2, Sauce = 4, Hamburger = Bun | Patty | Sauce };
    struct Piece {
        SceneObject object;
        int holds = 0;
    };

    void Bind(Fields& f) override {
        f("girl", girl);
        f("thinpancake", thinpancake);
        f("meatPie", meatPie);
        f("meatPaste", meatPaste);
        f("shit", shit);
        f("swallowed", swallowed);
        f("sweat", sweat);
        f("allSprites", allSprites);
        f("eating", eating);
    }

    void OnCreate() override { ScreenFit(*this, {.normal = 1, .narrow = 0.8f, .wide = 1.2f}); }

    void OnStart() override {
        pieces = {{thinpancake, Bun}, {meatPie, Patty}, {meatPaste, Sauce}, {shit, 0}};
        DragHappen += [this](SceneObject dragged) {
            carried = dragged;
            droppedAt = dragged.Position();
        };
    }

    void OnUpdate(float) override {
        if (!Input::PointerUp() || !carried) return;
        Piece& dropped = *std::ranges::find(pieces, std::exchange(carried, {}), &Piece::object);
        if (IsDecided()) return;
        if (Distance(droppedAt, girl.Child("Mouth").Position()) < 0.5f) return StartRoutine(Feed(dropped));
        for (Piece& other : pieces) {
            if (&other == &dropped || !other.object.IsActive() || Distance(droppedAt, other.object.Position()) >= 0.5f)
                continue;
            Stay(dropped.object);
            if (dropped.object == shit || other.object == shit)
                return Swallow(dropped.object == shit ? other : dropped);
            return &dropped < &other ? TwoCombine(dropped, other) : TwoCombine(other, dropped);
        }
    }

    /// Keeps the piece where it was let go, now and from now on.
    void Stay(SceneObject piece) const {
        piece.Get<DragController>()->drageType = DrageType::Free;
        piece.Get<DragController>()->isBack = false;
        piece.SetPosition(droppedAt);
    }

    void TwoCombine(Piece& one, const Piece& two) const {
        const Vec2 middle = (one.object.Position() + two.object.Position()) / 2.f;
        two.object.Hide();
        Stay(one.object);
        one.object.SetPosition(middle);
        one.holds |= two.holds;
        one.object.SetSprite(allSprites.at(one.holds - 1));
    }

    void Swallow(const Piece& food) {
        food.object.Hide();
        pieces.back().holds |= food.holds;
        swallowed.SetSprite(allSprites.at(pieces.back().holds - 1));
        swallowed.Show();
    }

    Routine Feed(Piece piece) {
        const bool isHamburger = piece.object != shit && piece.holds == Hamburger;
        isHamburger ? ClaimWin() : ClaimFailure();
        Stay(piece.object);
        Enable<DragController>(piece.object, false);
        co_await piece.object.TweenScale(0, 0.4f);
        if (HasFailed()) co_return Fail(0.8f, piece.object.Position());
        ShowRight(girl.Position());
        girl.SetSprite(eating);
        co_await Wait(0.2f);
        std::ranges::for_each(sweat, &SceneObject::Hide);
        DelayToNext();
    }

    SceneObject girl;
    SceneObject thinpancake;
    SceneObject meatPie;
    SceneObject meatPaste;
    SceneObject shit;
    SceneObject swallowed;
    std::vector<SceneObject> sweat;
    std::vector<Sprite> allSprites;
    Sprite eating;
    std::vector<Piece> pieces;
    SceneObject carried;
    Vec2 droppedAt{};  ///< Kept, as a piece has already begun to glide home when the release is seen.
};

REGISTER_COMPONENT(Level8);

}  // namespace
