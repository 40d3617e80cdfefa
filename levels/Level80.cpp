// There is no dinosaur among the toys, but in the right order their shadows make one.

#include <algorithm>
#include <array>

#include "engine/animation/Animator.h"
#include "interaction/LevelKit.h"
#include "interaction/Pos.h"

namespace {

// Lets the finger carry a toy over the others and swap it with the last one passed, until the
// three stand in the winning order. OnUpdate polls the pointer: a press picks up, holding carries,
// and release swaps and glides the toys home. A solved order claims the win and plays the
// animation, whose frame event then calls Win; opening a box fails instead.
class Level80 final : public BaseLevel {
    static constexpr std::array<std::string_view, 3> WinningOrder{"2", "3", "1"};

    void Bind(Fields& f) override {
        f.Each("Pos", [this](Fields& entry) {
            Pos& place = places.emplace_back();
            entry("_pos", place._pos);
            entry("_people", place._people);
        });
        f("_win", _win);
    }

    void OnCreate() override { ScreenFit(*this, {.normal = 1, .narrow = 0.8f, .wide = 1}); }

    void OnStart() override {
        SlideHappen += [this](SceneObject box) { OpenBox(box); };
        _win->FrameEvent += [this](std::string_view) { Win(Origin); };
    }

    void OnUpdate(float) override {
        if (IsDecided()) return;
        if (Input::PointerHeld()) {
            const SceneObject hit = PointRaycast();
            if (Input::PointerDown() && hit && isCanDrag) PickUp(hit);
            if (_pos) Carry(hit);
        } else if (_pos) {
            LetGo();
        }
        if (IsSolved() && ClaimWin()) _win->Play("Win");
    }

    void PickUp(SceneObject thing) {
        _pos = thing;
        // With its collider off, the ray can reach what lies beneath the held toy, which Carry
        // needs to find the place to swap with.
        Enable<Collider>(thing, false);
        thing.SetSortingOrder(4);
        from = Disturb(thing);
    }

    void Carry(SceneObject under) {
        if (under != _pos) {
            if (Pos* place = Disturb(under)) to = place;
        }
        _pos.SetPosition(Input::PointerWorld());
    }

    /// The place where `thing` stands, if any. Its toy will glide when the finger lifts.
    Pos* Disturb(SceneObject thing) {
        const auto place = std::ranges::find(places, thing, &Pos::_people);
        if (place == places.end()) return nullptr;
        place->_hadDrag = true;
        return &*place;
    }

    void LetGo() {
        Enable<Collider>(_pos, true);
        // Swapped before the glides, as GlideHome sends a toy to the place that now owns it. From
        // 1, 3, 2, carrying 1 onto 2 gives 2, 3, 1, the winning order.
        if (from && to) std::swap(from->_people, to->_people);
        for (Pos& place : places) {
            if (place._hadDrag) GlideHome(place);
        }
        _pos = {};
        from = to = nullptr;
    }

    void GlideHome(Pos& place) {
        isCanDrag = false;
        place._people.TweenLocalPosition(place._pos.LocalPosition(), 0.5f).OnComplete([this, &place] {
            isCanDrag = true;
            place._people.SetSortingOrder(0);
            place._hadDrag = false;
        });
    }

    bool IsSolved() const {
        return std::ranges::equal(places, WinningOrder, [](const Pos& place, std::string_view name) {
            // _hadDrag stays set until the glide ends, so toys still in motion cannot win.
            return !place._hadDrag && place._people.Name() == name;
        });
    }

    void OpenBox(SceneObject box) {
        if (IsDecided()) return;
        box.Child(0).TweenY(0.91f, 0.5f);
        box.Child(1).TweenAngle(0, 0.5f);
        Fail(0.5f, Origin);
    }

    // Filled in Bind and not resized afterwards: from, to and the glide callbacks hold pointers
    // into it.
    std::vector<Pos> places;
    Ref<Animator> _win;
    SceneObject _pos;  ///< What the finger holds.
    Pos* from = nullptr;
    Pos* to = nullptr;  ///< The last other place that the finger passed.
    bool isCanDrag = true;
};

REGISTER_COMPONENT(Level80);

}  // namespace
