// The question says to tap "it" when the cake shows, and means the word.

#include "core/Translations.h"
#include "interaction/LevelKit.h"
#include "interaction/QuestionWord.h"

namespace {

// Slideshow grows and shrinks the pictures in an endless round and keeps the current one in
// _firstShow. Judge reads that field at each tap, so the same tap can win or fail depending on the
// moment. The target _nextLevel is laid over the pronoun of the question, in the player's
// language.
class level62 final : public BaseLevel {
    static constexpr Translations Pronoun{.cn = "它",
                                          .zh = "它",
                                          .en = "it",
                                          .fr = "ça",
                                          .gm = "ihn",
                                          .in = "itu",
                                          .ja = "それ",
                                          .ko = "그것",
                                          .pt = "nele",
                                          .es = "eso",
                                          .tk = "ona",
                                          .vt = "nó"};

    void Bind(Fields& f) override {
        f("_goods", _goods);
        f("_nextLevel", _nextLevel);
    }

    void OnCreate() override { ScreenFit(*this, {.normal = 1, .narrow = 0.8f, .wide = 1}); }

    void OnStart() override {
        LayOnWord(_nextLevel, Translate(Pronoun));
        ClickHappen += [this](SceneObject tapped) { Judge(tapped); };
        StartRoutine(Slideshow());
    }

    Routine Slideshow() {
        // The index wraps round, so three pictures run 0, 1, 2, 0. The list must hold at least
        // one.
        for (std::size_t shown = 0;; shown = (shown + 1) % _goods.size()) {
            // Set before the picture grows, so it counts as shown for the whole two seconds, even
            // while it shrinks.
            _firstShow = _goods[shown];
            co_await _firstShow.TweenScale(0.75f, 1);
            co_await _firstShow.TweenScale(0, 1);
        }
    }

    void Judge(SceneObject tapped) {
        const Vec2 mark = _firstShow.Position() + 1.f;
        // Both must hold: a tap on the cake itself fails, and so does a tap on the word during
        // another picture.
        if (_firstShow.Name() != "Cake" || tapped != _nextLevel) return Fail(0.5f, mark);
        Win(mark);
        // Stopping the tween ends the slideshow that waits for it.
        _firstShow.StopTweens();
        // The cake may have been caught at any size, so it is brought back to full size to stay.
        _firstShow.TweenScale(0.75f, 0.3f);
    }

    std::vector<SceneObject> _goods;
    SceneObject _nextLevel;
    SceneObject _firstShow;
};

REGISTER_COMPONENT(level62);

}  // namespace
